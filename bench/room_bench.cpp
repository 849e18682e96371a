// One frame of the game scene as a player sees it at start: the lit room wearing the selected skin, level 1's
// track with its coins and tapes, the props, the finish and the wave pass, drawn offscreen at 1080 x 1920 by
// whatever GL this machine has (Mesa's llvmpipe without a GPU). The scene is the real one, started the way the
// game starts (the start-up modules, then the scene loader), in a fresh data folder. "prepare_ms" is the
// renderer's CPU time outside GL; "frame_cpu_ms" the whole frame's time outside GL submission (game call-ins,
// tweens, physics and the renderer's preparation). Pass --png=FILE to write the frame.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/platform/window_backend.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "game/core/initialiser_content.h"
#include "game/scene/game_scene.h"

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
std::string pngFile;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_GameSceneFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "cardboard-rover-room-bench";
    std::filesystem::remove_all(data);
    engine::Context context;
    context.log.SetEchoToStderr(false);
    context.paths.contentFolder = std::filesystem::path(CR_SOURCE_DIR) / "content";
    context.paths.dataFolder = data;
    context.preferences.Open(data);
    engine::BackendOptions options;
    options.width = 16;
    options.height = 16;
    engine::WindowBackend window(options);
    if (!window.Open(context.screen)) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    context.screen.SetSize(WIDTH, HEIGHT);
    if (!game::RegisterScenes(context.paths.contentFolder).empty()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    {
        engine::Renderer renderer;
        auto target = std::make_shared<engine::RenderTarget>(WIDTH, HEIGHT);
        renderer.SetOutputTarget(target);
        context.loop.SetRenderer(&renderer);
        context.scenes.LoadNow(game::FIRST_SCENE_NAME);
        auto frame = [&] {
            context.loop.RunFrame(1.0f / 60.0f);
            glFinish();  // count the picture, not just its submission
        };
        // Start-up, the loader's fade into the game scene, uploads and programs.
        for (int i = 0; i < 240; ++i) frame();

        double prepare = 0.0, cpuOutsideGl = 0.0;
        int drawCalls = 0;
        const std::uint64_t allocationsBefore = bench_support::AllocationCount();
        for (auto _ : state) {
            const double start = Seconds();
            context.loop.RunFrame(1.0f / 60.0f);
            const engine::Renderer::Stats& stats = renderer.LastFrame();
            // The frame's time less the renderer's GL submission (its time beyond the preparation).
            cpuOutsideGl += Seconds() - start - (stats.frameSeconds - stats.prepareSeconds);
            glFinish();
            prepare += renderer.LastFrame().prepareSeconds;
            drawCalls = renderer.LastFrame().drawCalls;
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["allocs_per_iter"] =
            static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / iterations;
        state.counters["prepare_ms"] = 1000.0 * prepare / iterations;
        state.counters["frame_cpu_ms"] = 1000.0 * cpuOutsideGl / iterations;
        state.counters["draw_calls"] = drawCalls;
        if (!pngFile.empty()) {
            engine::Image image;
            if (renderer.ReadPixels(target, image)) image.WritePng(pngFile, true);
        }
        context.loop.SetRenderer(nullptr);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png=", 6) == 0) pngFile = argv[i] + 6;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
