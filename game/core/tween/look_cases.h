#pragma once
/// Turning towards a point (in 3D, and about z for the flat level) and shaking in place.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/core/tween/case_function.h"

namespace game {

/// Which local axis DOLookAt2D points at the target.
enum class LookAtType : int { Up = 0, Right = 1, Forward = 2 };

/// World rotation, spherically interpolated from the current one to the one whose forward faces the point.
class TweenCaseLookAt : public TweenCaseFunction<engine::Transform, engine::Quat> {
public:
    TweenCaseLookAt(engine::Transform& target, const engine::Vec3& point);

    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetRotation(resultValue); }
};

/// Rotation about z, from the current z angle to the direction angle towards the point (degrees; minus
/// 90 for Up, so the local up axis points at it), turning the short way round. Each tick writes
/// (0, 0, angle); completion writes (0, 0, end angle).
class TweenCaseLookAt2D : public TweenCaseFunction<engine::Transform, float> {
public:
    TweenCaseLookAt2D(engine::Transform& target, const engine::Vec3& point, LookAtType type);

    float endAngle;  ///< the direction angle as computed, written on completion

    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetEulerAngles({0.0f, 0.0f, endAngle}); }
};

/// World position: each tick the start plus a random unit vector times magnitude times the eased
/// progress; completion puts the object back at the start.
class TweenCaseShake : public TweenCaseFunction<engine::Transform, engine::Vec3> {
public:
    TweenCaseShake(engine::Transform& target, float shakeMagnitude);

    float magnitude;

    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetPosition(startValue); }
};

std::shared_ptr<TweenCaseLookAt> DOLookAt(engine::Transform& transform, const engine::Vec3& resultValue,
                                          float time, bool unscaledTime = false,
                                          TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCaseLookAt2D> DOLookAt2D(engine::Transform& transform, const engine::Vec3& resultValue,
                                              LookAtType type, float time, bool unscaledTime = false,
                                              TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCaseShake> DOShake(engine::Transform& transform, float magnitude, float time,
                                        bool unscaledTime = false, TweenType tweenType = TweenType::Update);

}  // namespace game
