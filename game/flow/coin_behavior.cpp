#include "game/flow/coin_behavior.h"

#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/audio/vibration.h"
#include "game/core/pool/manager.h"
#include "game/core/tween/scale_cases.h"
#include "game/flow/finish_behavior.h"
#include "game/flow/game_controller.h"

namespace game {

void CoinBehavior::OnCreate() {
    visuals_ = GetTransform().Find(VISUALS_CHILD);
    collider_ = GetComponent<engine::Collider2D>();
    pickUpParticlePool_ = PoolManager::GetPoolByName(PICK_UP_PARTICLE_POOL);
    pop_ = MakePop();
}

std::shared_ptr<TweenCasePushScale> CoinBehavior::MakePop() {
    auto pop =
        MakeCase<TweenCasePushScale>(GetTransform(), engine::Vec3(PICKED_SCALE), engine::Vec3(0.0f),
                                     POP_DURATION, SHRINK_DURATION, Ease::Type::BackOut, Ease::Type::BackIn);
    pop->SetTime(POP_DURATION + SHRINK_DURATION);
    return pop;
}

void CoinBehavior::Init(const engine::Vec3& position, float /*time*/) {
    GetTransform().SetLocalScale(engine::Vec3(1.0f));
    GetTransform().SetPosition(position);
}

void CoinBehavior::OnEnable() {
    if (engine::Collider2D* collider = collider_.Get()) {
        collider->SetTrigger(true);
        collider->SetEnabled(true);
    }
    spin_ = StartRoutine(Spin());
}

void CoinBehavior::OnDisable() {
    StopSpin();
}

void CoinBehavior::StopSpin() {
    StopRoutine(spin_);
    spin_ = 0;
}

void CoinBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!FinishBehavior::RoverOf(other)) return;
    Vibration::Vibrate(AudioController::Vibrations().shortVibration);
    if (pickUpParticlePool_) pickUpParticlePool_->GetPooledObject(GetTransform().Position());
    OnCoinPicked();
}

void CoinBehavior::OnCoinPicked() {
    if (engine::Collider2D* collider = collider_.Get()) {
        collider->SetTrigger(false);
        collider->SetEnabled(false);
    }
    AudioController::PlaySound(AudioController::Sounds().coinSound, 1.0f, 1.0f);
    // A coin handed out and touched again while its last pop still runs gets a case of its own: the two
    // pops overlap, as they always have.
    if (!pop_->Rewind()) pop_ = MakePop();
    pop_->StartTween();
    pop_->OnComplete([this] {
        StopSpin();
        GetObject().SetActive(false);
    });
    GameController::AddCoins(1);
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
