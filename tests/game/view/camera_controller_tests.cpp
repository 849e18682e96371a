/*
 * Checks the camera that follows a target and zooms through its field of view. Following starts
 * from the camera's present place and blends the offsets into those of the pose, while each
 * physics step moves the camera half of the remaining way. Much of the controller's state is
 * static, so the fixture resets the level before each test. The setuper has to exist before the
 * controller's first frame, which copies the pose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/view/camera_controller.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

constexpr float STEP = 0.02f;  // one frame of this length runs exactly one physics step

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same direction as 0 degrees, read from an angle in [0, 360).
float TurnFromZero(float degrees) {
    // An angle just below zero reads as almost 360: 359.9996 gives 0.0004 here, where a plain
    // comparison with 0 would fail.
    return std::min(degrees, 360.0f - degrees);
}

class CameraControllerTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        context.time.SetFixedDeltaTime(STEP);
        pose.startPosition = {0, 1, -9};
        pose.startRotation = {5, 0, 0};
        pose.targetOffset = {2, 3, -12};
        pose.targetRotationOffset = {10, 0, 0};
        // The single pose given, so the screen's shape has no other to choose.
        engine::Object::Create("Setuper")->AddComponent<CameraAspectSetuper>(
            std::vector<CameraAspectSetuper::AspectRatioSettings>{pose});

        cameraObject = engine::Object::Create("Main Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<CameraController>();
        rover = engine::Object::Create("Rover");
        // Away from the origin, so an offset from the rover cannot be confused with a position in
        // the world.
        rover->GetTransform().SetPosition({3, -1, 0});
        Frame(STEP);  // the controller's first frame copies the pose
        CameraController::ResetLevel();
    }

    engine::Transform& CameraTransform() { return cameraObject->GetTransform(); }

    CameraAspectSetuper::AspectRatioSettings pose;
    engine::Object* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::Object* rover = nullptr;
};

TEST_F(CameraControllerTest, FollowStartsWithoutAJumpAndEasesIntoThePosesOffsets) {
    CameraController::Follow(rover->GetTransform());
    EXPECT_EQ(CameraController::Target(), &rover->GetTransform());
    // The first offset is (0, 1, -9) - (3, -1, 0) = (-3, 2, -9). Added to the rover's position it
    // gives the place where the camera already stands, hence no jump.
    ExpectNear(CameraController::offset, pose.startPosition - engine::Vec3(3, -1, 0));

    Frame(STEP);
    ExpectNear(CameraTransform().Position(), pose.startPosition);
    ExpectNear(CameraTransform().EulerAngles(), pose.startRotation, 1e-3f);

    // With the frame above this makes 25 frames of 0.02 s. The offset is then the mean of (-3, 2,
    // -9) and (2, 3, -12), which is (-0.5, 2.5, -10.5).
    Frames(24, STEP);  // half a second of blend: SineInOut is half-way
    ExpectNear(CameraController::offset,
               (pose.startPosition - engine::Vec3(3, -1, 0) + pose.targetOffset) * 0.5f, 1e-3f);
    Frames(90, STEP);  // the blend is over and the half-way steps have caught up with the still rover
    ExpectNear(CameraController::offset, pose.targetOffset);
    ExpectNear(CameraController::rotationOffset, pose.targetRotationOffset);
    ExpectNear(CameraTransform().Position(), engine::Vec3(3, -1, 0) + pose.targetOffset, 1e-3f);
    ExpectNear(CameraTransform().EulerAngles(), pose.targetRotationOffset, 1e-3f);
}

TEST_F(CameraControllerTest, EachStepGoesHalfWayAndTurnsTheShortWayThrough360WithoutRolling) {
    // From 359 to 1 the short way is +2, so half of it lands on 0; the long way would land on 180.
    // From 2 to 358 it is -4, again landing on 0. The roll of 30 must go at once, not by half.
    CameraTransform().SetEulerAngles({359, 2, 30});
    CameraController::Follow(rover->GetTransform());
    // Set after Follow, which writes the offsets itself and would overwrite these.
    CameraController::rotationOffset = engine::Vec3(1, 358, 0);  // desired: x at 1, y at 358
    CameraController::offset = engine::Vec3(0, 0, -10);
    const engine::Vec3 before = CameraTransform().Position();

    Frame(STEP);  // the step runs before the blend's first tick, so it uses the offsets set above
    const engine::Vec3 angles = CameraTransform().EulerAngles();
    EXPECT_NEAR(TurnFromZero(angles.x), 0.0f, 1e-3f) << angles.x;
    EXPECT_NEAR(TurnFromZero(angles.y), 0.0f, 1e-3f) << angles.y;
    EXPECT_NEAR(TurnFromZero(angles.z), 0.0f, 1e-3f) << angles.z;
    // The goal is the rover plus the offset, (3, -1, -10). Half-way there from (0, 1, -9) is (1.5,
    // 0, -9.5).
    ExpectNear(CameraTransform().Position(), before + 0.5f * (engine::Vec3(3, -1, -10) - before));
}

TEST_F(CameraControllerTest, ResetLevelStopsFollowingAndKeepsTheZoom) {
    CameraController::Follow(rover->GetTransform());
    CameraController::SetOffset(1.1f);
    Frames(10, STEP);
    CameraController::ResetLevel();

    EXPECT_EQ(CameraController::Target(), nullptr);
    ExpectNear(CameraTransform().Position(), pose.startPosition);
    ExpectNear(CameraTransform().EulerAngles(), pose.startRotation, 1e-3f);
    EXPECT_FLOAT_EQ(CameraController::offsetMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 64.0f);
    // Further frames must leave the camera in place, so neither the old target nor its unfinished
    // blend may still move it.
    Frames(5, STEP);
    ExpectNear(CameraTransform().Position(), pose.startPosition);
}

TEST_F(CameraControllerTest, SetOffsetZoomsThroughTheFieldOfView) {
    EXPECT_EQ(CameraController::offsetMultiplier.Get(), 1.0f);
    // The field of view is linear in the zoom, 60 degrees at 1 and 40 more per unit: 60 + 0.1 * 40
    // = 64 for 1.1.
    for (const auto& [zoom, fieldOfView] :
         {std::pair{1.0f, 60.0f}, std::pair{1.5f, 80.0f}, std::pair{1.1f, 64.0f}}) {
        CameraController::SetOffset(zoom);
        EXPECT_FLOAT_EQ(CameraController::offsetMultiplier, zoom);
        EXPECT_FLOAT_EQ(camera->FieldOfView(), fieldOfView);
    }
}

TEST_F(CameraControllerTest, DoOffsetAnimatesTheZoomAloneAndStopsTheOneBefore) {
    CameraController::DoOffset(2.0f, 4 * FRAME);
    Frames(2);
    EXPECT_FLOAT_EQ(CameraController::offsetMultiplier, 1.5f);
    // A copy of the pointer keeps the first tween alive, so the comparison below cannot be upset
    // by a new tween at a reused address.
    const std::shared_ptr<TweenCaseFloat> first = CameraController::offsetCase;

    CameraController::DoOffset(1.0f, FRAME);
    EXPECT_NE(CameraController::offsetCase.Get(), first);
    Frames(3);  // the first would have gone on to 2
    EXPECT_FLOAT_EQ(CameraController::offsetMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
}

}  // namespace
}  // namespace game
