/*
 * Turns a held button into thrust, blade spin and trails. A press may queue one impulse on the
 * rover, and isActive then lets the physics steps queue a steady force until a release or
 * disabling clears it. Blade speed is kept apart from thrust: it chases a target while held and
 * decays afterwards, so the blades still turn when the push has ended.
 */
#include "game/rover/fan_booster_behavior.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/rover/rover_behavior.h"
#include "game/view/camera_controller.h"
#include "game/view/wave_controller.h"

namespace game {

void FanBoosterBehavior::OnCreate() {
    RoverPartBehavior::OnCreate();
    isActive = false;
    fanSpeed = 0.0f;
}

void FanBoosterBehavior::OnButtonPressed() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    isActive = true;
    const float now = static_cast<float>(engine::Context::Current().time.SceneTime());
    // The wait counts from the last kick, not the last press: after a kick at 10.0 with a cooldown
    // of 1.5, a press at 11.2 gives only the steady push and one at 11.6 kicks again.
    if (now > lastTimeStarted + initialForceCooldown) {
        const engine::Vec3 up = GetTransform().Up();
        const engine::Vec3 at = SnapPoint()->ForcePoint().Position();
        rover->AddForce(engine::Vec2(up.x, up.y) * initialImpulseForce, {at.x, at.y}, engine::ForceMode::Impulse);
        lastTimeStarted = now;
    }
    SendWave();
    SetTrailsEmitting(true);
}

// The wave is a picture effect: a scene without a camera or a wave (a headless run) goes without it.
void FanBoosterBehavior::SendWave() const {
    engine::Camera* camera = CameraController::MainCamera();
    if (!camera || !WaveController::instance.Get()) return;
    const engine::Vec3 viewport = camera->WorldToViewportPoint(GetTransform().Position());
    // Dividing by the aspect measures y in view widths, as x is: at aspect 2, mid-height 0.5
    // becomes 0.25.
    WaveController::SendWave({viewport.x, viewport.y / camera->Aspect()}, WAVE_DURATION);
}

void FanBoosterBehavior::OnButtonReleased() {
    isActive = false;
    SetTrailsEmitting(false);
}

void FanBoosterBehavior::OnPhysicsStep() {
    const float step = engine::Context::Current().time.FixedDeltaTime();
    RoverBehavior* rover = Master();
    // A fan taken off while held pushes nothing: there is no rover to push.
    if (isActive && rover) {
        const engine::Vec3 up = GetTransform().Up();
        const engine::Vec3 at = SnapPoint()->ForcePoint().Position();
        rover->AddForce(engine::Vec2(up.x, up.y) * force, {at.x, at.y}, engine::ForceMode::Force);
    }
    if (isActive) {
        if (fanSpeed != maxAngularSpeed) {
            // Closes a share of the remaining gap: a multiplier of 0.5 and a step of 0.02 add 1.8
            // of the first 180. The clamp keeps a long step from overshooting.
            fanSpeed += (maxAngularSpeed - fanSpeed) * std::clamp(accelerationMultiplier * step, 0.0f, 1.0f);
        }
    } else if (fanSpeed != 0.0f) {
        fanSpeed -= fanSpeed * std::clamp(fadeOffMultiplier * step, 0.0f, 1.0f);
    }
    if (fanSpeed != 0.0f && fan) {
        engine::Transform& blades = fan->GetTransform();
        blades.SetLocalRotation(blades.LocalRotation() * engine::EulerToQuat({0.0f, 0.0f, fanSpeed * step}));
    }
}

// Unlike a release, this zeroes the blade speed at once instead of letting it fade.
void FanBoosterBehavior::OnDisable() {
    isActive = false;
    fanSpeed = 0.0f;
    SetTrailsEmitting(false);
}

void FanBoosterBehavior::SetTrailsEmitting(bool emitting) {
    for (const engine::Ref<engine::TrailRenderer>& trail : trails) {
        if (trail) trail->SetEmitting(emitting);
    }
}

}  // namespace game
