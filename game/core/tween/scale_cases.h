#pragma once
/// The two scale animations with their own shape: a two-phase push (grow, then settle) and an endless
/// ping-pong between two uniform scales.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/core/tween/ease.h"
#include "game/core/tween/case.h"

namespace game {

/// Local scale from its value at creation to firstScaleValue over firstTime seconds, then to
/// secondScaleValue over secondTime seconds, each phase with its own easing (the case's easeFunction is
/// not used). Completion writes secondScaleValue.
class TweenCasePushScale : public TweenCase {
public:
    TweenCasePushScale(engine::Transform& target, const engine::Vec3& firstScale,
                       const engine::Vec3& secondScale, float firstScaleTime, float secondScaleTime,
                       Ease::Type firstEasing, Ease::Type secondEasing);

    engine::Transform* tweenObject;
    engine::Vec3 startValue;
    engine::Vec3 firstScaleValue;
    engine::Vec3 secondScaleValue;
    float firstTime;
    float secondTime;
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
    float relativeState = 0.0f;  ///< seconds into the push

    /// Also starts the next push from the scale the target has now, as a new case would.
    bool Rewind() override;
    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetLocalScale(secondScaleValue); }
};

/// Uniform local scale rising from minValue to maxValue over `duration` seconds (easeFunction), falling
/// back over the next `duration` seconds (negativeEaseFunction), until killed. Killing leaves the scale
/// where it is; Complete() sets it to minValue.
class TweenCasePingPongScale : public TweenCase {
public:
    TweenCasePingPongScale(engine::Transform& target, float minimum, float maximum, float time,
                           Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing);

    engine::Transform* tweenObject;
    float minValue;
    float maxValue;
    float duration;
    float totalTime = 0.0f;
    float tempScaleValue;
    bool direction = false;  ///< rising, as of the last tick
    EaseFunction negativeEaseFunction;

    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetLocalScale(engine::Vec3(minValue)); }

private:
    float PingPong(float time, float length);
};

/// Pushes the local scale through firstScale (after firstScaleTime seconds) to secondScale (after
/// secondScaleTime more); the case's length is their sum.
std::shared_ptr<TweenCasePushScale> DOPushScale(engine::Transform& transform, const engine::Vec3& firstScale,
                                                const engine::Vec3& secondScale, float firstScaleTime,
                                                float secondScaleTime,
                                                Ease::Type firstScaleEasing = Ease::Type::Linear,
                                                Ease::Type secondScaleEasing = Ease::Type::Linear,
                                                bool unscaledTime = false,
                                                TweenType tweenType = TweenType::Update);
/// The same with uniform scales (v, v, v).
std::shared_ptr<TweenCasePushScale> DOPushScale(engine::Transform& transform, float firstScale,
                                                float secondScale, float firstScaleTime,
                                                float secondScaleTime,
                                                Ease::Type firstScaleEasing = Ease::Type::Linear,
                                                Ease::Type secondScaleEasing = Ease::Type::Linear,
                                                bool unscaledTime = false,
                                                TweenType tweenType = TweenType::Update);
/// Pulses the uniform scale between minValue and maxValue, `time` seconds each way, on the per-frame list.
std::shared_ptr<TweenCasePingPongScale> DOPingPongScale(engine::Transform& transform, float minValue,
                                                        float maxValue, float time,
                                                        Ease::Type positiveScaleEasing,
                                                        Ease::Type negativeScaleEasing,
                                                        bool unscaledTime = false);

}  // namespace game
