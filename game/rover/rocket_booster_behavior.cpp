/*
 * Turns a press into a kick, a timed push and a stretch of lower drag, passed on through the
 * rover. OnButtonPressed sets isActive, OnPhysicsStep queues the steady push while it is set, and
 * a delayed call runs EndBurn, which clears it and starts a second delay that restores the air
 * resistance. OnDisable puts the flag, the exhaust and the air resistance back to rest at once.
 */
#include "game/rover/rocket_booster_behavior.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/controller.h"
#include "game/core/tween/tween.h"
#include "game/rover/rocket_exhaust.h"
#include "game/rover/rover_behavior.h"

namespace game {

// Dropping z keeps the push in the plane of the 2D physics. A rocket whose right is (0, 1) pushes
// along (0, -1).
engine::Vec2 RocketBoosterBehavior::Backwards() const {
    const engine::Vec3 right = GetTransform().Right();
    return {-right.x, -right.y};
}

void RocketBoosterBehavior::OnButtonPressed() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    isActive = true;
    SetExhaust(true);
    if (const engine::AudioClipPtr& roar = AudioController::Sounds().rocketSound) {
        AudioController::PlaySound(roar, 1.0f, 1.0f);
    }
    const engine::Vec3 at = SnapPoint()->ForcePoint().Position();
    rover->AddForce(Backwards() * impulse, {at.x, at.y}, engine::ForceMode::Impulse);
    // Owned by the rocket, so the steps of a burn end when its pool hands the rocket out again.
    Tween::DelayedCall(BURN_DURATION, [self = engine::Ref<RocketBoosterBehavior>(this)] {
        // The rocket may be gone or off its rover by now; EndBurn uses Master() unchecked and
        // depends on this test.
        if (self && self->Master()) self->EndBurn();
    })->SetOwner(GetObject());
}

void RocketBoosterBehavior::EndBurn() {
    SetExhaust(false);
    isActive = false;
    Master()->SetAirResistanceMult(COAST_AIR_RESISTANCE);
    Tween::DelayedCall(COAST_DURATION, [self = engine::Ref<RocketBoosterBehavior>(this)] {
        if (self && self->Master()) self->Master()->SetAirResistanceMult(1.0f);
    })->SetOwner(GetObject());
}

void RocketBoosterBehavior::OnPhysicsStep() {
    RoverBehavior* rover = Master();
    // A rocket taken off mid-burn has no rover left to push.
    if (!isActive || !rover) return;
    const engine::Vec3 at = SnapPoint()->ForcePoint().Position();
    rover->AddForce(Backwards() * force, {at.x, at.y}, engine::ForceMode::Force);
}

void RocketBoosterBehavior::OnDisable() {
    isActive = false;
    SetExhaust(false);
    // Without this, a rocket switched off while coasting could leave the rover with its cut air
    // resistance.
    if (RoverBehavior* rover = Master()) rover->SetAirResistanceMult(1.0f);
}

void RocketBoosterBehavior::SetExhaust(bool playing) {
    if (RocketFlame* burning = flame.Get()) burning->SetBurning(playing);
    if (!trailParticle) return;
    if (playing) {
        trailParticle->Play();
    } else {
        trailParticle->Stop(false);
    }
}

}  // namespace game
