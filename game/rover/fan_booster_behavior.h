#pragma once
/// FanBoosterBehavior: pushes the rover while its button is held, spinning its blades up (and down again
/// once released). A press kicks the rover too, but only when the cooldown since the last kick is over,
/// and sends a screen wave from the fan. Forces go through the rover's queue at the snap point's force
/// point, along the fan's up direction.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "game/rover/rover_part_behavior.h"

namespace game {

class FanBoosterBehavior : public RoverPartBehavior {
public:
    /// Seconds the fan's screen wave takes to spread.
    static constexpr float WAVE_DURATION = 1.0f;

    FanBoosterBehavior() : RoverPartBehavior(engine::TickPhysicsStep) {}

    float force = 10.0f;
    float initialImpulseForce = 20.0f;
    engine::Ref<engine::Object> fan;
    float maxAngularSpeed = 180.0f;
    float accelerationMultiplier = 0.5f;
    float fadeOffMultiplier = 0.1f;
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    float fanSpeed = 0.0f;
    float initialForceCooldown = 1.5f;
    float lastTimeStarted = 0.0f;

    bool IsActive() const { return isActive; }

    void OnButtonPressed() override;
    void OnButtonReleased() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void SetTrailsEmitting(bool emitting);
    void SendWave() const;

    bool isActive = false;
};

}  // namespace game
