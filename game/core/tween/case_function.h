#pragma once
/// The generic target cases: a case that animates one value of one target object.
///
/// TweenCaseChannel<Channel> is the whole family: the channel names the target type, the value type, how
/// to read and write the value and which scene object the target belongs to. The case reads the start
/// value when it is made, writes start + (result - start) * e each tick (e the eased progress, not
/// clamped, so overshooting easings overshoot), writes the result exactly on completion, and is valid
/// while the target's scene object exists. A new animatable target (a UI image's alpha, a sound source's
/// volume) is a channel of a few lines plus its starting operation:
///
///     struct SourceVolume {
///         using Target = engine::AudioSource;
///         using Value = float;
///         static float Read(const Target& source) { return source.Volume(); }
///         static void Write(Target& source, float volume) { source.SetVolume(volume); }
///         static engine::Object* ObjectOf(Target& source) { return &source.GetObject(); }
///     };

#include <memory>

#include "engine/core/object.h"
#include "game/core/tween/case.h"
#include "game/core/tween/lerp.h"

namespace game {

/// The base of the target cases: the target and the values it moves between.
template <typename TBaseObject, typename TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TBaseObject& target, TValue result) : tweenObject(&target), resultValue(result) {}

    TBaseObject* tweenObject;
    TValue startValue{};
    TValue resultValue;
};

template <typename Channel>
class TweenCaseChannel : public TweenCaseFunction<typename Channel::Target, typename Channel::Value> {
public:
    using Target = typename Channel::Target;
    using Value = typename Channel::Value;

    TweenCaseChannel(Target& target, Value result) : TweenCaseFunction<Target, Value>(target, result) {
        this->startValue = Channel::Read(target);
        this->parentObject = Channel::ObjectOf(target);
    }

    bool Validate() override { return this->parentObject.Get() != nullptr; }
    void Invoke(float /*deltaTime*/) override {
        Channel::Write(*this->tweenObject,
                       TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Channel::Write(*this->tweenObject, this->resultValue); }
};

}  // namespace game
