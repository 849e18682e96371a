#pragma once
/// CoinBehavior: a coin on a track. It spins its visual child about the vertical axis by one degree per
/// frame, whatever the frame rate, from the moment it is switched on (every hand-out from its pool).
/// The pick-up (its trigger, the sound, the balance) joins when the rover can drive into it.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace game {

class CoinBehavior : public engine::Behaviour {
public:
    /// The child that turns; the coin's own pose stays as the level placed it.
    static constexpr const char* VISUALS_CHILD = "Visuals";

    CoinBehavior() : engine::Behaviour(engine::TickNone) {}

    /// Ready for a new placement: scale one, at the world `position`. `time` (the coin's parameter on its
    /// track segment) is not used.
    void Init(const engine::Vec3& position, float time);

    /// The spin's current angle about the vertical axis, degrees in (0, 360].
    float SpinAngle() const { return angle_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spin();

    engine::Transform* visuals_ = nullptr;
    engine::RoutineId spin_ = 0;
    float angle_ = 0.0f;
};

}  // namespace game
