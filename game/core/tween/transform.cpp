/*
 * Supplies the accessor functions the transform channels are built from, and the functions that
 * start a case on one of those channels. A starting function picks the case type and passes its
 * arguments to the Start helper, which creates the case from the transform and the target value
 * and hands it to StartCase with the timing. From then on the case reaches the transform through
 * the accessor pair named in its type. Nothing here looks for a case already running on the same
 * transform, so two that write the same coordinate compete, and the later write in a tick is the
 * one that stays.
 */
#include "game/core/tween/transform.h"

namespace game {

namespace transform_channel {

// These accessors are free functions because they are passed as template arguments to Channel and
// Axis, whose parameters demand exactly these signatures: a value returned from a const transform,
// and a const reference written to a mutable one. Returning a reference here, for example, would
// stop the aliases in the header from compiling.
engine::Vec3 Position(const engine::Transform& transform) {
    return transform.Position();
}
void SetPosition(engine::Transform& transform, const engine::Vec3& value) {
    transform.SetPosition(value);
}
// Relative to the parent, so a case on this pair still travels with a parent that moves, while one
// on the world pair places the object on its world path at each write.
engine::Vec3 LocalPosition(const engine::Transform& transform) {
    return transform.LocalPosition();
}
void SetLocalPosition(engine::Transform& transform, const engine::Vec3& value) {
    transform.SetLocalPosition(value);
}
engine::Vec3 LocalScale(const engine::Transform& transform) {
    return transform.LocalScale();
}
void SetLocalScale(engine::Transform& transform, const engine::Vec3& value) {
    transform.SetLocalScale(value);
}
// The orientation as one quaternion, so a case blends it as a whole and not angle by angle.
engine::Quat Rotation(const engine::Transform& transform) {
    return transform.Rotation();
}
void SetRotation(engine::Transform& transform, const engine::Quat& value) {
    transform.SetRotation(value);
}
engine::Quat LocalRotation(const engine::Transform& transform) {
    return transform.LocalRotation();
}
void SetLocalRotation(engine::Transform& transform, const engine::Quat& value) {
    transform.SetLocalRotation(value);
}
// The orientation as three separate numbers. The case blends the numbers as they are read: from
// 350 to 10 degrees a linear blend is at 180 halfway, the long way round.
engine::Vec3 EulerAngles(const engine::Transform& transform) {
    return transform.EulerAngles();
}
void SetEulerAngles(engine::Transform& transform, const engine::Vec3& value) {
    transform.SetEulerAngles(value);
}
engine::Vec3 LocalEulerAngles(const engine::Transform& transform) {
    return transform.LocalEulerAngles();
}
void SetLocalEulerAngles(engine::Transform& transform, const engine::Vec3& value) {
    transform.SetLocalEulerAngles(value);
}
engine::Vec2 PositionXZ(const engine::Transform& transform) {
    const engine::Vec3 position = transform.Position();
    // The second component carries world z, not y: position (3, 5, 7) reads as (3, 7).
    return {position.x, position.z};
}
void SetPositionXZ(engine::Transform& transform, const engine::Vec2& value) {
    // y comes from the transform at this moment, not from the start of the case, so a change made
    // to it by other code or by DOMoveY survives. Value (1, 2) written at y 5 gives (1, 5, 2).
    transform.SetPosition({value.x, transform.Position().y, value.y});
}

}  // namespace transform_channel

namespace {
// Shared body of the starting functions. Case must be named by the caller: it appears in the
// parameters just as Case::Value, which the compiler cannot deduce from. For the same reason an
// argument converts to the channel's own value type, so a braced pair works for a Vec2 channel.
template <typename Case>
std::shared_ptr<Case> Start(engine::Transform& transform, const typename Case::Value& resultValue, float time,
                            bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<Case>(transform, resultValue), time, unscaledTime, tweenType);
}
}  // namespace

// Writes the whole vector, so it does not combine with a DOMoveX, DOMoveY, DOMoveZ or DOMoveXZ
// running on the same transform; to mix movements, use the partial forms on separate coordinates.
std::shared_ptr<TweenCaseTransfomPosition> DOMove(engine::Transform& transform,
                                                  const engine::Vec3& resultValue, float time,
                                                  bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransfomPosition>(transform, resultValue, time, unscaledTime, tweenType);
}

