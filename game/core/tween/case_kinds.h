#pragma once
/// The kinds of case that have no scene target: the plain delay, value cases with a setter, the action
/// case, the condition wait and the next-frame cases.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/tween/case.h"
#include "game/core/tween/handler.h"
#include "game/core/tween/lerp.h"

namespace game {

/// Does nothing for its length; a delayed action is one of these with a completion callback.
class TweenCaseDefault : public TweenCase {
public:
    TweenCaseDefault() { DeclareAlwaysValid(); }

    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {}
    void DefaultComplete() override {}
};

/// Hands `callback` startValue + (resultValue - startValue) * e each tick, e the eased progress (not
/// clamped), and exactly resultValue on completion. With an owner object the case lives only as long as
/// that object (later target operations pass the object they animate); without one it is always valid.
template <typename T>
class TweenCaseValue : public TweenCase {
public:
    using Callback = TweenHandler<T>;

    TweenCaseValue(T start, T result, Callback setter, engine::Object* owner = nullptr)
        : startValue(start), resultValue(result), callback(std::move(setter)) {
        parentObject = owner;
        if (!owner) DeclareAlwaysValid();
    }

    T startValue;
    T resultValue;
    Callback callback;

    bool Validate() override { return AlwaysValid() || parentObject.Get() != nullptr; }
    void Invoke(float /*deltaTime*/) override {
        callback(TweenLerp(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { callback(resultValue); }
};

using TweenCaseFloat = TweenCaseValue<float>;
using TweenCaseColor = TweenCaseValue<engine::Color>;

/// Calls `action` with the start, the result and the eased factor each tick, and with factor 1 on
/// completion; the action does the blending itself. Always valid.
template <typename T>
class TweenCaseAction : public TweenCase {
public:
    using Action = std::function<void(const T&, const T&, float)>;

    TweenCaseAction(Action tweenAction, T start, T result)
        : action(std::move(tweenAction)), startValue(start), resultValue(result) {
        DeclareAlwaysValid();
    }

    Action action;
    T startValue;
    T resultValue;

    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        if (action) action(startValue, resultValue, Interpolate(state));
    }
    void DefaultComplete() override {
        if (action) action(startValue, resultValue, 1.0f);
    }
};

/// Calls `callback` with itself every tick; the callback ends the wait by calling Complete() on it.
class TweenCaseCondition : public TweenCase {
public:
    using Callback = std::function<void(TweenCaseCondition&)>;

    explicit TweenCaseCondition(Callback conditionCallback) : callback(std::move(conditionCallback)) {
        DeclareAlwaysValid();
    }

    Callback callback;

    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        if (callback) callback(*this);
    }
    void DefaultComplete() override {}
};

/// Fires `callback` once its list has ticked up to `resultFrame` (set on start to framesOffset plus the
/// list's tick count); then its own completion callbacks run and it retires.
class TweenCaseNextFrame : public TweenCase {
public:
    TweenCaseNextFrame(TweenCallback frameCallback, int offset)
        : callback(std::move(frameCallback)), framesOffset(offset) {
        DeclareAlwaysValid();
    }

    TweenCallback callback;
    int resultFrame = 0;
    int framesOffset;

    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        if (CheckFrameState()) MarkCompleted();
    }
    void DefaultComplete() override { callback.Invoke(); }
    /// Whether the frame it waits for has come.
    virtual bool CheckFrameState() = 0;
};

/// The next-frame case of one list, counting that list's ticks.
template <TweenType LIST>
class TweenCaseNextFrameOf final : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

    std::shared_ptr<TweenCase> StartTween() override;
    bool CheckFrameState() override;
};

/// Runs `action(startValue, resultValue, e)` each tick for `time` seconds, e the eased progress, and with
/// e = 1 on completion. The value type comes from startValue.
template <typename T>
std::shared_ptr<TweenCaseAction<T>> DOAction(typename TweenCaseAction<T>::Action action, const T& startValue,
                                             const T& resultValue, float time, bool unscaledTime = false,
                                             TweenType tweenType = TweenType::Update) {
    return StartCase(MakeCase<TweenCaseAction<T>>(std::move(action), startValue, resultValue), time,
                     unscaledTime, tweenType);
}

extern template class TweenCaseNextFrameOf<TweenType::Update>;
extern template class TweenCaseNextFrameOf<TweenType::PhysicsStep>;
extern template class TweenCaseNextFrameOf<TweenType::LateFrame>;

}  // namespace game
