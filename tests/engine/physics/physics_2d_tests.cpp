#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using engine::Context;
using engine::LayerBit;
using engine::PhysicsWorld2D;
using engine::Rigidbody2D;

constexpr int GROUND = 8;
constexpr int ROVER = 10;

TEST(Physics2D, PolygonOutlinesAreSolidInEitherWinding) {
    const std::vector<Vec2> clockwise = {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}};
    std::vector<Vec2> counterClockwise(clockwise.rbegin(), clockwise.rend());
    // A concave clockwise outline (a U) must be solid everywhere, walls included.
    const std::vector<Vec2> cup = {{-5, 3}, {-4, 3}, {-4, 0}, {4, 0}, {4, 3}, {5, 3}, {5, -1}, {-5, -1}};
    for (const auto& outline : {clockwise, counterClockwise, cup}) {
        Context context;
        MakeOutline("ground", outline);
        Rigidbody2D& box = MakeBall("box", {0.3f, 2.0f});
        Rigidbody2D& onWall = MakeBall("onWall", {-4.5f, 5.0f}, 0.2f);
        Step(context, 150);
        EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
        EXPECT_NEAR(box.Velocity().y, 0.0f, 0.05f);
        const bool walls = outline.size() == cup.size();
        EXPECT_NEAR(onWall.Position().y, walls ? 3.2f : 0.2f, 0.1f);
    }
}

TEST(Physics2D, WheelRestsOnAndRollsDownASlopedClockwiseTrack) {
    Context context;
    // 41 samples falling 1 in 4, 0.1 thick: the track builder's shape, clockwise.
    MakeOutline("track", TrackOutline(StraightTop({-10, 2.5f}, {10, -2.5f}, 41), 0.1f), GROUND);
    Rigidbody2D& wheel = MakeBall("wheel", {-8.0f, 2.6f}, 0.5f, ROVER);
    auto surfaceAt = [](float x) { return 2.5f - 0.25f * (x + 10.0f); };
    const float clearance = 0.5f / std::cos(std::atan(0.25f));  // centre height over the slope's top

    Step(context, 10);
    const float startX = wheel.Position().x;
    Step(context, 40);
    ASSERT_GT(wheel.Position().y, surfaceAt(wheel.Position().x));  // never through the track
    EXPECT_NEAR(wheel.Position().y - surfaceAt(wheel.Position().x), clearance, 0.03f);
    EXPECT_GT(wheel.Position().x, startX + 0.5f);
    EXPECT_LT(wheel.AngularVelocity(), -30.0f);  // rolling forward (clockwise), not sliding
    EXPECT_TRUE(wheel.GetComponent<engine::Collider2D>()->IsTouchingLayers(LayerBit(GROUND)));
    // The transform follows the body: x, y and the turn about z, with its own z kept.
    EXPECT_EQ(Vec2(wheel.GetTransform().Position()), wheel.Position());
    EXPECT_NEAR(std::remainder(wheel.GetTransform().EulerAngles().z - wheel.Rotation(), 360.0f), 0.0f, 1e-3f);
}

/// The height a 2 kg chassis settles at on two wheel joints with this suspension frequency.
float SettledChassisHeight(float frequency) {
    Context context;
    MakeOutline("ground", {{-20, 0}, {20, 0}, {20, -1}, {-20, -1}});
    Object* chassis = Object::Create("chassis");
    chassis->GetTransform().SetPosition({0, 1.5f, 0});
    auto& chassisBody = chassis->AddComponent<Rigidbody2D>();
    chassis->AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 0.4f});
    chassisBody.SetMass(2.0f);
    std::vector<engine::WheelJoint2D*> joints;
    for (float side : {-1.0f, 1.0f}) {
        Rigidbody2D& wheel = MakeBall(side < 0 ? "rear" : "front", {side, 1.0f}, 0.4f);
        wheel.SetMass(0.2f);
        auto& joint = wheel.GetObject().AddComponent<engine::WheelJoint2D>();
        joint.SetConnectedBody(&chassisBody);
        joint.SetConnectedAnchor({side, -0.5f});
        joint.SetSuspension(frequency, 0.7f);
        joints.push_back(&joint);
    }
    Step(context, 250);
    for (const engine::WheelJoint2D* joint : joints) EXPECT_TRUE(joint->IsConnected());
    return chassisBody.Position().y;
}