// resultValue is in the parent's space; passing a world position sends a child of a moved, turned
// or scaled parent to a different place.
std::shared_ptr<TweenCaseTransformLocalPosition> DOLocalMove(engine::Transform& transform,
                                                             const engine::Vec3& resultValue, float time,
                                                             bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalPosition>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformScale> DOScale(engine::Transform& transform,
                                                 const engine::Vec3& resultValue, float time,
                                                 bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformScale>(transform, resultValue, time, unscaledTime, tweenType);
}

// The three components still blend from their own start values, so an uneven scale changes
// proportion on the way: from (1, 2, 1) to 2, a linear blend is at (1.5, 2, 1.5) halfway.
std::shared_ptr<TweenCaseTransformScale> DOScale(engine::Transform& transform, float resultValue, float time,
                                                 bool unscaledTime, TweenType tweenType) {
    return DOScale(transform, engine::Vec3(resultValue), time, unscaledTime, tweenType);
}

// The type of resultValue selects the overload and with it the path. A quaternion describes just
// the final orientation, so this form cannot make a full turn: the target would equal the start.
std::shared_ptr<TweenCaseTransformRotation> DORotate(engine::Transform& transform,
                                                     const engine::Quat& resultValue, float time,
                                                     bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformRotation>(transform, resultValue, time, unscaledTime, tweenType);
}

// Because the angles are blended as numbers, a target beyond the start by 360 gives a full turn,
// and the sign of the difference sets the direction.
std::shared_ptr<TweenCaseTransformEulerAngles> DORotate(engine::Transform& transform,
                                                        const engine::Vec3& resultValue, float time,
                                                        bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformEulerAngles>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformLocalRotation> DOLocalRotate(engine::Transform& transform,
                                                               const engine::Quat& resultValue, float time,
                                                               bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalRotation>(transform, resultValue, time, unscaledTime, tweenType);
}

// Pairs with the quaternion overload as the two DORotate forms do, but the angles are relative to
// the parent, so turning the parent during the run turns the object too.
std::shared_ptr<TweenCaseTransformLocalEulerAngles> DOLocalRotate(engine::Transform& transform,
                                                                  const engine::Vec3& resultValue, float time,
                                                                  bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalEulerAngles>(transform, resultValue, time, unscaledTime, tweenType);
}

// The index in the case type picks the coordinate. DOMoveX, DOMoveY and DOMoveZ can run together
// on one transform with different times, since a write changes one coordinate and puts back the
// present values of the other two.
std::shared_ptr<TweenCaseTransformPositionAxis<0>> DOMoveX(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime,
                                                           TweenType tweenType) {
    return Start<TweenCaseTransformPositionAxis<0>>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformPositionAxis<1>> DOMoveY(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime,
                                                           TweenType tweenType) {
    return Start<TweenCaseTransformPositionAxis<1>>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformPositionAxis<2>> DOMoveZ(engine::Transform& transform, float resultValue,
                                                           float time, bool unscaledTime,
                                                           TweenType tweenType) {
    return Start<TweenCaseTransformPositionAxis<2>>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformPositionXZ> DOMoveXZ(engine::Transform& transform, float resultValueX,
                                                       float resultValueZ, float time, bool unscaledTime,
                                                       TweenType tweenType) {
    // The braces form the channel's Vec2, with z in second place. One case drives both
    // coordinates, so they share the same easing and end on the same tick.
    return Start<TweenCaseTransformPositionXZ>(transform, {resultValueX, resultValueZ}, time, unscaledTime,
                                               tweenType);
}

// Moves along the parent's x axis, not the world's: under a parent turned 90 degrees about y, the
// object travels parallel to world z.
std::shared_ptr<TweenCaseTransformLocalPositionAxis<0>> DOLocalMoveX(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalPositionAxis<0>>(transform, resultValue, time, unscaledTime,
                                                         tweenType);
}

std::shared_ptr<TweenCaseTransformLocalPositionAxis<1>> DOLocalMoveY(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalPositionAxis<1>>(transform, resultValue, time, unscaledTime,
                                                         tweenType);
}

std::shared_ptr<TweenCaseTransformLocalPositionAxis<2>> DOLocalMoveZ(engine::Transform& transform,
                                                                     float resultValue, float time,
                                                                     bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformLocalPositionAxis<2>>(transform, resultValue, time, unscaledTime,
                                                         tweenType);
}

// Can run beside DOScaleY or DOScaleZ, for instance to widen an object while it flattens, but not
// beside DOScale, which writes the three components at once.
std::shared_ptr<TweenCaseTransformScaleAxis<0>> DOScaleX(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformScaleAxis<0>>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformScaleAxis<1>> DOScaleY(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformScaleAxis<1>>(transform, resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseTransformScaleAxis<2>> DOScaleZ(engine::Transform& transform, float resultValue,
                                                         float time, bool unscaledTime, TweenType tweenType) {
    return Start<TweenCaseTransformScaleAxis<2>>(transform, resultValue, time, unscaledTime, tweenType);
}

}  // namespace game
