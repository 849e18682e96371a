/*
 * Turns a flap animation into forces on the rover. A press starts the animation and raises the
 * lift flag; the animation's events then raise and drop the push flag and at last drop the lift
 * flag. The physics step only reads the two flags, so the animation sets the timing.
 */
#include "game/rover/wings_booster_behavior.h"

#include "engine/core/object.h"
#include "game/rover/rover_behavior.h"

namespace game {

void WingsBoosterBehavior::OnCreate() {
    RoverPartBehavior::OnCreate();
    isActive = false;
    isForceActive = false;
    if (!animator) return;
    animator->SetEventHandler([this](const engine::AnimationEvent& event) {
        if (event.name == START_WING_DOWN_EVENT) {
            StartWingDown();
        } else if (event.name == END_WING_DOWN_EVENT) {
            EndWingDown();
        } else if (event.name == IDLE_STATE_EVENT) {
            IdleState();
        }
    });
}

// With no rotation, a share of 1 gives (1, 1), so about (-0.71, -0.71); a share of 0.25 gives
// about (-0.24, -0.97).
engine::Vec2 WingsBoosterBehavior::Downwards(float rightShare) const {
    const engine::Transform& transform = GetTransform();
    const engine::Vec3 along = transform.Up() + transform.Right() * rightShare;
    return -glm::normalize(engine::Vec2(along.x, along.y));
}

void WingsBoosterBehavior::OnButtonPressed() {
    animator->SetTrigger(START_TRIGGER);
    isActive = true;
}

void WingsBoosterBehavior::StartWingDown() {
    if (RoverBehavior* rover = Master()) rover->AddForce(Downwards(1.0f) * impulse, engine::ForceMode::Impulse);
    isForceActive = true;
}

void WingsBoosterBehavior::EndWingDown() {
    isForceActive = false;
}

void WingsBoosterBehavior::IdleState() {
    isActive = false;
}

void WingsBoosterBehavior::OnPhysicsStep() {
    RoverBehavior* rover = Master();
    // Wings pressed while loose flap without anything to lift.
    if (!rover) return;
    if (isForceActive) rover->AddForce(Downwards(PUSH_RIGHT_SHARE) * force, engine::ForceMode::Force);
    if (isActive) rover->AddForce(LIFT, engine::ForceMode::Force);
}

// A flap cut short may not deliver its closing events, so both flags are dropped here.
void WingsBoosterBehavior::OnDisable() {
    isActive = false;
    isForceActive = false;
}

}  // namespace game
