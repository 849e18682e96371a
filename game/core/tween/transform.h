/*
 * Turns parts of a transform into types that the generic TweenCaseChannel can animate. A channel
 * is a stateless struct that names its target and value types and offers static Read, Write and
 * ObjectOf; the accessor functions to use are template arguments, so choosing a channel is
 * choosing a type and costs no stored pointer. Channel moves a whole value, while Axis changes one
 * coordinate by reading the vector, replacing that number and writing it back. The aliases bind
 * these structs to the case template, and the starting functions return those aliases, so the
 * handle a caller holds states exactly what is being animated.
 */
#pragma once
/// Starting operations on a scene object's transform: moves, rotations and scales along one channel.
///
/// Each reads the start value from the transform at the moment it is called, runs for `time` seconds
/// on the list `tweenType` (scaled time unless `unscaledTime`) and is killed without a final value if
/// the object is destroyed. Positions are world units, Euler angles degrees.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/core/tween/case_function.h"

namespace game {

/// The transform channels the cases below animate.
namespace transform_channel {

// Builds a channel from a getter and a setter. Both are compile-time constants, so each pair
// yields a distinct type, and a getter and setter of different value types do not compile
// together. To add a channel, declare the two functions below, then add an alias and a starting
// function.
template <typename TValue, TValue (*READ)(const engine::Transform&),
          void (*WRITE)(engine::Transform&, const TValue&)>
struct Channel {
    using Target = engine::Transform;
    using Value = TValue;
    // Supplies the start value: a copy, so the start does not drift as the case changes the
    // transform.
    static Value Read(const Target& transform) { return READ(transform); }
    // Replaces the whole value. Anything else that set it since the last tick is lost, unless the
    // setter itself merges, as SetPositionXZ does.
    static void Write(Target& transform, const Value& value) { WRITE(transform, value); }
    // Names the scene object whose destruction ends the case. It is the address of a reference, so
    // the result is not null.
    static engine::Object* ObjectOf(Target& transform) { return &transform.GetObject(); }
};

// These accessors must be declared before the aliases further down, which use them as template
// arguments. They come in pairs of getter and setter that have to address the same property and
// space: a local getter with a world setter would compile, as the types agree, yet make a child
// jump at its first tick.
engine::Vec3 Position(const engine::Transform& transform);
void SetPosition(engine::Transform& transform, const engine::Vec3& value);
engine::Vec3 LocalPosition(const engine::Transform& transform);
void SetLocalPosition(engine::Transform& transform, const engine::Vec3& value);
// Scale is offered in local space alone, so the size seen in the world also depends on the
// parents.
engine::Vec3 LocalScale(const engine::Transform& transform);
void SetLocalScale(engine::Transform& transform, const engine::Vec3& value);
// Quaternion pairs suit turning to face something, since the blend goes directly from one
// orientation to the other.
engine::Quat Rotation(const engine::Transform& transform);
void SetRotation(engine::Transform& transform, const engine::Quat& value);
engine::Quat LocalRotation(const engine::Transform& transform);
void SetLocalRotation(engine::Transform& transform, const engine::Quat& value);
// Euler pairs suit spins and turns with a set direction, since the numbers are blended without
// regard to the shorter way.
engine::Vec3 EulerAngles(const engine::Transform& transform);
void SetEulerAngles(engine::Transform& transform, const engine::Vec3& value);
engine::Vec3 LocalEulerAngles(const engine::Transform& transform);
void SetLocalEulerAngles(engine::Transform& transform, const engine::Vec3& value);
/// World x and z as (x, z); y is read anew on every write.
engine::Vec2 PositionXZ(const engine::Transform& transform);
// Takes z from value.y. Being a merge of two coordinates with the present y, it lets this channel
// run beside one that animates y.
void SetPositionXZ(engine::Transform& transform, const engine::Vec2& value);

/// One coordinate (0 x, 1 y, 2 z) of a vector channel; the other two are read anew on every write.
template <int AXIS, engine::Vec3 (*READ)(const engine::Transform&),
          void (*WRITE)(engine::Transform&, const engine::Vec3&)>
struct Axis {
    using Target = engine::Transform;
    using Value = float;
    // Indexes the vector returned by the getter and copies out one number, so the start value is a
    // plain float with no tie to the vector.
    static float Read(const Target& transform) { return READ(transform)[AXIS]; }
    // With the transform at (3, 4, 5), writing 10 through AXIS 1 stores (3, 10, 5). Using a vector
    // remembered from the start instead would undo movement on the other two coordinates made
    // since then, and cases on separate axes could not share a transform.
    static void Write(Target& transform, float value) {
        engine::Vec3 vector = READ(transform);
        vector[AXIS] = value;
        WRITE(transform, vector);
    }
    // Same role as in Channel: the case is tied to the object that owns the transform, whichever
    // coordinate it animates.
    static engine::Object* ObjectOf(Target& transform) { return &transform.GetObject(); }
};

}  // namespace transform_channel

using TweenCaseTransfomPosition = TweenCaseChannel<
    transform_channel::Channel<engine::Vec3, transform_channel::Position, transform_channel::SetPosition>>;
using TweenCaseTransformLocalPosition =
    TweenCaseChannel<transform_channel::Channel<engine::Vec3, transform_channel::LocalPosition,
                                                transform_channel::SetLocalPosition>>;
using TweenCaseTransformScale =
    TweenCaseChannel<transform_channel::Channel<engine::Vec3, transform_channel::LocalScale,
                                                transform_channel::SetLocalScale>>;
using TweenCaseTransformRotation = TweenCaseChannel<
    transform_channel::Channel<engine::Quat, transform_channel::Rotation, transform_channel::SetRotation>>;
using TweenCaseTransformLocalRotation =
    TweenCaseChannel<transform_channel::Channel<engine::Quat, transform_channel::LocalRotation,
                                                transform_channel::SetLocalRotation>>;
using TweenCaseTransformEulerAngles =
    TweenCaseChannel<transform_channel::Channel<engine::Vec3, transform_channel::EulerAngles,
                                                transform_channel::SetEulerAngles>>;
using TweenCaseTransformLocalEulerAngles =
    TweenCaseChannel<transform_channel::Channel<engine::Vec3, transform_channel::LocalEulerAngles,
                                                transform_channel::SetLocalEulerAngles>>;
using TweenCaseTransformPositionXZ =
    TweenCaseChannel<transform_channel::Channel<engine::Vec2, transform_channel::PositionXZ,
                                                transform_channel::SetPositionXZ>>;
// The axis is part of the type, so a handle returned by DOMoveX cannot be stored in a variable
// meant for DOMoveY. AXIS has to be 0, 1 or 2, as it indexes the vector directly and is not
// checked here.
template <int AXIS>
using TweenCaseTransformPositionAxis = TweenCaseChannel<
    transform_channel::Axis<AXIS, transform_channel::Position, transform_channel::SetPosition>>;
// Keeps the other two local coordinates, which is not the same as keeping world ones: under a
// turned parent, a change of local x can alter more than one world coordinate.
template <int AXIS>
using TweenCaseTransformLocalPositionAxis = TweenCaseChannel<
    transform_channel::Axis<AXIS, transform_channel::LocalPosition, transform_channel::SetLocalPosition>>;
// Combines Axis with the local scale pair, so a stretch along one axis leaves the other two
// components to whoever sets them.
template <int AXIS>
using TweenCaseTransformScaleAxis = TweenCaseChannel<
    transform_channel::Axis<AXIS, transform_channel::LocalScale, transform_channel::SetLocalScale>>;

/// World position.
std::shared_ptr<TweenCaseTransfomPosition> DOMove(engine::Transform& transform,
                                                  const engine::Vec3& resultValue, float time,
                                                  bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
/// Local position.
std::shared_ptr<TweenCaseTransformLocalPosition> DOLocalMove(engine::Transform& transform,
                                                             const engine::Vec3& resultValue, float time,
                                                             bool unscaledTime = false,
                                                             TweenType tweenType = TweenType::Update);
/// Local scale.
std::shared_ptr<TweenCaseTransformScale> DOScale(engine::Transform& transform,
                                                 const engine::Vec3& resultValue, float time,
                                                 bool unscaledTime = false,
                                                 TweenType tweenType = TweenType::Update);
/// Local scale to (v, v, v).
std::shared_ptr<TweenCaseTransformScale> DOScale(engine::Transform& transform, float resultValue, float time,
                                                 bool unscaledTime = false,
                                                 TweenType tweenType = TweenType::Update);
/// World rotation, blended along the shorter arc (normalised, unclamped).
std::shared_ptr<TweenCaseTransformRotation> DORotate(engine::Transform& transform,
                                                     const engine::Quat& resultValue, float time,
                                                     bool unscaledTime = false,
                                                     TweenType tweenType = TweenType::Update);
/// World Euler angles (degrees), each blended on its own, without wrapping.
std::shared_ptr<TweenCaseTransformEulerAngles> DORotate(engine::Transform& transform,
                                                        const engine::Vec3& resultValue, float time,
                                                        bool unscaledTime = false,
                                                        TweenType tweenType = TweenType::Update);
/// Local rotation.
std::shared_ptr<TweenCaseTransformLocalRotation> DOLocalRotate(engine::Transform& transform,
                                                               const engine::Quat& resultValue, float time,
                                                               bool unscaledTime = false,
                                                               TweenType tweenType = TweenType::Update);
/// Local Euler angles (degrees), without wrapping.
std::shared_ptr<TweenCaseTransformLocalEulerAngles> DOLocalRotate(engine::Transform& transform,
                                                                  const engine::Vec3& resultValue, float time,
                                                                  bool unscaledTime = false,
                                                                  TweenType tweenType = TweenType::Update);
/// One world coordinate.
std::shared_ptr<TweenCaseTransformPositionAxis<0>> DOMoveX(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime = false,
                                                           TweenType tweenType = TweenType::Update);
// Works beside DOMoveXZ on one transform, which allows an arc: x and z go steadily to the target
// while y follows its own easing and time.
std::shared_ptr<TweenCaseTransformPositionAxis<1>> DOMoveY(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime = false,
                                                           TweenType tweenType = TweenType::Update);
// Shares z with DOMoveXZ, so the two should not run together on one transform: both write that
// coordinate, and the last write of the tick is what shows.
std::shared_ptr<TweenCaseTransformPositionAxis<2>> DOMoveZ(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime = false,
                                                           TweenType tweenType = TweenType::Update);
/// World x and z together.
std::shared_ptr<TweenCaseTransformPositionXZ> DOMoveXZ(engine::Transform& transform, float resultValueX,
                                                       float resultValueZ, float time,
                                                       bool unscaledTime = false,
                                                       TweenType tweenType = TweenType::Update);
/// One local coordinate.
std::shared_ptr<TweenCaseTransformLocalPositionAxis<0>> DOLocalMoveX(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime = false,
                                                                     TweenType tweenType = TweenType::Update);
// Suits a bob or a lift on a child object, since the parent can go on moving without disturbing
// the blend.
std::shared_ptr<TweenCaseTransformLocalPositionAxis<1>> DOLocalMoveY(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime = false,
                                                                     TweenType tweenType = TweenType::Update);
// The target is a coordinate, not a distance: to move 2 further from local z 5, pass 7.
std::shared_ptr<TweenCaseTransformLocalPositionAxis<2>> DOLocalMoveZ(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime = false,
                                                                     TweenType tweenType = TweenType::Update);
/// One local scale component.
std::shared_ptr<TweenCaseTransformScaleAxis<0>> DOScaleX(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);
// Scales about the transform's own origin. A model whose origin is at its centre grows both up and
// down, so keeping its base in place needs a matching DOLocalMoveY.
std::shared_ptr<TweenCaseTransformScaleAxis<1>> DOScaleY(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);
// A factor and not a size: 1 leaves the object's modelled depth as it is, 0 flattens it, and
// passing through 0 to a negative value mirrors it.
std::shared_ptr<TweenCaseTransformScaleAxis<2>> DOScaleZ(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);

}  // namespace game
