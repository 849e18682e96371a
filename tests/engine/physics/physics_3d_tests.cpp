/*
 * Exercises 3D bodies, colliders and raycasts in small scenes, each with a context of its own.
 * Transforms place the objects, Step advances the simulation, and results are read back from
 * transforms, body velocities or a RaycastHit. The tests cover the change from kinematic to
 * dynamic, which body a collider reports as it is reparented, and how rays choose a hit by layer,
 * distance and activity.
 */
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigidbody_3d.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using engine::BoxCollider3D;
using engine::Context;
using engine::LayerBit;
using engine::PhysicsWorld3D;
using engine::RaycastHit;
using engine::Rigidbody3D;

// Builds a waiting piece: kinematic and without gravity, so that it holds its place under the
// parent until a test releases it. The returned reference is valid only as long as the cup object
// lives.
Rigidbody3D& MakeCup(Object* parent, Vec3 localPosition) {
    Object* cup = Object::Create("cup", parent);
    cup->GetTransform().SetLocalPosition(localPosition);
    auto& body = cup->AddComponent<Rigidbody3D>();
    cup->AddComponent<BoxCollider3D>().SetSize({0.4f, 0.5f, 0.4f});
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

TEST(Physics3D, KinematicPiecesWaitThenFallAndSpinWhenKnocked) {
    Context context;
    Object* prop = Object::Create("pyramid");
    prop->GetTransform().SetPosition({5, 1, 2});
    Rigidbody3D& cup = MakeCup(prop, {0, 1, 0});
    Rigidbody3D& floating = MakeCup(prop, {2, 1, 0});
    Step(context, 25);
    EXPECT_EQ(cup.GetTransform().Position(), Vec3(5, 2, 2));  // kinematic: stays where its transform is

    prop->GetTransform().SetPosition({6, 1, 2});  // the level places the prop again: the pieces follow
    Step(context, 1);
    EXPECT_EQ(cup.GetTransform().Position(), Vec3(6, 2, 2));

    cup.SetKinematic(false);
    cup.SetUseGravity(true);
    // The lever arm (0.2, 0, 0) crossed with the push (0, 0, 1) gives (0, -0.2, 0), so the spin is
    // about y and negative; the check below takes its absolute value.
    cup.AddForceAtPosition({0, 0, 1}, cup.GetTransform().Position() + Vec3(0.2f, 0, 0),
                           engine::ForceMode::Impulse);
    floating.SetKinematic(false);  // dynamic without gravity: drifts only when pushed
    Step(context, 25);             // 0.5 s
    const Vec3 fallen = cup.GetTransform().Position();
    // Exact free fall is 1.226 m in 0.5 s. Twenty-five steps of 0.02 s that update velocity before
    // position would fall 9.81 x 0.0004 x 325 = 1.275 m, still inside the tolerance.
    EXPECT_NEAR(fallen.y, 2.0f - 0.5f * 9.81f * 0.5f * 0.5f,
                0.1f);                                   // step-wise integration falls a little further
    EXPECT_GT(fallen.z, 2.2f);                           // the impulse pushed it along +z
    EXPECT_GT(std::abs(cup.AngularVelocity().y), 1.0f);  // off-centre along x, pushing z: a turn about y
    EXPECT_NE(cup.GetTransform().Rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_NEAR(floating.GetTransform().Position().y, 2.0f, 1e-4f);
}

TEST(Physics3D, AColliderBelongsToTheBodyItIsParentedUnder) {
    Context context;
    Object* piece = Object::Create("piece");  // made loose: static where it is
    piece->GetTransform().SetPosition({0, 0, 4});
    piece->AddComponent<BoxCollider3D>();
    Object* holder = Object::Create("holder");
    holder->GetTransform().SetPosition({0, 0, 4});
    Rigidbody3D& body = holder->AddComponent<Rigidbody3D>();
    body.SetKinematic(true);
    // Asks a ray which body owns the box at z = 4. The holder has no collider, so the ray can hit
    // nothing but the piece. The check is EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    const auto owner = [] {
        RaycastHit hit;
        EXPECT_TRUE(PhysicsWorld3D::Current().Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, LayerBit(0), hit));
        return hit.rigidbody;
    };
    Step(context, 1);
    EXPECT_EQ(owner(), nullptr);
    piece->GetTransform().SetParent(&holder->GetTransform());
    Step(context, 1);
    EXPECT_EQ(owner(), &body);
    piece->GetTransform().SetParent(nullptr);  // taken off again: static once more
    Step(context, 1);
    EXPECT_EQ(owner(), nullptr);
}

TEST(Physics3D, RaycastFindsTheNearestHitOnTheMaskWithinTheDistance) {
    Context context;
    constexpr int PICKABLE = 6;
    constexpr int SNAP = 7;
    // Cubes of side 1 centred at z, so the face towards the ray is at z - 0.5.
    auto box = [](const char* name, float z, int layer) {
        Object* object = Object::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition({0, 0, z});
        object->AddComponent<BoxCollider3D>().SetSize({1, 1, 1});
        return object;
    };
    box("near snap", 2.0f, SNAP);
    Object* farPickable = box("far pickable", 6.0f, PICKABLE);
    Object* nearPickable = box("near pickable", 4.0f, PICKABLE);
    // A pickable collider on a child of a body: the ray names the child collider, and its body.
    Object* part = Object::Create("part");
    part->GetTransform().SetPosition({3, 0, 4});
    auto& body = part->AddComponent<Rigidbody3D>();
    body.SetKinematic(true);
    Object* visual = Object::Create("visual", part);
    visual->SetLayer(PICKABLE);
    visual->GetTransform().SetLocalPosition({0, 1, 0});
    auto& visualBox = visual->AddComponent<BoxCollider3D>();

    // No step has run yet, so the colliders must be visible to rays from creation.
    PhysicsWorld3D& world = PhysicsWorld3D::Current();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, LayerBit(PICKABLE), hit));
    EXPECT_EQ(&hit.collider->GetObject(), nearPickable);  // the snap box in front is on another layer
    // From z = -5 to the near face at 4 - 0.5 = 3.5 is 8.5, which is why the reach of 8 below
    // misses it while the snap box, 6.5 away, is still found.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 1}, 8.0f, LayerBit(PICKABLE), hit));  // out of reach
    ASSERT_TRUE(world.Raycast({0, 0, -5}, {0, 0, 1}, 8.0f, LayerBit(SNAP), hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "near snap");

    // No step runs before the next ray, so switching off must take effect in queries at once.
    nearPickable->SetActive(false);  // switched off: rays pass
    ASSERT_TRUE(world.Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, LayerBit(PICKABLE), hit));
    EXPECT_EQ(&hit.collider->GetObject(), farPickable);

    Step(context, 1);
    ASSERT_TRUE(world.Raycast({3, 1, -5}, {0, 0, 1}, 20.0f, LayerBit(PICKABLE), hit));
    EXPECT_EQ(hit.collider, &visualBox);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
