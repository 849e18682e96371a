// The tween scheduler: one per-frame tick over many running cases, and what starting a case costs.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween.h"
#include "game/core/tween_transform.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Long enough that no case completes while the benchmark runs.
constexpr float NEVER = 1.0e9f;

game::Tween& MakeScheduler(int updateSlots) {
    engine::Object* object = engine::Object::Create("Initialiser");
    game::Tween& tween = object->AddComponent<game::Tween>();
    tween.Init(updateSlots, 30, 0, false);
    return tween;
}

// One frame of the engine with `range(0)` float cases in the per-frame list; the tick dominates it.
void BM_TickFloatCases(benchmark::State& state) {
    const auto cases = static_cast<int>(state.range(0));
    engine::Context context;
    MakeScheduler(cases);
    std::vector<float> values(static_cast<std::size_t>(cases));
    for (float& value : values) {
        game::Tween::DoFloat(0.0f, 1.0f, NEVER, [slot = &value](float v) { *slot = v; });
    }
    context.loop.RunFrame(FRAME);  // warm up: first-frame call-ins, tick lists

    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        context.loop.RunFrame(FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    const auto allocations = static_cast<double>(bench_support::AllocationCount() - allocationsBefore);
    state.counters["allocs_per_iter"] = allocations / static_cast<double>(state.iterations());
    state.counters["per_case"] =
        benchmark::Counter(static_cast<double>(cases),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickFloatCases)->Arg(10000);

// Starting one case once the scheduler is warm; the killed cases are cleared by a frame now and then,
// outside the timing. Allocations are counted around the start alone.
template <typename Start>
void MeasureStarts(benchmark::State& state, Start start) {
    engine::Context context;
    MakeScheduler(2000);
    context.loop.RunFrame(FRAME);
    std::uint64_t allocations = 0;
    int sinceFrame = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_support::AllocationCount();
        auto tween = start();
        allocations += bench_support::AllocationCount() - before;
        tween->Kill();
        if (++sinceFrame == 1000) {
            state.PauseTiming();
            context.loop.RunFrame(FRAME);
            sinceFrame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_StartFloatCase(benchmark::State& state) {
    float value = 0.0f;
    MeasureStarts(state,
                  [&] { return game::Tween::DoFloat(0.0f, 1.0f, 0.5f, [&value](float v) { value = v; }); });
}
BENCHMARK(BM_StartFloatCase);

void BM_StartMoveWithEasingAndCallback(benchmark::State& state) {
    int completions = 0;
    engine::Transform* target = nullptr;
    MeasureStarts(state, [&] {
        if (!target) target = &engine::Object::Create("Box")->GetTransform();
        return game::DOMove(*target, {1.0f, 2.0f, 0.0f}, 0.5f)
            ->SetEasing(game::Ease::Type::CubicOut)
            ->OnComplete([&completions] { ++completions; });
    });
}
BENCHMARK(BM_StartMoveWithEasingAndCallback);

}  // namespace

BENCHMARK_MAIN();
