/*
 * Pins down the engine's rotation conventions and how transforms follow their parents. The first
 * tests use the free rotation functions alone, and the later ones need a Context before any Object
 * is created. Vectors are compared with a small tolerance because the results pass through
 * quaternions.
 */
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"

using engine::Object;
using engine::Vec3;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerAngles, AreAppliedZThenXThenY) {
    // z by 90 turns right into up; then x by 90 turns up into forward (+z); then y by 90 turns forward into right.
    const engine::Quat rotation = engine::EulerToQuat(Vec3(90, 90, 90));
    ExpectNear(rotation * Vec3(1, 0, 0), Vec3(1, 0, 0));
    // A lone y turn moves forward to the right: the left-handed, y-up convention.
    ExpectNear(engine::EulerToQuat(Vec3(0, 90, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0));
    ExpectNear(engine::EulerToQuat(Vec3(0, 0, 90)) * Vec3(1, 0, 0), Vec3(0, 1, 0));
}

TEST(EulerAngles, RoundTripThroughQuaternionsIncludingNearTheLock) {
    // The cases cover plain angles, angles above 180, and x at 90 and 270, where y and z turn
    // about the same axis and many angle triples give one rotation.
    const Vec3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 0, 270}, {80, 190, 5}, {270, 30, 0}, {90, 0, 0}};
    for (const Vec3& euler : cases) {
        const engine::Quat back = engine::EulerToQuat(engine::QuatToEuler(engine::EulerToQuat(euler)));
        const engine::Quat original = engine::EulerToQuat(euler);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        // Comparing rotations, not angles, also accepts another triple near the lock.
        EXPECT_NEAR(std::abs(glm::dot(back, original)), 1.0f, 1e-5f)
            << euler.x << ", " << euler.y << ", " << euler.z;
    }
    // Away from the lock the angles themselves must come back, within a wider tolerance.
    ExpectNear(engine::QuatToEuler(engine::EulerToQuat(Vec3(10, 20, 30))), Vec3(10, 20, 30), 1e-3f);
}

TEST(FromToRotation, TurnsOneDirectionOntoAnotherTheShortWay) {
    const struct {
        Vec3 from, to;
    } cases[] = {{{0, 1, 0}, {-0.6f, 0.8f, 0}}, {{0, 1, 0}, {0, 3, 0}}, {{1, 0, 0}, {0, 0, 2}},
                 {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {-1, 0, 0}}};
    for (const auto& c : cases) {
        const engine::Quat rotation = engine::FromToRotation(c.from, c.to);
        // A rotation keeps length: (1, 0, 0) turned towards (0, 0, 2) must give (0, 0, 1).
        ExpectNear(rotation * c.from, glm::normalize(c.to) * glm::length(c.from));
    }
    // A tilt within the x-y plane keeps the z axis where it is: a coin turned to a track's normal keeps
    // facing the camera.
    ExpectNear(engine::FromToRotation({0, 1, 0}, {-0.6f, 0.8f, 0}) * Vec3(0, 0, 1), {0, 0, 1});
    // A zero vector has no direction, so the answer is the identity, written with w first.
    EXPECT_EQ(engine::FromToRotation({0, 0, 0}, {0, 1, 0}), engine::Quat(1, 0, 0, 0));
}

TEST(Transform, WorldValuesFollowTheParentChainAndReparentingKeepsWhatIsAsked) {
    engine::Context context;
    Object* parent = Object::Create("parent");
    parent->GetTransform().SetLocalPosition(Vec3(10, 0, 0));
    parent->GetTransform().SetLocalEulerAngles(Vec3(0, 0, 90));
    parent->GetTransform().SetLocalScale(Vec3(2, 2, 2));
    Object* child = Object::Create("child", parent);
    child->GetTransform().SetLocalPosition(Vec3(1, 0, 0));

    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), Vec3(10, 2, 0));
    ExpectNear(child->GetTransform().InverseTransformPoint(Vec3(10, 2, 0)), Vec3(0, 0, 0));
    ExpectNear(child->GetTransform().Right(), Vec3(0, 1, 0));

    child->GetTransform().SetPosition(Vec3(10, 4, 0));
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back
    // (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child->GetTransform().LocalPosition(), Vec3(2, 0, 0));

    // With true the world placement is kept, so the parent's scale of 2 moves into the child's
    // local scale.
    child->GetTransform().SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), Vec3(10, 4, 0));
    ExpectNear(child->GetTransform().LocalScale(), Vec3(2, 2, 2));
    ASSERT_EQ(context.world.Roots().size(), 2u);

    // With false the local values are kept as they stand, so (10, 4, 0) now counts from the
    // parent.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(child->GetTransform().LocalPosition(), Vec3(10, 4, 0));
    EXPECT_EQ(context.world.Roots().size(), 1u);
}

TEST(Transform, RefusesToBecomeItsOwnDescendant) {
    engine::Context context;
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", parent);
    // This would close a loop that walks up the parent chain could not leave. The call is refused
    // and both links stay as they were.
    parent->GetTransform().SetParent(&child->GetTransform());
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), parent);
}

TEST(Transform, ChangesAreCountedDownTheHierarchy) {
    engine::Context context;
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", parent);
    const auto before = child->GetTransform().ChangeCount();
    // Only the parent is touched, yet the child's count must grow, since its world position
    // changed too.
    parent->GetTransform().SetPosition(Vec3(1, 2, 3));
    EXPECT_GT(child->GetTransform().ChangeCount(), before);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    engine::Context context;
    Object* camera = Object::Create("camera");
    camera->GetTransform().SetPosition(Vec3(0, 0, -10));
    // The argument is a point, not a direction: from (0, 0, -10) it lies 10 units along +x.
    camera->GetTransform().LookAt(Vec3(10, 0, -10));
    ExpectNear(camera->GetTransform().Forward(), Vec3(1, 0, 0));
    ExpectNear(camera->GetTransform().Up(), Vec3(0, 1, 0));
}

}  // namespace
