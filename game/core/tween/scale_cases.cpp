/*
 * Animates a transform's local scale in two shapes that a single start-to-end blend cannot give: a
 * two-phase push and an endless swing. The starting functions build a case with MakeCase and hand
 * it to StartCase with its length; after that Invoke computes the scale and writes it. The push
 * finds its phase from the case's progress, whereas the swing ignores progress and adds up
 * deltaTime on a clock of its own. Both constructors set parentObject, the reference Validate
 * tests, because tweenObject is a raw pointer that cannot tell when its object is gone.
 */
#include "game/core/tween/scale_cases.h"

#include <cmath>

#include "engine/core/object.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/lerp.h"

namespace game {

// The start scale is sampled here, so a scale set between creation and the first tick is
// overwritten, not blended in.
TweenCasePushScale::TweenCasePushScale(engine::Transform& target, const engine::Vec3& firstScale,
                                       const engine::Vec3& secondScale, float firstScaleTime,
                                       float secondScaleTime, Ease::Type firstEasing, Ease::Type secondEasing)
    : tweenObject(&target),
      startValue(target.LocalScale()),
      firstScaleValue(firstScale),
      secondScaleValue(secondScale),
      firstTime(firstScaleTime),
      secondTime(secondScaleTime),
      firstScaleEasing(firstEasing),
      secondScaleEasing(secondEasing) {
    parentObject = &target.GetObject();
}

// The base class decides first: if it refuses, the start scale and the phase clock keep their
// values.
bool TweenCasePushScale::Rewind() {
    if (!TweenCase::Rewind()) return false;
    startValue = tweenObject->LocalScale();
    relativeState = 0.0f;
    return true;
}

void TweenCasePushScale::Invoke(float /*deltaTime*/) {
    // Progress becomes seconds, with `delay` as the length of both phases together. With firstTime
    // 0.2 and delay 0.5, state 0.6 gives 0.3 s, which is a third of the way through the second
    // phase.
    relativeState = delay * state;
    // The exact boundary belongs to the first phase. For progress up to 1, passing this test also
    // means delay exceeds firstTime, so the range below is not empty.
    if (relativeState > firstTime) {
        const float e =
            Ease::Interpolate(engine::InverseLerp(firstTime, delay, relativeState), secondScaleEasing);
        tweenObject->SetLocalScale(TweenLerp(firstScaleValue, secondScaleValue, e));
    } else {
        const float e =
            Ease::Interpolate(engine::InverseLerp(0.0f, firstTime, relativeState), firstScaleEasing);
        tweenObject->SetLocalScale(TweenLerp(startValue, firstScaleValue, e));
    }
}

// The object's present scale is not read: the first swing tick replaces it with a value computed
// from the two limits.
TweenCasePingPongScale::TweenCasePingPongScale(engine::Transform& target, float minimum, float maximum,
                                               float time, Ease::Type positiveScaleEasing,
                                               Ease::Type negativeScaleEasing)
    : tweenObject(&target),
      minValue(minimum),
      maxValue(maximum),
      duration(time),
      tempScaleValue(minimum),
      negativeEaseFunction(Ease::GetFunction(negativeScaleEasing)) {
    easeFunction = Ease::GetFunction(positiveScaleEasing);
    parentObject = &target.GetObject();
}

// Position within the current rise or fall; flips `direction` as the time passes each end.
float TweenCasePingPongScale::PingPong(float time, float length) {
    const float period = 2.0f * length;
    float r = time - std::floor(time / period) * period;
    // Rounding in the line above can leave r just outside 0..period; the clamp keeps the result
    // within 0..length.
    r = r < 0.0f ? 0.0f : (r > period ? period : r);
    // Negative d is the rising half. With length 1 and time 1.25, r is 1.25 and d is 0.25, so 0.75
    // is returned on the way down.
    const float d = r - length;
    if (direction && d >= 0.0f) direction = false;
    if (!direction && d <= 0.0f) direction = true;
    return length - std::fabs(d);
}

void TweenCasePingPongScale::Invoke(float deltaTime) {
    totalTime += deltaTime;
    if (!(duration > 0.0f)) return;  // no swing to make: the scale is left alone
    // Taken before PingPong updates it, so the tick that crosses an end still uses the curve of
    // the half it came from.
    const bool rising = direction;
    const float p = PingPong(totalTime, duration);
    // The falling curve gets the share of the fall already done: p / duration of 0.75 becomes
    // 0.25, which for scales 1 to 1.2 and a linear curve gives 1.15.
    const float v = rising ? minValue + (maxValue - minValue) * easeFunction(p / duration)
                           : maxValue + (minValue - maxValue) * negativeEaseFunction(1.0f - p / duration);
    tempScaleValue = v;
    tweenObject->SetLocalScale(engine::Vec3(v));
}

std::shared_ptr<TweenCasePushScale> DOPushScale(engine::Transform& transform, const engine::Vec3& firstScale,
                                                const engine::Vec3& secondScale, float firstScaleTime,
                                                float secondScaleTime, Ease::Type firstScaleEasing,
                                                Ease::Type secondScaleEasing, bool unscaledTime,
                                                TweenType tweenType) {
    auto tween = MakeCase<TweenCasePushScale>(transform, firstScale, secondScale, firstScaleTime,
                                              secondScaleTime, firstScaleEasing, secondScaleEasing);
    // This sum is the length Invoke divides into phases; a length of firstScaleTime or less would
    // leave out the second one.
    return StartCase(std::move(tween), firstScaleTime + secondScaleTime, unscaledTime, tweenType);
}

std::shared_ptr<TweenCasePushScale> DOPushScale(engine::Transform& transform, float firstScale,
                                                float secondScale, float firstScaleTime,
                                                float secondScaleTime, Ease::Type firstScaleEasing,
                                                Ease::Type secondScaleEasing, bool unscaledTime,
                                                TweenType tweenType) {
    return DOPushScale(transform, engine::Vec3(firstScale), engine::Vec3(secondScale), firstScaleTime,
                       secondScaleTime, firstScaleEasing, secondScaleEasing, unscaledTime, tweenType);
}

std::shared_ptr<TweenCasePingPongScale> DOPingPongScale(engine::Transform& transform, float minValue,
                                                        float maxValue, float time,
                                                        Ease::Type positiveScaleEasing,
                                                        Ease::Type negativeScaleEasing, bool unscaledTime) {
    auto tween = MakeCase<TweenCasePingPongScale>(transform, minValue, maxValue, time, positiveScaleEasing,
                                                  negativeScaleEasing);
    return StartCase(std::move(tween), Tween::INFINITE_DURATION, unscaledTime, TweenType::Update);
}

}  // namespace game
