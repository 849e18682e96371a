// Input: a busy frame of pointer and key events posted to the headless backend and fed through the
// application into the input service, with a UI-style listener on each stream, once the lists are warm.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/platform/application.h"

namespace {

void PostBusyFrame(engine::Backend& backend, int moves) {
    using engine::PlatformEvent;
    using engine::PointerPhase;
    backend.Post(PlatformEvent::MakePointer({0, PointerPhase::Down, {100.0f, 200.0f}}));
    backend.Post(PlatformEvent::MakePointer({1, PointerPhase::Down, {300.0f, 400.0f}}));
    for (int i = 0; i < moves; ++i) {
        const float step = static_cast<float>(i);
        backend.Post(PlatformEvent::MakePointer({0, PointerPhase::Move, {100.0f + step, 200.0f - step}}));
        backend.Post(PlatformEvent::MakePointer({1, PointerPhase::Move, {300.0f - step, 400.0f + step}}));
    }
    backend.Post(PlatformEvent::MakePointer({0, PointerPhase::Up, {150.0f, 150.0f}}));
    backend.Post(PlatformEvent::MakePointer({1, PointerPhase::Up, {250.0f, 450.0f}}));
    backend.Post(PlatformEvent::MakeKey({engine::Key::Space, true, false}));
    backend.Post(PlatformEvent::MakeKey({engine::Key::Space, false, false}));
}

/// One frame with `state.range(0)` moves of a mouse and a finger between their downs and ups.
void BM_InputFrame(benchmark::State& state) {
    engine::Context context;
    engine::BackendOptions options;
    options.headless = true;
    engine::Application app(context, options);
    int heard = 0;
    context.input.onPointer.Subscribe([&heard](const engine::PointerEvent&) { ++heard; });
    context.input.onKey.Subscribe([&heard](const engine::KeyEvent&) { ++heard; });
    const int moves = static_cast<int>(state.range(0));
    PostBusyFrame(app.GetBackend(), moves);  // warm: the queues grow to this frame's size
    app.Run(1);
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        PostBusyFrame(app.GetBackend(), moves);
        app.Run(1);
        benchmark::DoNotOptimize(context.input.FramePointerEvents().data());
    }
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / state.iterations());
    state.counters["events_per_frame"] = static_cast<double>(heard) / (state.iterations() + 1);
}
BENCHMARK(BM_InputFrame)->Arg(8)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
