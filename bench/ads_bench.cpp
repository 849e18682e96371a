// The ads manager's main-thread queue, drained every frame: empty (the usual frame) and warm (a handful of
// network events, each a small callback, posted and run every round once the lists have their capacity).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "game/ads/main_thread_queue.h"

namespace {

constexpr int EVENTS = 8;

void ReportAllocations(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_EmptyDrain(benchmark::State& state) {
    game::MainThreadQueue queue;
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) queue.Drain();
    ReportAllocations(state, bench_support::AllocationCount() - before);
}
BENCHMARK(BM_EmptyDrain);

void BM_WarmPostAndDrain(benchmark::State& state) {
    game::MainThreadQueue queue;
    int ran = 0;
    const auto round = [&] {
        for (int i = 0; i < EVENTS; ++i) queue.Post([&ran, i] { ran += i; });
        queue.Drain();
    };
    round();
    round();  // both lists have grown to a round's size
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) round();
    ReportAllocations(state, bench_support::AllocationCount() - before);
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_WarmPostAndDrain);

}  // namespace

BENCHMARK_MAIN();
