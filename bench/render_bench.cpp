// One frame of a papercraft scene: 50 lit meshes (boxes and cardboard-textured panels), sprites, a trail and
// a particle system, drawn offscreen at 1080 x 1920 by whatever GL this machine has (Mesa's llvmpipe without
// a GPU): the renderer's features together (room_bench draws the game's own scene with the wave pass).
// "prepare_ms" is the CPU time outside GL (collecting, streaming geometry, sorting). Pass --png=FILE to write
// the benchmark's picture.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/offscreen_frames.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;

// Sets the drawn pixel count (1080 x 1920 = 2,073,600), so timings taken at another size don't
// compare.
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

/// Brown board with darker corrugation ridges.
std::shared_ptr<engine::Texture> CardboardTexture() {
    auto texture = std::make_shared<engine::Texture>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Two texels in every eight are dark, which gives eight ridges across the 64 texels.
            const float ridge = (x % 8 < 2) ? 0.82f : 1.0f;
            // A fixed pattern instead of random noise, so each run draws the same texture. One
            // texel in 17 along a row is darkened, and the pattern shifts from row to row: x = 0,
            // 17, 34, 51 at y = 0, then x = 15, 32, 49 at y = 1.
            const float speck = ((x * 37 + y * 91) % 17 == 0) ? 0.9f : 1.0f;
            // The two factors multiply: a speck on a ridge gets 0.82 * 0.9 = 0.738, so its red is
            // about 0.58 instead of 0.78.
            texture->SetPixel(x, y, Color(0.78f * ridge * speck, 0.6f * ridge * speck, 0.4f * ridge * speck));
        }
    }
    texture->SetFilter(engine::FilterMode::Trilinear);
    return texture;
}

// The mesh and material come by value and are moved on into the components, so a caller can pass
// the same pointer again and again, as BuildScene does with its box, quad and cardboard.
Object* AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh,
                std::shared_ptr<engine::Material> material, const Vec3& position, const Vec3& scale,
                const Vec3& euler) {
    Object* object = Object::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(scale);
    object->GetTransform().SetEulerAngles(euler);
    object->AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

// Ground, 40 props and 9 panels make the 50 meshes. Changing a loop count changes the work per
// frame, and with it what earlier results can be compared to.
void BuildScene() {
    Object* cameraObject = Object::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 5, -18});
    cameraObject->GetTransform().SetEulerAngles({12, 0, 0});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetBackgroundColor(Color::FromBytes(214, 190, 150));

    const auto box = engine::primitives::Box();
    const auto quad = engine::primitives::Quad();
    // One material shared by the ground and all the panels, so a change to it shows on both.
    auto cardboard = std::make_shared<engine::Material>(engine::shaders::Lit());
    cardboard->SetTexture(engine::properties::MAIN_TEX, CardboardTexture());
    cardboard->SetVector(engine::properties::MAIN_TEX_ST, {4, 1, 0, 0});
    AddMesh("Ground", box, cardboard, {0, -1, 6}, {30, 1, 14}, {0, 0, 0});

    const Color palette[] = {Color::FromBytes(222, 96, 72), Color::FromBytes(92, 160, 210),
                             Color::FromBytes(240, 200, 90), Color::FromBytes(120, 190, 120),
                             Color::FromBytes(235, 235, 225)};
    for (int i = 0; i < 40; ++i) {
        // Each prop gets its own material although there are only five colours, so the props bring
        // 40 materials, not five.
        auto paper = std::make_shared<engine::Material>(engine::shaders::Lit());
        paper->SetColor(engine::properties::COLOR, palette[i % 5]);
        paper->SetFloat(engine::properties::FLAT, 1.0f);
        // Nine columns from x = -12 to 12, and rows going back from z = 1. Prop 39 lands in column
        // 3 of row 4, at x = -3, z = 13; that last row holds only four props.
        const float x = -12.0f + 3.0f * static_cast<float>(i % 9);
        const float z = 1.0f + 3.0f * static_cast<float>(i / 9);
        const float size = 0.8f + 0.15f * static_cast<float>(i % 4);
        AddMesh("Prop", box, paper, {x, size * 0.5f - 0.5f, z}, {size, size * (1.0f + 0.3f * (i % 3)), size},
                {0, 17.0f * static_cast<float>(i), 0});
    }
    for (int i = 0; i < 9; ++i) {
        AddMesh("Panel", quad, cardboard, {-10.0f + 2.5f * static_cast<float>(i), 3.5f, 14}, {2.2f, 3, 1},
                {0, 0, 0});
    }
    for (int i = 0; i < 6; ++i) {
        Object* coin = Object::Create("Coin");
        coin->GetTransform().SetPosition({-5.0f + 2.0f * static_cast<float>(i), 2.5f, 2});
        auto& sprite = coin->AddComponent<engine::SpriteRenderer>();
        sprite.SetColor(Color::FromBytes(250, 205, 60));
        sprite.SetSize({0.8f, 0.8f});
    }
    Object* rover = Object::Create("Rover");
    rover->GetTransform().SetPosition({-6, 1.5f, 0});
    auto& trail = rover->AddComponent<engine::TrailRenderer>();
    trail.SetTime(0.6f);
    trail.SetWidthMultiplier(0.4f);
    trail.SetColorGradient(engine::Gradient::Blend(Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0)));
    engine::ParticleSystem::Settings sparks;
    sparks.startSpeed = {1.0f, 3.0f};
    sparks.startSize = {0.1f, 0.25f};
    sparks.startLifetime = {0.5f, 1.0f};
    sparks.rateOverTime = 120.0f;
    // Above what the rate can keep alive: 120 sparks a second living at most 1 second is about 120
    // at once, so the cap does not cut the effect short.
    sparks.maxParticles = 200;
    sparks.gravity = {0, -6, 0};
    sparks.shapeAngle = 40.0f;
    sparks.startColor = Color::FromBytes(255, 170, 40);
    sparks.startColorAlt = Color::FromBytes(255, 240, 120);
    sparks.colorOverLifetime = engine::Gradient::Blend(Color::White(), Color(1, 1, 1, 0));
    rover->AddComponent<engine::ParticleSystem>(sparks);
}

void BM_RenderFrame(benchmark::State& state) {
    engine::Context context;
    // Declared after the context, so it is destroyed first, while the context it was given still
    // exists.
    bench_support::OffscreenFrames frames(context, WIDTH, HEIGHT);
    if (!frames.Ok()) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    BuildScene();
    // Looked up once by the name BuildScene gives it, which keeps the search out of the measured
    // frames; the two names must stay the same.
    Object* rover = context.world.Find("Rover");
    float x = -6.0f;
    auto frame = [&] {
        // Moves 0.1 a frame, so a sweep from -6 to 6 takes about 120 frames before the rover jumps
        // back. The test comes before the step, so x can pass 6 by up to one step.
        x = x > 6.0f ? -6.0f : x + 0.1f;
        rover->GetTransform().SetPosition({x, 1.5f, 0});
        context.loop.RunFrame(1.0f / 60.0f);
    };
    // Warm: uploads, programs, and two seconds for the sparks (and so the streamed buffers) to peak.
    for (int i = 0; i < 120; ++i) frame();
    frames.Measure(state, frame);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Used in place of BENCHMARK_MAIN, which would reject --png=FILE as an unrecognised argument.
int main(int argc, char** argv) { return bench_support::RunDrawingBenchmarks(argc, argv); }
