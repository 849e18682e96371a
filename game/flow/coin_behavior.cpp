#include "game/flow/coin_behavior.h"

namespace game {

void CoinBehavior::OnCreate() {
    visuals_ = GetTransform().Find(VISUALS_CHILD);
}

void CoinBehavior::Init(const engine::Vec3& position, float /*time*/) {
    GetTransform().SetLocalScale(engine::Vec3(1.0f));
    GetTransform().SetPosition(position);
}

void CoinBehavior::OnEnable() {
    spin_ = StartRoutine(Spin());
}

void CoinBehavior::OnDisable() {
    StopRoutine(spin_);
    spin_ = 0;
}

engine::Routine CoinBehavior::Spin() {
    // Starts from the coin's own turn about the vertical axis: 0 for coins turned only within the level's
    // plane, so every coin of a line spins in step.
    angle_ = GetTransform().LocalEulerAngles().y;
    while (true) {
        if (angle_ >= 360.0f) angle_ = 0.0f;
        angle_ += 1.0f;
        if (visuals_) visuals_->SetLocalEulerAngles({0.0f, angle_, 0.0f});
        co_await engine::NextFrame{};
    }
}

}  // namespace game