TEST(Physics2D, WheelJointSuspensionSettlesHigherWhenStiffer) {
    // Each spring carries half the chassis' weight with the stiffness b2LinearStiffness gives it: the
    // pair's reduced mass (2 x 0.2 / 2.2 kg) times (2 pi f)^2. The unloaded height is 0.4 (wheel radius)
    // + 0.5 (anchor below the chassis centre).
    for (float frequency : {2.0f, 4.0f, 8.0f}) {
        const float omega = 2.0f * 3.14159265f * frequency;
        const float sag = (2.0f * 9.81f / 2.0f) / ((2.0f * 0.2f / 2.2f) * omega * omega);
        EXPECT_NEAR(SettledChassisHeight(frequency), 0.9f - sag, 0.02f) << frequency << " Hz";
    }
}

TEST(Physics2D, TriggerEntriesReachBothSidesOncePerEntry) {
    Context context;
    Object* trigger = Object::Create("trigger");
    auto& triggerBox = trigger->AddComponent<engine::BoxCollider2D>();
    triggerBox.SetSize({4.0f, 1.0f});
    triggerBox.SetTrigger(true);
    auto& triggerHeard = trigger->AddComponent<TriggerRecorder>();

    // The entering collider sits on a child of the body, and is concave: two pieces, one entry.
    Object* ball = Object::Create("ball");
    ball->GetTransform().SetPosition({0, 3, 0});
    auto& body = ball->AddComponent<Rigidbody2D>();
    auto& bodyHeard = ball->AddComponent<TriggerRecorder>();
    Object* shell = Object::Create("shell", ball);
    shell->AddComponent<engine::PolygonCollider2D>().SetPoints(
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {0, 0}, {-0.5f, -0.5f}});
    auto& shellHeard = shell->AddComponent<TriggerRecorder>();

    auto fallThrough = [&] {
        ball->GetTransform().SetPosition({0, 3, 0});
        body.SetVelocity({0, 0});
        Step(context, 60);  // 1.2 s: through the trigger and out below it
        EXPECT_LT(body.Position().y, -2.0f);
    };
    fallThrough();
    EXPECT_EQ(triggerHeard.heard, (std::vector<std::string>{"shell"}));
    EXPECT_EQ(shellHeard.heard, (std::vector<std::string>{"trigger"}));
    EXPECT_EQ(bodyHeard.heard, (std::vector<std::string>{"trigger"}));
    EXPECT_TRUE(triggerHeard.posesWrittenFirst);

    fallThrough();
    EXPECT_EQ(triggerHeard.heard.size(), 2u);
    EXPECT_EQ(shellHeard.heard.size(), 2u);
    EXPECT_EQ(bodyHeard.heard.size(), 2u);

    triggerBox.SetEnabled(false);
    fallThrough();
    EXPECT_EQ(triggerHeard.heard.size(), 2u);
}

TEST(Physics2D, LayerMatrixStopsContactsAndTriggers) {
    for (bool collide : {true, false}) {
        Context context;
        engine::LayerCollisionMatrix matrix;
        matrix.SetCollides(GROUND, ROVER, collide);
        PhysicsWorld2D::Current().SetCollisionMatrix(matrix);
        MakeOutline("ground", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}}, GROUND);
        Object* trigger = Object::Create("floor");
        trigger->SetLayer(GROUND);
        trigger->GetTransform().SetPosition({0, -3, 0});
        trigger->AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        auto& heard = trigger->AddComponent<TriggerRecorder>();
        Rigidbody2D& ball = MakeBall("ball", {0, 2}, 0.5f, ROVER);
        Step(context, 100);
        if (collide) {
            EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
        } else {
            EXPECT_LT(ball.Position().y, -10.0f);
            EXPECT_TRUE(heard.heard.empty());
        }
    }
}

