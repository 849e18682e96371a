// One frame of the game scene as a player sees it at start: the lit room wearing the selected skin, level 1's
// track with its coins and tapes, the props, the finish and the wave pass, drawn offscreen at 1080 x 1920 by
// whatever GL this machine has (Mesa's llvmpipe without a GPU). The scene is the real one, started the way the
// game starts (the start-up modules, then the scene loader), in a fresh data folder. "prepare_ms" is the
// renderer's CPU time outside GL; "frame_cpu_ms" the whole frame's time outside GL submission (game call-ins,
// tweens, physics and the renderer's preparation). Pass --png=FILE to write the frame.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/offscreen_frames.h"
#include "engine/core/context.h"
#include "game/core/startup/initialiser_content.h"
#include "game/scene/game_scene.h"

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

void BM_GameSceneFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "cardboard-rover-room-bench";
    std::filesystem::remove_all(data);
    {  // the context saves the store as it shuts down, so it goes before the folder
        engine::Context context;
        context.paths.contentFolder = std::filesystem::path(CR_SOURCE_DIR) / "content";
        context.paths.dataFolder = data;
        context.preferences.Open(data);
        {
            bench_support::OffscreenFrames frames(context, WIDTH, HEIGHT);
            if (!frames.Ok()) {
                state.SkipWithError("no OpenGL 3.3 context");
                return;
            }
            if (!game::RegisterScenes(context.paths.contentFolder).empty()) {
                state.SkipWithError("the shipped content does not load");
                return;
            }
            context.scenes.LoadNow(game::FIRST_SCENE_NAME);
            auto frame = [&] { context.loop.RunFrame(1.0f / 60.0f); };
            // Start-up, the loader's fade into the game scene, uploads and programs.
            for (int i = 0; i < 240; ++i) frame();
            frames.Measure(state, frame);
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDrawingBenchmarks(argc, argv); }
