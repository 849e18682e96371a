#pragma once
/// A small offscreen scene for render tests: a fresh engine context, a hidden window for its GL context
/// (SDL's offscreen driver unless the caller chose one), a renderer, and a camera at (0, 0, -10) looking
/// along +z into a SIZE x SIZE target, with helpers to add quads and read pixels. Without a GL 3.3 context
/// the test is skipped.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/window_backend.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine::testing {

/// Opens a hidden window with a GL 3.3 context for `screen`; false (the reason goes to a log capture) when
/// none can be had.
bool OpenTestWindow(WindowBackend& window, Screen& screen);

/// A window backend for tests: tiny, on SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.
BackendOptions TestWindowOptions();

class RenderTestScene : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;
    static constexpr Color BACKGROUND{0.1f, 0.2f, 0.3f, 1.0f};

    RenderTestScene() : window(TestWindowOptions()) {}
    void SetUp() override;

    /// A quad of `size` world units at `position` facing the camera, drawn by a mesh renderer.
    MeshRenderer& AddQuad(const Vec3& position, float size, std::shared_ptr<Material> material);

    /// Runs one engine frame (which renders) and reads the target back.
    const Image& Frame();
    /// The pixel at the given fraction of the target's width and height.
    Color At(float x, float y) const;
    /// The pixel where the camera sees the world point.
    Color AtWorld(const Vec3& world) const;

    // Destroyed in reverse: the renderer goes while the window's GL context is still current.
    Context context;
    WindowBackend window;
    Renderer renderer;
    Camera* camera = nullptr;
    std::shared_ptr<RenderTarget> target;
    Image image;
};

/// A flat unlit material of one colour.
std::shared_ptr<Material> Unlit(const Color& color);

/// Channels equal within one step of 8 bits.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1.5f / 255.0f);

}  // namespace engine::testing
