/*
 * Sets up the scene that render tests share and reads back what was drawn. SetUp opens the window
 * first, then joins target, renderer and frame loop, and adds the camera. Tests add quads, call
 * Frame to draw and copy the target into the image, and then sample it with At or AtWorld, which
 * see the picture of the latest Frame.
 */
#include "tests/engine/render/render_test_scene.h"

#include <cstdlib>

namespace engine::testing {

BackendOptions TestWindowOptions() {
    // The last argument 0 leaves a value that is already set alone. SDL reads the variable when
    // its video part starts, so this has to come before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BackendOptions options;
    options.width = 16;
    options.height = 16;
    options.title = "render test";
    return options;
}

bool OpenTestWindow(WindowBackend& window, Screen& screen) {
    LogCapture quiet;  // the window's info line, or why it could not open, stays out of the test's output
    return window.Open(screen);
}

void RenderTestScene::SetUp() {
    // GTEST_SKIP returns from SetUp and the test body does not run, so the null camera is never
    // used.
    if (!OpenTestWindow(window, context.screen)) GTEST_SKIP() << "no OpenGL 3.3 context";
    context.screen.SetSize(SIZE, SIZE);
    target = std::make_shared<RenderTarget>(SIZE, SIZE);
    renderer.SetOutputTarget(target);
    context.loop.SetRenderer(&renderer);
    Object* object = Object::Create("Camera");
    object->GetTransform().SetPosition({0, 0, -10});
    camera = &object->AddComponent<Camera>();
    camera->SetBackgroundColor(BACKGROUND);
}

MeshRenderer& RenderTestScene::AddQuad(const Vec3& position, float size, std::shared_ptr<Material> material) {
    Object* object = Object::Create("Quad");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale({size, size, size});
    object->AddComponent<MeshFilter>().SetMesh(primitives::Quad());
    auto& meshRenderer = object->AddComponent<MeshRenderer>();
    meshRenderer.SetMaterial(std::move(material));
    return meshRenderer;
}

std::shared_ptr<Material> Unlit(const Color& color) {
    auto material = std::make_shared<Material>(shaders::Unlit());
    material->SetColor(properties::COLOR, color);
    return material;
}

const Image& RenderTestScene::Frame() {
    context.loop.RunFrame(1.0f / 60.0f);
    // The same image is overwritten each time, so a reference kept from an earlier Frame shows the
    // newer picture.
    EXPECT_TRUE(renderer.ReadPixels(target, image));
    return image;
}

Color RenderTestScene::At(float x, float y) const {
    // Maps 0 to the first pixel and 1 to the last, cutting fractions: 0.5 of 64 pixels is pixel
    // 31. The point must lie within the picture.
    return image.GetPixel(static_cast<int>(x * (image.Width() - 1)),
                          static_cast<int>(y * (image.Height() - 1)));
}

Color RenderTestScene::AtWorld(const Vec3& world) const {
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    return At(viewport.x, viewport.y);
}

void ExpectColorNear(const Color& actual, const Color& expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

}  // namespace engine::testing
