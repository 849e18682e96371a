/*
 * Moves a transform along a curve, along a polyline or after another object. The constructors
 * capture the start position and whatever can be worked out in advance (control offsets,
 * cumulative distances), and Invoke turns the eased progress into a position. The chase is the
 * exception: it ignores progress, steps by speed and delta time, and ends itself by marking the
 * case completed. The cases that follow an object read its position afresh each tick, which relies
 * on Validate having passed first.
 */
#include "game/core/tween/path_cases.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {

engine::Vec3 Jitter() {
    // Drawn from the context's shared random source, so building one arc consumes two draws and
    // shifts the sequence for later users.
    const engine::Vec2 disc = engine::Context::Current().random.InsideUnitCircle();
    return engine::Vec3(disc.x, disc.y, 0.0f) * TweenCaseBezierMove::JITTER;
}

engine::Vec3 CubicBezier(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                         const engine::Vec3& p3, float t) {
    const float u = 1.0f - t;
    // The four weights sum to 1 for any t. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, so
    // with level ends and no jitter an upOffset of 4 lifts the middle of the arc by 3, not 4.
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

TweenCaseBezierMove::TweenCaseBezierMove(engine::Transform& target, const engine::Vec3& result,
                                         float upOffset, float rightOffset)
    : TweenCaseFunction(target, result) {
    startValue = target.Position();
    parentObject = &target.GetObject();
    const engine::Vec3 offset(rightOffset, upOffset, 0.0f);
    startControlOffset = offset + Jitter();
    endControlOffset = offset + Jitter();
}

void TweenCaseBezierMove::Invoke(float /*deltaTime*/) {
    // End() is virtual and read once per tick, so the second control point and the end use the
    // same position; with a moving target the whole far side of the arc shifts along with it.
    const engine::Vec3 end = End();
    tweenObject->SetPosition(CubicBezier(startValue, startValue + startControlOffset, end + endControlOffset,
                                         end, Interpolate(state)));
}

// The position passed to the base only seeds resultValue; the arc and its completion use the
// overridden End() instead.
TweenCaseBezierFollow::TweenCaseBezierFollow(engine::Transform& target, engine::Transform& follow,
                                             float upOffset, float rightOffset)
    : TweenCaseBezierMove(target, follow.Position(), upOffset, rightOffset),
      followObject(&follow.GetObject()) {}

TweenCasePath::TweenCasePath(engine::Transform& target, std::vector<engine::Vec3> path)
    : TweenCaseFunction(target, path.empty() ? target.Position() : path.back()) {
    startValue = target.Position();
    parentObject = &target.GetObject();
    // The start is stored as a point too, so an empty path still leaves one point and one
    // distance, 0. Start (0,0) with path (3,0), (3,4) gives distances 0, 3, 7.
    points.reserve(path.size() + 1);
    points.push_back(startValue);
    points.insert(points.end(), path.begin(), path.end());
    distances.reserve(points.size());
    distances.push_back(0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
}

void TweenCasePath::Invoke(float /*deltaTime*/) {
    const float total = distances.back();
    // An empty path or one whose points all coincide has no length to share out, so the object is
    // put at the end.
    if (points.size() < 2 || total <= 0.0f) {
        tweenObject->SetPosition(resultValue);
        return;
    }
    const float along = Interpolate(state) * total;
    // The segment holding `along`; progress outside [0, 1] runs on along the first or last segment.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, along);
    // Leaving the first and last distances out of the search keeps segment within 0..size-2. With
    // distances 0, 3, 7 and progress 0.5, along is 3.5, segment is 1 and t is 0.5 / 4 = 0.125.
    const std::size_t segment = static_cast<std::size_t>(next - distances.begin()) - 1;
    const float length = distances[segment + 1] - distances[segment];
    // A zero length arises when the path ends in a repeated point; t = 1 then avoids dividing by
    // zero.
    const float t = length > 0.0f ? (along - distances[segment]) / length : 1.0f;
    tweenObject->SetPosition(TweenLerp(points[segment], points[segment + 1], t));
}

TweenCaseFollow::TweenCaseFollow(engine::Transform& target, engine::Transform& follow, float followSpeed,
                                 float minDistance)
    : TweenCaseFunction(target, follow.Position()),
      followObject(&follow.GetObject()),
      speed(followSpeed),
      minimumDistance(minDistance) {
    startValue = target.Position();
    parentObject = &target.GetObject();
}

void TweenCaseFollow::Invoke(float deltaTime) {
    resultValue = followObject->GetTransform().Position();
    engine::Vec3 position = tweenObject->Position();
    const engine::Vec3 toTarget = resultValue - position;
    const float distance = glm::length(toTarget);
    const float step = speed * deltaTime;
    // Snapping when the step covers the gap prevents overshoot and also keeps a zero distance out
    // of the division. With distance 10, speed 4 and delta 0.5 the step is 2, a fifth of the way.
    position = distance <= step ? resultValue : position + toTarget * (step / distance);
    tweenObject->SetPosition(position);
    // Tick tests isCompleted right after Invoke, so the completion handler runs in this same tick.
    if (glm::distance(position, resultValue) <= minimumDistance) MarkCompleted();
}

std::shared_ptr<TweenCaseBezierMove> DOBezierMove(engine::Transform& transform,
                                                  const engine::Vec3& resultValue, float upOffset,
                                                  float rightOffset, float time, bool unscaledTime,
                                                  TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseBezierMove>(transform, resultValue, upOffset, rightOffset), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseBezierFollow> DOBezierFollow(engine::Transform& transform, engine::Transform& target,
                                                      float upOffset, float rightOffset, float time,
                                                      bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseBezierFollow>(transform, target, upOffset, rightOffset), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCasePath> DoPath(engine::Transform& transform, std::vector<engine::Vec3> path,
                                      float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCasePath>(transform, std::move(path)), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFollow> DoFollow(engine::Transform& transform, engine::Transform& target,
                                          float speed, float minimumDistance, bool unscaledTime,
                                          TweenType tweenType) {
    // The duration is infinite because arrival, not elapsed time, completes the chase.
    return StartCase(MakeCase<TweenCaseFollow>(transform, target, speed, minimumDistance),
                     Tween::INFINITE_DURATION, unscaledTime, tweenType);
}

}  // namespace game
