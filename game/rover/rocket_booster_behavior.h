#pragma once
/// RocketBoosterBehavior: each press kicks the rover and burns for BURN_DURATION, pushing towards the
/// rocket's own -x at the snap point's force point; after the burn the rover's air resistance is cut to
/// COAST_AIR_RESISTANCE for COAST_DURATION. Pressing again during a burn kicks again and starts another
/// timer; the first timer still ends the burn at its own time. A burn shows the flame and plays the
/// rocket's roar, which lasts as long as the burn (the audio settings' rocketSound).

#include "engine/core/ref.h"
#include "game/rover/rover_part_behavior.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class RocketFlame;

class RocketBoosterBehavior : public RoverPartBehavior {
public:
    static constexpr float BURN_DURATION = 2.0f;
    static constexpr float COAST_DURATION = 1.0f;
    static constexpr float COAST_AIR_RESISTANCE = 0.3f;

    RocketBoosterBehavior() : RoverPartBehavior(engine::TickPhysicsStep) {}

    float force = 0.0f;
    float impulse = 0.0f;
    /// The exhaust; systems on its children follow it.
    engine::Ref<engine::ParticleSystem> trailParticle;
    /// The flame at the nozzle.
    engine::Ref<RocketFlame> flame;

    bool IsActive() const { return isActive; }

    void OnButtonPressed() override;

protected:
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void EndBurn();
    void SetExhaust(bool playing);
    /// The thrust direction in world x-y: the rocket's -x.
    engine::Vec2 Backwards() const;

    bool isActive = false;
};

}  // namespace game