TEST(Physics2D, OverlapCircleAndTouchingLayersSeeLayersAndTriggers) {
    Context context;
    auto& ground = MakeOutline("ground", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}}, GROUND);
    Object* coin = Object::Create("coin");
    coin->SetLayer(9);
    coin->GetTransform().SetPosition({3, 2, 0});
    auto& coinBox = coin->AddComponent<engine::BoxCollider2D>();
    coinBox.SetTrigger(true);
    Rigidbody2D& ball = MakeBall("ball", {0, 1}, 0.5f, ROVER);
    const auto& ballCollider = *ball.GetComponent<engine::Collider2D>();
    Step(context, 50);

    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    EXPECT_EQ(world.OverlapCircle({0, 0.3f}, 0.5f, LayerBit(GROUND)), &ground);
    EXPECT_EQ(world.OverlapCircle({0, 3.0f}, 0.5f, LayerBit(GROUND)), nullptr);  // clear of it
    EXPECT_EQ(world.OverlapCircle({0, 0.3f}, 0.5f, LayerBit(12)), nullptr);      // no such layer there
    EXPECT_EQ(world.OverlapCircle({3.4f, 2.0f}, 0.2f, LayerBit(9)), &coinBox);   // triggers count
    EXPECT_TRUE(ballCollider.IsTouchingLayers(LayerBit(GROUND)));
    EXPECT_FALSE(ballCollider.IsTouchingLayers(LayerBit(12)));
    const Vec2 below = ground.ClosestPoint({1, 2});
    EXPECT_NEAR(below.x, 1.0f, 1e-3f);
    EXPECT_NEAR(below.y, 0.0f, 0.02f);  // on the top face (Box2D's polygon skin is 0.01)
    EXPECT_EQ(ground.ClosestPoint({1, -0.5f}), Vec2(1, -0.5f));  // inside
    // A coin moved by game code is where it was put before the next query.
    coin->GetTransform().SetPosition({-3, 2, 0});
    Step(context, 1);
    EXPECT_EQ(world.OverlapCircle({-3, 2}, 0.1f, LayerBit(9)), &coinBox);

    ball.GetTransform().SetPosition({0, 4, 0});  // lifted clear
    Step(context, 1);
    EXPECT_FALSE(ballCollider.IsTouchingLayers(LayerBit(GROUND)));
    EXPECT_NEAR(ball.Position().y, 4.0f, 0.05f);
}

TEST(Physics2D, BodiesFollowTheHierarchyActivityAndSimulatedSwitch) {
    Context context;
    context.world.BeginBuild();  // everything made inside a build takes part once it closes
    engine::PolygonCollider2D& ground = MakeOutline("ground", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}});
    Rigidbody2D& ball = MakeBall("ball", {0, 1});
    Rigidbody2D& parked = MakeBall("parked", {3, 2});
    Rigidbody2D& lift = MakeBall("lift", {-3, 2});
    context.world.EndBuild();
    parked.SetSimulated(false);
    lift.SetKinematic(true);
    Step(context, 50);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    for (Rigidbody2D* still : {&parked, &lift}) {
        EXPECT_FLOAT_EQ(still->GetTransform().Position().y,
                        2.0f);  // out of the simulation or kinematic: no fall
        still->GetTransform().SetPosition(still->GetTransform().Position() +
                                          Vec3(1, 1, 0));  // ...and follows
    }
    Step(context, 1);
    EXPECT_EQ(parked.Position(), Vec2(4, 3));
    EXPECT_EQ(lift.Position(), Vec2(-2, 3));

    ground.GetObject().SetActive(false);  // the ground leaves the world with its object
    Step(context, 25);
    EXPECT_LT(ball.Position().y, -0.5f);

    ground.GetObject().SetActive(true);
    ball.GetTransform().SetPosition({0, 2, 0});
    ball.SetVelocity({0, 0});
    Step(context, 60);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);

    Object::Destroy(&ground.GetObject());
    Step(context, 25);
    EXPECT_LT(ball.Position().y, -0.5f);
}

