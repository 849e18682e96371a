// The start-up's phases in-process, headless (no GL: texture uploads and shader builds are not in these):
// - BM_ReadContent: every content file read and checked, and the scenes registered (what the binary does
//   before it opens a window), for the null output of a headless start, so the sound effects are silent
//   clips. Each iteration reads a copy of the content in a folder other than the last one's, so the level
//   content is read afresh every time, not taken from the kept load (game/level/level_content.h). No texture
//   is drawn here: every picture made by code is drawn when it is first shown, and the music is not made
//   (audio_bench has both synthesis costs).
// - BM_StartUpToBuildPhase: a whole headless start, from a fresh context to the level's build phase under
//   the main menu (content, the start-up modules, the scene loader's fade, the game scene, the level laid
//   out, the tray flown in), in a process that has started a game already: the level content is the kept
//   load's, as for every explore sample and whole-game test after the first. A headless start synthesises no
//   sound, makes no music and draws no texture at all.
// - BM_DrawWallTile: one wall skin's texture drawn by code, for each pattern; a drawn start draws the
//   selected skin's when its first frame shows the walls, the store a tile's when its page first shows.
// - BM_DrawFloor, BM_DrawCardboard: the other two pictures a drawn start draws for its first game frame.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/context.h"
#include "game/core/startup/initialiser_content.h"
#include "game/look/cardboard.h"
#include "game/look/room.h"
#include "game/look/wall_materials.h"
#include "game/scene/game_scene.h"
#include "game/scene/headless_game.h"

namespace {

const std::filesystem::path CONTENT = std::filesystem::path(CR_SOURCE_DIR) / "content";

/// Two copies of the content, removed with it.
struct ContentCopies {
    ContentCopies() {
        std::filesystem::remove_all(root);
        for (const std::filesystem::path& folder : folders) {
            std::filesystem::create_directories(folder);
            std::filesystem::copy(CONTENT, folder, std::filesystem::copy_options::recursive);
        }
    }
    ~ContentCopies() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("cardboard-rover-startup-bench-" + std::to_string(::getpid()));
    const std::filesystem::path folders[2] = {root / "a", root / "b"};
};

void BM_ReadContent(benchmark::State& state) {
    const ContentCopies copies;
    const auto& folders = copies.folders;
    int next = 0;
    for (auto _ : state) {
        engine::Context context;
        context.log.SetEchoToStderr(false);
        if (!game::RegisterScenes(folders[next]).empty()) {
            state.SkipWithError("the shipped content does not load");
            return;
        }
        next = 1 - next;
    }
}
BENCHMARK(BM_ReadContent)->Unit(benchmark::kMillisecond);

void BM_StartUpToBuildPhase(benchmark::State& state) {
    game::HeadlessGame{CONTENT, 1, 0};  // the process's clips synthesised, as the file comment says
    for (auto _ : state) {
        game::HeadlessGame game(CONTENT, 1, 0);
        if (!game.Problems().empty()) {
            state.SkipWithError(game.Problems().front().c_str());
            return;
        }
    }
}
BENCHMARK(BM_StartUpToBuildPhase)->Unit(benchmark::kMillisecond);

void BM_DrawWallTile(benchmark::State& state) {
    const std::string pattern(game::WALL_PATTERNS[state.range(0)]);
    const game::WallMaterial wall{engine::Color(0.9f, 0.8f, 0.6f), pattern, engine::Color(0.6f, 0.4f, 0.3f)};
    state.SetLabel(wall.pattern);
    for (auto _ : state) benchmark::DoNotOptimize(game::look::DrawWallTile(wall));
}
BENCHMARK(BM_DrawWallTile)->DenseRange(0, std::size(game::WALL_PATTERNS) - 1)->Unit(benchmark::kMillisecond);

void BM_DrawFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::look::DrawFloor());
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond);

void BM_DrawCardboard(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::look::DrawCardboard());
}
BENCHMARK(BM_DrawCardboard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
