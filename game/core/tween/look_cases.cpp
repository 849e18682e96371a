/*
 * Turns a transform towards a point, in 3D or about z, or shakes it in place. The start and end
 * are read once, when the case is constructed, so moving the object or the point later does not
 * re-aim a running turn. The starters hand the new case to StartCase, and the list then calls
 * Invoke on its running ticks and DefaultComplete at the end.
 */
#include "game/core/tween/look_cases.h"

#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace game {

namespace {

// The signed difference b - a folded into [-180, 180), so a turn takes the short way.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of its first argument, so a negative remainder needs 360 added before
    // the shift is undone. From 350 to 10: -340 + 180 = -160, plus 360 is 200, minus 180 gives a
    // turn of 20.
    const float difference = std::fmod(b - a + 180.0f, 360.0f);
    return (difference < 0.0f ? difference + 360.0f : difference) - 180.0f;
}

}  // namespace

TweenCaseLookAt::TweenCaseLookAt(engine::Transform& target, const engine::Vec3& point)
    : TweenCaseFunction(target, target.Rotation()) {
    startValue = target.Rotation();
    parentObject = &target.GetObject();
    const engine::Vec3 forward = point - target.Position();
    // A point at the object's own position gives no direction to face; resultValue then stays the
    // current rotation handed to the base.
    if (glm::dot(forward, forward) > 0.0f) resultValue = engine::LookRotation(forward);
}

void TweenCaseLookAt::Invoke(float /*deltaTime*/) {
    tweenObject->SetRotation(glm::slerp(startValue, resultValue, Interpolate(state)));
}

TweenCaseLookAt2D::TweenCaseLookAt2D(engine::Transform& target, const engine::Vec3& point, LookAtType type)
    : TweenCaseFunction(target, 0.0f) {
    parentObject = &target.GetObject();
    startValue = target.EulerAngles().z;
    const engine::Vec3 direction = point - target.Position();
    endAngle = glm::degrees(std::atan2(direction.y, direction.x));
    if (type == LookAtType::Up) endAngle -= 90.0f;
    // The end may lie outside one turn so that the blend goes the short way: from 350 towards 10
    // it is 370, while completion writes endAngle, 10.
    resultValue = startValue + DeltaAngle(startValue, endAngle);
}

void TweenCaseLookAt2D::Invoke(float /*deltaTime*/) {
    tweenObject->SetEulerAngles({0.0f, 0.0f, TweenLerp(startValue, resultValue, Interpolate(state))});
}

TweenCaseShake::TweenCaseShake(engine::Transform& target, float shakeMagnitude)
    : TweenCaseFunction(target, target.Position()), magnitude(shakeMagnitude) {
    startValue = target.Position();
    parentObject = &target.GetObject();
}

void TweenCaseShake::Invoke(float /*deltaTime*/) {
    const engine::Vec3 direction = engine::Context::Current().random.OnUnitSphere();
    // The offset is applied to the stored start, not the current position, so shakes do not add
    // up. Magnitude 2 at eased progress 0.25 lands 0.5 units from the start.
    tweenObject->SetPosition(startValue + direction * (magnitude * Interpolate(state)));
}

std::shared_ptr<TweenCaseLookAt> DOLookAt(engine::Transform& transform, const engine::Vec3& resultValue,
                                          float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseLookAt>(transform, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseLookAt2D> DOLookAt2D(engine::Transform& transform, const engine::Vec3& resultValue,
                                              LookAtType type, float time, bool unscaledTime,
                                              TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseLookAt2D>(transform, resultValue, type), time, unscaledTime,
                     tweenType);
}

std::shared_ptr<TweenCaseShake> DOShake(engine::Transform& transform, float magnitude, float time,
                                        bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseShake>(transform, magnitude), time, unscaledTime, tweenType);
}

}  // namespace game
