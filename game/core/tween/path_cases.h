#pragma once
/// Moves along a path: cubic Bezier arcs to a point or to another object, a polyline, and a chase.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/tween/case_function.h"

namespace game {

/// World position along a cubic Bezier from the start to resultValue. The inner control points sit at
/// the two ends, raised by upOffset (world y), pushed sideways by rightOffset (world x), and each moved by
/// a random jitter of up to 2 units in the x-y plane, picked when the case is made.
class TweenCaseBezierMove : public TweenCaseFunction<engine::Transform, engine::Vec3> {
public:
    static constexpr float JITTER = 2.0f;

    TweenCaseBezierMove(engine::Transform& target, const engine::Vec3& result, float upOffset,
                        float rightOffset);

    engine::Vec3 startControlOffset;  ///< first inner point minus the start
    engine::Vec3 endControlOffset;    ///< second inner point minus the end

    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetPosition(End()); }

protected:
    /// Where the arc ends this tick.
    virtual engine::Vec3 End() const { return resultValue; }
};

/// As TweenCaseBezierMove, ending each tick at the followed object's current position; valid while both
/// objects exist.
class TweenCaseBezierFollow : public TweenCaseBezierMove {
public:
    TweenCaseBezierFollow(engine::Transform& target, engine::Transform& follow, float upOffset,
                          float rightOffset);

    engine::Ref<engine::Object> followObject;

    bool Validate() override { return TweenCaseBezierMove::Validate() && followObject.Get() != nullptr; }

protected:
    engine::Vec3 End() const override { return followObject->GetTransform().Position(); }
};

/// World position along the polyline start, path[0], ..., path[n-1]; each segment takes a share of the
/// progress proportional to its length. Completion writes the last point.
class TweenCasePath : public TweenCaseFunction<engine::Transform, engine::Vec3> {
public:
    TweenCasePath(engine::Transform& target, std::vector<engine::Vec3> path);

    std::vector<engine::Vec3> points;  ///< the start, then the path
    std::vector<float> distances;      ///< distance along the polyline to each point
    bool Validate() override { return parentObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetPosition(resultValue); }
};

/// Moves towards another object by speed (units per second) times the step each tick, with no set
/// length; completes once within minimumDistance of it and stays where it got to.
class TweenCaseFollow : public TweenCaseFunction<engine::Transform, engine::Vec3> {
public:
    TweenCaseFollow(engine::Transform& target, engine::Transform& follow, float followSpeed,
                    float minDistance);

    engine::Ref<engine::Object> followObject;
    float speed;
    float minimumDistance;

    bool Validate() override { return parentObject.Get() != nullptr && followObject.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override {}
};

std::shared_ptr<TweenCaseBezierMove> DOBezierMove(engine::Transform& transform,
                                                  const engine::Vec3& resultValue, float upOffset,
                                                  float rightOffset, float time, bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCaseBezierFollow> DOBezierFollow(engine::Transform& transform, engine::Transform& target,
                                                      float upOffset, float rightOffset, float time,
                                                      bool unscaledTime = false,
                                                      TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCasePath> DoPath(engine::Transform& transform, std::vector<engine::Vec3> path,
                                      float time, bool unscaledTime = false,
                                      TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCaseFollow> DoFollow(engine::Transform& transform, engine::Transform& target,
                                          float speed, float minimumDistance, bool unscaledTime = false,
                                          TweenType tweenType = TweenType::Update);

}  // namespace game
