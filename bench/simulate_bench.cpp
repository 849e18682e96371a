// A whole headless level run as `cardboard-rover simulate` plays it: start-up, the scene loader, the level
// laid out, the parts dropped from the tray, the launch and the run to the finish, in fixed 1/60 s frames.
// "real_time_multiple" is the run's simulated seconds (from the launch to the finish) per wall-clock second
// of the whole thing, start-up included, so it understates the speed of the run alone.
#include <chrono>
#include <filesystem>
#include <variant>

#include <benchmark/benchmark.h>

#include "engine/content/content_reader.h"
#include "game/scene/simulation.h"

namespace {

void BM_SimulateLevelRun(benchmark::State& state) {
    const std::filesystem::path content = std::filesystem::path(CR_SOURCE_DIR) / "content";
    engine::ContentFile file = engine::ContentFile::Load(content / "solutions" / "level-03.json");
    game::SimulationRequest request;
    request.contentFolder = content;
    request.solution = game::ReadSolution(file);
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

}  // namespace

BENCHMARK_MAIN();
