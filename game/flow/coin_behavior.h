#pragma once
/// CoinBehavior: a coin on a track. It spins its visual child about the vertical axis by one degree per
/// frame, whatever the frame rate, from the moment it is switched on (every hand-out from its pool), and
/// pays one coin when the rover touches it: a short vibration, a burst from the "CoinPickUpParticle" pool,
/// the coin sound, a pop and shrink, then the coin switches itself off. Its trigger goes off at the touch,
/// so a coin pays at most once per placement.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

namespace game {

class Pool;
class TweenCasePushScale;

class CoinBehavior : public engine::Behaviour {
public:
    /// The child that turns; the coin's own pose stays as the level placed it.
    static constexpr const char* VISUALS_CHILD = "Visuals";
    static constexpr const char* PICK_UP_PARTICLE_POOL = "CoinPickUpParticle";
    static constexpr float PICKED_SCALE = 1.2f;
    static constexpr float POP_DURATION = 0.05f;
    static constexpr float SHRINK_DURATION = 0.15f;

    CoinBehavior() : engine::Behaviour(engine::TickNone) {}

    /// Ready for a new placement: scale one, at the world `position`. `time` (the coin's parameter on its
    /// track segment) is not used.
    void Init(const engine::Vec3& position, float time);

    /// The pick-up itself: no second touch, the sound, the pop and shrink, and one coin more at once.
    void OnCoinPicked();

    /// The spin's current angle about the vertical axis, degrees in (0, 360].
    float SpinAngle() const { return angle_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    std::shared_ptr<TweenCasePushScale> MakePop();
    engine::Routine Spin();
    void StopSpin();

    engine::Transform* visuals_ = nullptr;
    engine::Ref<engine::Collider2D> collider_;
    Pool* pickUpParticlePool_ = nullptr;
    /// The pop and shrink, made with the coin and restarted at every pick-up, so paying allocates nothing.
    std::shared_ptr<TweenCasePushScale> pop_;
    engine::RoutineId spin_ = 0;
    float angle_ = 0.0f;
};

}  // namespace game
