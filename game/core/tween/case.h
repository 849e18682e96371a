#pragma once
/// TweenCase: one running timed change, the handle its creator keeps to steer it.
///
/// A case moves `state` from 0 to 1 over `delay` seconds once started, maps it through `easeFunction`
/// and writes the result to its target in Invoke; when the state reaches 1 the scheduler's tick calls
/// DefaultComplete (the exact final value), then the completion callbacks, then kills it. Cases live in
/// std::shared_ptr (the scheduler list holds one reference while the case runs, the creator may hold
/// another); every starting operation makes them with MakeCase, which reuses the memory of cases gone
/// before (tween_case_storage.h). The chaining operations return the case.
///
/// The fields are public so that callers can read a case's progress and flags; only the scheduler
/// writes `activeId`, `isActive` and `isKilling`.

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/curve.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/core/tween/ease.h"
#include "game/core/tween/callback.h"
#include "game/core/tween/case_storage.h"

namespace game {

/// The tick a case runs on.
enum class TweenType : int {
    Update = 0,       ///< every frame, by the frame time
    PhysicsStep = 1,  ///< every physics step, by the fixed step
    LateFrame = 2,    ///< every frame after all per-frame handlers, by the frame time
};
inline constexpr int TWEEN_TYPE_COUNT = 3;

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    TweenCase();
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    int activeId = 0;    ///< slot in its list while listed; -1 once removed
    float delay = 0.0f;  ///< length in seconds
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;  ///< advances by unscaled time and ignores a time scale of 0
    bool isCompleted = false;
    TweenType tweenType = TweenType::Update;  ///< must not change once started
    bool isKilling = false;
    float state = 0.0f;  ///< progress, 0..1
    EaseFunction easeFunction;
    /// The target's object, for cases that have one; the owner (SetOwner) of a case that has none.
    engine::Ref<engine::Object> parentObject;
    TweenCallback onCompleteCallback;
    std::optional<engine::Curve> easingCurve;

    /// Puts the case into the list of its tweenType (and the open collection). A case that is already
    /// running, or was killed, is not started again.
    virtual std::shared_ptr<TweenCase> StartTween();
    /// False makes the next tick kill the case without a final value or callbacks. The tick asks only
    /// cases that have a target to lose (see DeclareAlwaysValid).
    virtual bool Validate() = 0;
    /// Writes the value for the current state; `deltaTime` is the step the tick advanced it by (seconds).
    virtual void Invoke(float deltaTime) = 0;
    /// Writes the exact final value or performs the final action.
    virtual void DefaultComplete() = 0;

    /// Readies a case that has left its list (it completed, or was killed) to be started again from the
    /// beginning with the same length, easing, time mode and list: an effect played again and again keeps
    /// one case instead of making one each time. Its completion handlers went with the last run; add them
    /// again. False, and nothing changes, while the case is still listed.
    virtual bool Rewind();
    /// Stops the case for good: no final value, no callbacks; it leaves its list at the end of the list's
    /// next tick. A second call does nothing.
    std::shared_ptr<TweenCase> Kill();
    /// Forces completion: unpauses and sets the state to 1. The final value and the callbacks follow when
    /// a tick of its list next reaches it. No effect on a killed case.
    std::shared_ptr<TweenCase> Complete();
    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    std::shared_ptr<TweenCase> SetEasing(Ease::Type ease);
    /// Eases by a keyframed curve instead: p maps to the curve at T * p, T the time of its last key.
    /// A curve without keys is refused with a log line and the easing is left as it was.
    std::shared_ptr<TweenCase> EnableCustomEasing(const engine::Curve& curve);
    /// Sets the length (seconds).
    std::shared_ptr<TweenCase> SetTime(float newDelay);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool unscaled);
    /// Only meaningful before StartTween.
    std::shared_ptr<TweenCase> SetType(TweenType type);
    /// Ties a case without a target (a delay, a value handed to a callback) to `owner`, so that
    /// Tween::KillTweensOf(owner, or an object above it) kills it with the owner's animations: the delayed
    /// steps of a screen or of a pooled object end when it is left or handed out again. It still runs while
    /// the owner is switched off or gone.
    std::shared_ptr<TweenCase> SetOwner(engine::Object& owner);
    /// Adds a completion handler; all of them run, in the order added.
    std::shared_ptr<TweenCase> OnComplete(TweenCallback::Handler callback);

    float Interpolate(float p) const { return easeFunction(p); }
    /// Advances the progress by `deltaTime` seconds: state = clamp(state + deltaTime / delay, 0, 1),
    /// completed at 1. A length of 0 or less completes at once.
    std::shared_ptr<TweenCase> NextState(float deltaTime) {
        Advance(deltaTime);
        return shared_from_this();
    }
    /// NextState without the returned handle (the tick's form: no reference counting per case).
    void Advance(float deltaTime) {
        // min(max()) is clamp with the same result for every input (NaN included) but without branches.
        state = delay > 0.0f ? std::min(std::max(state + deltaTime / delay, 0.0f), 1.0f) : 1.0f;
        if (state >= 1.0f) isCompleted = true;
    }

    /// The list the case sits in, or -1 when it is not listed.
    int ListedType() const { return listedType_; }

protected:
    /// Complete() without handing out a reference.
    void MarkCompleted();
    /// For a case whose Validate() cannot fail: most cases are a value handed to a callback, and asking
    /// each of them every tick would be a virtual call per case for nothing.
    void DeclareAlwaysValid() { alwaysValid_ = true; }
    bool AlwaysValid() const { return alwaysValid_; }

private:
    friend class TweenList;
    /// Kill() without handing out a reference.
    void MarkKilled();

    int listedType_ = -1;
    bool alwaysValid_ = false;
};

/// The common tail of every starting operation: sets the length (seconds), the time mode and the list,
/// starts the case and hands it back with its own type.
template <typename Case>
std::shared_ptr<Case> StartCase(std::shared_ptr<Case> tween, float time, bool unscaledTime,
                                TweenType tweenType) {
    tween->delay = time;
    tween->isUnscaled = unscaledTime;
    tween->tweenType = tweenType;
    tween->StartTween();
    return tween;
}

/// Kills `tween` while it runs; a handle to nothing or to a case already ended is left as it is.
template <typename Case>
void KillIfActive(const std::shared_ptr<Case>& tween) {
    if (tween && tween->isActive) tween->Kill();
}

}  // namespace game
