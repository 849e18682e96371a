// Camera conversions: the game picks parts with rays, places buttons at viewport points and sends waves
// from screen points, so they must agree with each other and with the picture.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The camera stands away from the origin and is turned about two axes, so a conversion that leaves
// out the position or the rotation fails.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        context.screen.SetSize(1080, 1920);
        Object* object = Object::Create("Camera");
        object->GetTransform().SetPosition({3, 12, -20});
        object->GetTransform().SetEulerAngles({25, -10, 0});
        camera = &object->AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
    }

    Context context;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenViewportAndWorldPointsRoundTrip) {
    const Vec3 screenPoints[] = {
        {540, 960, 10}, {0, 0, 1}, {1080, 1920, 50}, {100, 1700, 0.5f}, {900, 30, 300}};
    for (const Vec3& screen : screenPoints) {
        // Rounding error grows with distance, so the tolerance does too: 0.03 at depth 300, but no
        // less than 0.0001 for points nearer than 1.
        const float depthTolerance = 1e-4f * std::max(1.0f, screen.z);
        const Vec3 world = camera->ScreenToWorldPoint(screen);
        // Hundredths of a pixel: what single precision gives for a camera 20 units from the origin.
        const Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 0.02f);
        EXPECT_NEAR(back.y, screen.y, 0.02f);
        EXPECT_NEAR(back.z, screen.z, depthTolerance);
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        // The 0.02 pixels allowed above, divided by a width of 1080, come to about 2e-5.
        EXPECT_NEAR(viewport.x, screen.x / 1080.0f, 2e-5f);
        EXPECT_NEAR(viewport.y, screen.y / 1920.0f, 2e-5f);
        ExpectVecNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f * std::max(1.0f, screen.z));
    }
}

TEST_F(CameraTest, ViewportPointsAgreeWithTheProjectionThePictureIsDrawnWith) {
    const Mat4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    const Vec3 worldPoints[] = {{0, 0, 0}, {5, 8, 3}, {-4, 15, 30}, {10, -2, 60}};
    for (const Vec3& world : worldPoints) {
        // Projects by hand what the camera should do itself: dividing by w gives -1 to 1 across
        // the picture, and 0.5 + 0.5 * v moves that to 0 to 1. A w of zero or less would mean a
        // point level with or behind the camera, where the division makes no sense.
        const Vec4 clip = viewProjection * Vec4(world, 1.0f);
        ASSERT_GT(clip.w, 0.0f);
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(viewport.x, 0.5f + 0.5f * clip.x / clip.w, 1e-4f);
        EXPECT_NEAR(viewport.y, 0.5f + 0.5f * clip.y / clip.w, 1e-4f);
        // z is the distance along the camera's forward axis.
        EXPECT_NEAR(viewport.z,
                    glm::dot(world - camera->GetTransform().Position(), camera->GetTransform().Forward()),
                    1e-3f);
    }
}

TEST_F(CameraTest, TheFieldOfViewIsVerticalAndTheAspectComesFromTheTarget) {
    Transform& transform = camera->GetTransform();
    transform.SetPosition({0, 0, -10});
    // The w component comes first, so this is no rotation, and the camera looks along +z at the
    // origin, 10 units away.
    transform.SetRotation(Quat(1, 0, 0, 0));
    // Half of the 60 degree view is 30, so at distance 10 the picture reaches 10 * tan(30°), about
    // 5.77, above its centre. Times 1080 / 1920 that is about 3.25 to the side.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    ExpectVecNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10.0f}, 1e-5f);
    ExpectVecNear(camera->WorldToViewportPoint({0, halfHeight, 0}), {0.5f, 1.0f, 10.0f}, 1e-5f);
    ExpectVecNear(camera->WorldToViewportPoint({halfHeight * 1080.0f / 1920.0f, 0, 0}), {1.0f, 0.5f, 10.0f},
                  1e-5f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);

    // With a target texture the pixel size and the aspect come from it and no longer from the
    // screen: 200 / 100 = 2, so the top right corner is at pixel (200, 100).
    camera->SetTargetTexture(std::make_shared<RenderTarget>(200, 100));
    EXPECT_EQ(camera->PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    ExpectVecNear(camera->WorldToScreenPoint({halfHeight * 2.0f, halfHeight, 0}), {200, 100, 10}, 1e-3f);

    camera->SetFieldOfView(80.0f);  // the rover's zoom widens the view
    // At 80 degrees the half height is 10 * tan(40°), about 8.39, so the old top edge moves to
    // about 0.5 + 0.5 * 5.77 / 8.39 = 0.84.
    EXPECT_LT(camera->WorldToViewportPoint({0, halfHeight, 0}).y, 1.0f);
    // Values past the limit are clamped; at 180 degrees the tangent of the half angle would have
    // no finite value.
    camera->SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 179.0f);
}

TEST_F(CameraTest, AScreenRayStartsOnTheNearPlaneAndRunsThroughThePointsUnderThatPixel) {
    const Vec3 screen(800, 400, 0);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);
    for (float depth : {1.0f, 25.0f, 400.0f}) {
        const Vec3 under = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        const Vec3 toPoint = under - ray.origin;
        // The direction has length 1, so the length of this cross product is the point's distance
        // from the ray's line. It is also zero for points behind the origin, which the dot product
        // below rules out.
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f * depth) << depth;
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
    }
}

}  // namespace
}  // namespace engine