TEST(Physics2D, AChildBodyIsDrivenByTheSimulationUnderItsParent) {
    Context context;
    MakeOutline("ground", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}});
    Rigidbody2D& chassis = MakeBall("chassis", {0, 3});
    chassis.SetSimulated(false);
    Object* wheelObject = Object::Create("wheel", &chassis.GetObject());
    wheelObject->GetTransform().SetLocalPosition({1, 0, 2});
    auto& wheel = wheelObject->AddComponent<Rigidbody2D>();
    wheelObject->AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
    Step(context, 80);
    EXPECT_NEAR(wheel.Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(wheelObject->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(wheelObject->GetTransform().Position().z, 2.0f);  // z kept
    EXPECT_FLOAT_EQ(chassis.GetTransform().Position().y, 3.0f);
}

TEST(Physics2D, AColliderBelongsToTheBodyItIsParentedUnder) {
    Context context;
    MakeOutline("ground", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}});
    Object* part = Object::Create("body part");  // made loose, as a pool hands it out: static where it is
    part->GetTransform().SetPosition({0, 3, 0});
    auto& box = part->AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 0.6f});
    Object* rover = Object::Create("rover");
    rover->GetTransform().SetPosition({0, 3, 0});
    auto& body = rover->AddComponent<Rigidbody2D>();
    body.SetSimulated(false);
    Step(context, 5);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);

    part->GetTransform().SetParent(&rover->GetTransform());
    body.SetSimulated(true);
    Step(context, 80);
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.Position().y, 0.3f, 0.02f);  // rests on the part's box

    part->GetTransform().SetParent(
        nullptr);  // taken off again: static once more, and the shapeless rover falls
    Step(context, 25);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_LT(body.Position().y, 0.0f);
}

/// Poses after three seconds of a few bodies and a wheel on a track, from a fresh context.
std::vector<float> RunScene() {
    Context context;
    MakeOutline("track", TrackOutline(StraightTop({-10, 2}, {10, -2}, 30), 0.1f), GROUND);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 5; ++i)
        bodies.push_back(&MakeBall("ball", {-6.0f + 0.7f * i, 4.0f + 0.9f * i}, 0.3f));
    bodies[2]->AddForceAtPosition({3, 0}, bodies[2]->Position() + Vec2(0, 0.3f), engine::ForceMode::Impulse);
    Step(context, 150);
    std::vector<float> poses;
    for (Rigidbody2D* body : bodies) {
        poses.push_back(body->Position().x);
        poses.push_back(body->Position().y);
        poses.push_back(body->Rotation());
    }
    return poses;
}

TEST(Physics2D, TheSameSceneStepsToTheSamePoses) {
    const std::vector<float> first = RunScene();
    EXPECT_EQ(first, RunScene());
    EXPECT_NE(first[0], -6.0f);  // the scene did move
}

TEST(Physics2D, ForcesImpulsesTorqueAndMass) {
    Context context;
    PhysicsWorld2D::Current().SetGravity({0, 0});
    Rigidbody2D& body = MakeBall("body", {0, 0});
    body.SetMass(2.0f);
    Step(context, 1);
    body.AddForce({4, 0}, engine::ForceMode::Impulse);  // 4 N s on 2 kg: 2 m/s at once
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
    body.AddForce({0, 10});  // 10 N for one 0.02 s step: 0.1 m/s
    Step(context, 1);
    EXPECT_NEAR(body.Velocity().y, 0.1f, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-4f);
    body.AddForceAtPosition({0, 1}, body.WorldCenterOfMass() + Vec2(1, 0), engine::ForceMode::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0.0f);  // off-centre: counter-clockwise spin
    body.SetCenterOfMass({0.25f, 0});
    EXPECT_EQ(body.CenterOfMass(), Vec2(0.25f, 0));
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f);
}

}  // namespace
}  // namespace physics_test
