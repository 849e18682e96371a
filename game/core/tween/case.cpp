/*
 * Steers a timed change by setting the flags, progress and easing that its list's tick acts on
 * later, so no method here writes to the target. Starting and killing also go through Tween, which
 * keeps the lists. The case must already be owned by a shared_ptr, because the chaining methods
 * return shared_from_this, which throws otherwise.
 */
#include "game/core/tween/case.h"

#include "engine/core/log.h"
#include "game/core/tween/tween.h"

namespace game {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    std::shared_ptr<TweenCase> self = shared_from_this();
    Tween::AddTween(self, tweenType);
    return self;
}

bool TweenCase::Rewind() {
    // A killed case stays listed until its list's next tick ends, so a Rewind straight after Kill
    // is refused.
    if (listedType_ >= 0) return false;
    state = 0.0f;
    isActive = false;
    isPaused = false;
    isCompleted = false;
    isKilling = false;
    onCompleteCallback.Clear();
    return true;
}

void TweenCase::MarkKilled() {
    if (isKilling) return;
    isActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    MarkKilled();
    return shared_from_this();
}

void TweenCase::MarkCompleted() {
    if (isKilling) return;
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
}

std::shared_ptr<TweenCase> TweenCase::Complete() {
    MarkCompleted();
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type ease) {
    easeFunction = Ease::GetFunction(ease);
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::EnableCustomEasing(const engine::Curve& curve) {
    // Without this check, back() below would be called on an empty key list.
    if (curve.Length() == 0) {
        engine::GetLog().Warning(
            "[Tween]: A custom easing curve needs at least one key; the easing is unchanged.");
        return shared_from_this();
    }
    // The case keeps its own copy because the easing reads it on later ticks, when the caller's
    // curve may be gone. With the last key at 2, p = 0.25 reads the curve at 0.5.
    easingCurve = curve;
    const float lastKeyTime = curve.Keys().back().time;
    // The curve's time axis is stretched onto the progress. Capturing the case and one float fits the
    // function's own storage, so this allocates only the copy of the keys.
    easeFunction = [this, lastKeyTime](float p) { return easingCurve->Evaluate(lastKeyTime * p); };
    return shared_from_this();
}

// Progress is kept when the length changes mid-run: at state 0.5, a new length of 4 leaves 2
// seconds to go.
std::shared_ptr<TweenCase> TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetType(TweenType type) {
    tweenType = type;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetOwner(engine::Object& owner) {
    parentObject = &owner;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(TweenCallback::Handler callback) {
    onCompleteCallback.Add(std::move(callback));
    return shared_from_this();
}

}  // namespace game
