// Headless level runs as `cardboard-rover simulate` plays them, in fixed 1/60 s frames.
// - BM_SimulateLevelRun: start-up, the scene loader, the level laid out, the parts dropped from the tray, the
//   launch and the run to the finish. "real_time_multiple" is the run's simulated seconds (launch to finish)
//   per wall-clock second of the whole thing, start-up included, so it understates the run alone. It is the
//   start of a game in a process that has started one already, as every explore sample and whole-game test
//   after the first: the level content comes from the kept load (game/level/level_content.h) and the process's
//   libraries are loaded. A process's own start is scripts/bench-simulate's.
// - BM_RunFrame: one frame of level 1's run once warm (the rover driving, coins spinning and being picked
//   up, the camera following): wall time, "real_time_multiple" and heap allocations per frame. Paying a
//   coin allocates nothing (the coin keeps its pop, the sound takes a pooled source, the burst's disabler
//   reuses an ended routine's frame). A fresh profile's first coin adds one preferences entry (a key is
//   stored the first time it is written); in level 1 that coin falls in the warm-up frames.
// - BM_RunFrameWithGhost: the same frame of level 1's second run, which records itself while the ghost of the
//   first (kept at its finish) plays beside it.
#include <chrono>
#include <filesystem>
#include <variant>

#include <benchmark/benchmark.h>

#include "engine/content/content_reader.h"
#include "bench/allocation_counter.h"
#include "game/flow/game_controller.h"
#include "game/flow/ghost_behavior.h"
#include "game/flow/level_controller.h"
#include "game/scene/headless_game.h"
#include "game/scene/simulation.h"

namespace {

const std::filesystem::path CONTENT = std::filesystem::path(CR_SOURCE_DIR) / "content";

game::Solution RecordedSolution(const char* file) {
    engine::ContentFile content = engine::ContentFile::Load(CONTENT / "solutions" / file);
    return game::ReadSolution(content);
}

void BM_SimulateLevelRun(benchmark::State& state) {
    game::SimulationRequest request;
    request.contentFolder = CONTENT;
    request.solution = RecordedSolution("level-03.json");
    request.level = request.solution.level;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = game::Simulate(request);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto* outcome = std::get_if<game::SimulationOutcome>(&result);
        if (!outcome) {
            state.SkipWithError("the level's solution did not run");
            return;
        }
        simulated += outcome->time;
    }
    state.counters["real_time_multiple"] = simulated / wall;
}
BENCHMARK(BM_SimulateLevelRun)->Unit(benchmark::kMillisecond);

/// Frames of the run launched just before, 30 to warm (the launch, the first contacts, the camera's blend
/// into its follow) and one measured per iteration: wall time, "real_time_multiple" and heap allocations
/// per frame.
void MeasureRunFrames(benchmark::State& state, game::HeadlessGame& game) {
    game.Frames(30);
    // The run takes about 4 s; a fresh launch keeps every measured frame inside one.
    int framesInRun = 30;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (++framesInRun > 200) {
            state.SkipWithError("measure fewer frames: the run ended");
            return;
        }
        const std::uint64_t before = bench_support::AllocationCount();
        game.Frames(1);
        allocations += bench_support::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["real_time_multiple"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * game::HeadlessGame::FRAME, benchmark::Counter::kIsRate);
}

/// Level 1 assembled by its recorded solution and launched; false (the benchmark skipped) when its build
/// phase does not start.
bool LaunchLevelOne(benchmark::State& state, game::HeadlessGame& game, const game::Solution& solution) {
    if (!game.Problems().empty() || !game::DropParts(solution, game).empty()) {
        state.SkipWithError("level 1's build phase did not start");
        return false;
    }
    // A returning player's profile: the coin balance is already stored, so the first coin's payment
    // changes an entry instead of adding the profile's first one.
    game::GameController::SetCoins(game::GameController::Coins());
    game::LevelController::LaunchVehicle();
    return true;
}

void BM_RunFrame(benchmark::State& state) {
    const game::Solution solution = RecordedSolution("level-01.json");
    game::HeadlessGame game(CONTENT, solution.level, 0);
    if (LaunchLevelOne(state, game, solution)) MeasureRunFrames(state, game);
}
BENCHMARK(BM_RunFrame)->Iterations(160);

void BM_RunFrameWithGhost(benchmark::State& state) {
    const game::Solution solution = RecordedSolution("level-01.json");
    game::HeadlessGame game(CONTENT, solution.level, 0);
    if (!LaunchLevelOne(state, game, solution)) return;
    game.Frames(600);  // to the finish, which keeps the run for its ghost
    game::GhostBehavior* ghost = game::GhostBehavior::Instance();
    if (!ghost || !ghost->store.Best(*game::LevelController::GetLevel())) {
        state.SkipWithError("the first run was not kept");
        return;
    }
    // The same level again, its rover put back as it was launched.
    game::GameController::SetCurrentLevelNumber(solution.level);
    game::GameController::LoadLevel();
    game::LevelController::LaunchVehicle();
    game.Frames(3);  // the next physics step sees the launch
    if (!ghost->Playing()) {
        state.SkipWithError("the ghost does not play");
        return;
    }
    MeasureRunFrames(state, game);
    if (!ghost->Playing()) state.SkipWithError("the ghost ended before the measured frames");
}
BENCHMARK(BM_RunFrameWithGhost)->Iterations(160);

}  // namespace

BENCHMARK_MAIN();
