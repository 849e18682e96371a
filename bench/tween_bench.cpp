// The tween scheduler: one tick over many running float cases next to tweeny and to a plain loop doing the
// same arithmetic, and what starting a case costs. scripts/bench-tween counts instructions per tween-step
// of the three ticks under callgrind; it finds them by the names of the Tick* functions below.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween/ease.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/transform.h"

namespace {

constexpr int TWEENS = 10000;
// tweeny counts time in whole units, so every length and step is a whole number of milliseconds.
constexpr int STEP_MS = 16;
constexpr float STEP_SECONDS = static_cast<float>(STEP_MS) / 1000.0f;

// The same 10,000 tweens for every contender: lengths spread over 1000..2000 s, so none completes while
// it is measured, and start values spread so no two compute the same thing.
struct FloatTween {
    int lengthMs;
    float start;
    float end;
};

std::vector<FloatTween> MakeFloatTweens() {
    std::vector<FloatTween> tweens;
    tweens.reserve(TWEENS);
    for (int i = 0; i < TWEENS; ++i) {
        const auto start = static_cast<float>(i % 100);
        tweens.push_back({1'000'000 + (i * 7919) % 1'000'000, start, start + 50.0f});
    }
    return tweens;
}

float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000.0f;
}

// The curves compared, each known by our number and by tweeny's easing object.
struct Linear {
    static constexpr game::Ease::Type OURS = game::Ease::Type::Linear;
    static constexpr auto TWEENY = tweeny::easing::linear;
    static float Apply(float p) { return p; }
};
struct QuadOut {
    static constexpr game::Ease::Type OURS = game::Ease::Type::QuadOut;
    static constexpr auto TWEENY = tweeny::easing::quadraticOut;
    static float Apply(float p) { return -(p * (p - 2.0f)); }
};

void ReportPerStep(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_tick"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["per_step"] = benchmark::Counter(
        TWEENS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

game::Tween& MakeScheduler(int updateSlots) {
    engine::Object* object = engine::Object::Create("Initialiser");
    game::Tween& tween = object->AddComponent<game::Tween>();
    tween.Init(updateSlots, 30, 0, false);
    return tween;
}

// Each Tick* ends by using what it wrote: that keeps its work, and keeps the call from becoming a jump that
// callgrind would not see return.
[[gnu::noinline]] void TickOurs(engine::FrameLoop& loop, std::vector<float>& values) {
    loop.RunFrame(STEP_SECONDS);
    benchmark::DoNotOptimize(values.data());
}

// One engine frame whose per-frame list holds the 10,000 float cases; the list's tick is nearly all of it.
template <typename Curve>
void BM_TickOurs(benchmark::State& state) {
    engine::Context context;
    MakeScheduler(TWEENS);
    std::vector<float> values(TWEENS);
    const std::vector<FloatTween> tweens = MakeFloatTweens();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        game::Tween::DoFloat(tweens[i].start, tweens[i].end, Seconds(tweens[i].lengthMs),
                             [slot = &values[i]](float v) { *slot = v; })
            ->SetEasing(Curve::OURS);
    }
    context.loop.RunFrame(STEP_SECONDS);  // warm up: first-frame call-ins

    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        TickOurs(context.loop, values);
    }
    ReportPerStep(state, bench_support::AllocationCount() - allocationsBefore);
}
BENCHMARK_TEMPLATE(BM_TickOurs, Linear);
BENCHMARK_TEMPLATE(BM_TickOurs, QuadOut);

using TweenyFloat = tweeny::tween<float>;

[[gnu::noinline]] void TickTweeny(std::vector<TweenyFloat>& tweens, std::vector<float>& values) {
    for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(STEP_MS);
    benchmark::DoNotOptimize(values.data());
}

template <typename Curve>
void BM_TickTweeny(benchmark::State& state) {
    std::vector<float> values(TWEENS);
    std::vector<TweenyFloat> tweens;
    tweens.reserve(TWEENS);
    for (const FloatTween& tween : MakeFloatTweens()) {
        tweens.push_back(tweeny::from(tween.start).to(tween.end).during(tween.lengthMs).via(Curve::TWEENY));
    }
    TickTweeny(tweens, values);

    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        TickTweeny(tweens, values);
    }
    ReportPerStep(state, bench_support::AllocationCount() - allocationsBefore);
}
BENCHMARK_TEMPLATE(BM_TickTweeny, Linear);
BENCHMARK_TEMPLATE(BM_TickTweeny, QuadOut);

// The floor: the progress and eased value of each tween as flat arrays, the curve known at compile time.
struct PlainTweens {
    std::vector<float> lengths;
    std::vector<float> progress;
    std::vector<float> starts;
    std::vector<float> ends;
    std::vector<float> values;
};

template <typename Curve>
[[gnu::noinline]] void TickPlain(PlainTweens& tweens) {
    for (std::size_t i = 0; i < tweens.values.size(); ++i) {
        const float p = std::min(tweens.progress[i] + STEP_SECONDS / tweens.lengths[i], 1.0f);
        tweens.progress[i] = p;
        tweens.values[i] = tweens.starts[i] + (tweens.ends[i] - tweens.starts[i]) * Curve::Apply(p);
    }
    benchmark::DoNotOptimize(tweens.values.data());
}

template <typename Curve>
void BM_TickPlain(benchmark::State& state) {
    PlainTweens plain;
    for (const FloatTween& tween : MakeFloatTweens()) {
        plain.lengths.push_back(Seconds(tween.lengthMs));
        plain.progress.push_back(0.0f);
        plain.starts.push_back(tween.start);
        plain.ends.push_back(tween.end);
        plain.values.push_back(tween.start);
    }
    TickPlain<Curve>(plain);

    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        TickPlain<Curve>(plain);
    }
    ReportPerStep(state, bench_support::AllocationCount() - allocationsBefore);
}
BENCHMARK_TEMPLATE(BM_TickPlain, Linear);
BENCHMARK_TEMPLATE(BM_TickPlain, QuadOut);

// Starting one case once the scheduler is warm; the killed cases are cleared by a frame now and then,
// outside the timing. Allocations are counted around the start alone.
template <typename Start>
void MeasureStarts(benchmark::State& state, Start start) {
    constexpr int STARTS_PER_FRAME = 1000;
    engine::Context context;
    MakeScheduler(2000);
    // Warm: as many cases as a frame's worth of starts have run and gone, so their memory is kept.
    for (int i = 0; i < STARTS_PER_FRAME; ++i) start()->Kill();
    context.loop.RunFrame(STEP_SECONDS);
    std::uint64_t allocations = 0;
    int sinceFrame = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_support::AllocationCount();
        auto tween = start();
        allocations += bench_support::AllocationCount() - before;
        tween->Kill();
        if (++sinceFrame == STARTS_PER_FRAME) {
            state.PauseTiming();
            context.loop.RunFrame(STEP_SECONDS);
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
