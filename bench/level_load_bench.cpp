// Loading the next level in one game once its pools are warm, as pressing PLAY does
// (GameController::LoadLevel: everything handed back to the pools, the rover reset, the level's body, tray,
// tracks, coins, tapes, props and finish drawn and placed). Each iteration loads the next of the 40 levels in
// play order, after every level has been loaded twice, so each pool holds as many copies as the largest level
// asks for. The iteration's time is the load and the frame after it (the first physics step takes the moved
// bodies); "load_*_ms" are the load alone: of each level's median load, the least, the median and the most
// over the levels, with the slowest level's number; and "allocs_per_load" the heap allocations of a load.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "game/flow/game_controller.h"
#include "game/scene/headless_game.h"

namespace {

void BM_LevelLoad(benchmark::State& state) {
    game::HeadlessGame game(std::filesystem::path(CR_SOURCE_DIR) / "content", 1, 0);
    if (!game.Problems().empty()) {
        state.SkipWithError(game.Problems().front().c_str());
        return;
    }
    const int levels = game::GameController::GetLevelDatabase()->LevelsAmount();
    int next = 0;
    const auto load = [&] {
        game::GameController::SetCurrentLevelNumber(next++ % levels + 1);
        game::GameController::LoadLevel();
    };
    for (int warm = 0; warm < 2 * levels; ++warm) {
        load();
        game.Frames(1);
    }

    std::vector<std::vector<double>> seconds(static_cast<std::size_t>(levels));
    for (auto& loads : seconds) loads.reserve(state.max_iterations / static_cast<std::size_t>(levels) + 1);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::size_t level = static_cast<std::size_t>(next % levels);
        const std::uint64_t before = bench_support::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        load();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += bench_support::AllocationCount() - before;
        seconds[level].push_back(took);
        game.Frames(1);
    }
    // Each level's median load, so one load slowed by the machine does not make its level the slowest.
    std::vector<double> medians(seconds.size(), 0.0);
    for (std::size_t level = 0; level < seconds.size(); ++level) {
        std::vector<double>& loads = seconds[level];
        if (loads.empty()) return;
        const auto middle = loads.begin() + static_cast<std::ptrdiff_t>(loads.size() / 2);
        std::nth_element(loads.begin(), middle, loads.end());
        medians[level] = *middle;
    }
    const auto slowest = std::max_element(medians.begin(), medians.end());
    std::vector<double> sorted = medians;
    std::sort(sorted.begin(), sorted.end());
    state.counters["load_min_ms"] = 1000.0 * sorted.front();
    state.counters["load_median_ms"] = 1000.0 * sorted[sorted.size() / 2];
    state.counters["load_max_ms"] = 1000.0 * sorted.back();
    state.counters["slowest_level"] = static_cast<double>(slowest - medians.begin() + 1);
    state.counters["allocs_per_load"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// Ten loads of each of the 40 levels.
BENCHMARK(BM_LevelLoad)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
