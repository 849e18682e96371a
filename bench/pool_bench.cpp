// Object pools: a level's worth of hand-outs and returns, once the pools have grown to what the level needs.
// Each round hands 1,000 copies out and switches them off again; a frame runs between rounds (outside the
// timing) so the engine's call-in lists settle as they do in the game.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/pool/pool.h"
#include "game/core/pool/generic.h"

namespace {

constexpr int HAND_OUTS = 1000;

// Stands for a coin: it hears every hand-out and return, as pooled game objects do.
class Spinner : public engine::Behaviour {
public:
    Spinner() : Behaviour(engine::TickUpdate) {}
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

void RegisterTemplates(engine::Context& context) {
    for (const char* name : {"Coin", "Crate", "Barrel"}) {
        context.templates.Register(name, [name] {
            engine::Object* root = engine::Object::Create(name);
            root->AddComponent<Spinner>();
            return root;
        });
    }
}

void ReportPerHandOut(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["time_per_hand_out"] = benchmark::Counter(
        HAND_OUTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Takes `round` hand-outs from `handOut`, returning each copy at once (`keep` false) or all after the round.
template <typename HandOut>
void Run(benchmark::State& state, engine::Context& context, bool keep, HandOut handOut) {
    std::vector<engine::Object*> taken;
    taken.reserve(HAND_OUTS);
    const auto round = [&] {
        context.random.SetSeed(7);  // the same draws every round, so a warm multi pool never grows again
        for (int i = 0; i < HAND_OUTS; ++i) {
            engine::Object* copy = handOut();
            if (keep) {
                taken.push_back(copy);
            } else {
                copy->SetActive(false);
            }
        }
        for (engine::Object* copy : taken) copy->SetActive(false);
        taken.clear();
    };
    // Warm: growth happens in the first round; the engine's start queue reaches its size over two.
    for (int warm = 0; warm < 2; ++warm) {
        round();
        context.loop.RunFrame(1.0f / 60.0f);
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_support::AllocationCount();
        round();
        allocations += bench_support::AllocationCount() - before;
        state.PauseTiming();
        context.loop.RunFrame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    ReportPerHandOut(state, allocations);
}

// A level's worth: 1,000 copies out at once (each hand-out scans past the busy ones), then all back.
void BM_SinglePoolLevelRound(benchmark::State& state) {
    engine::Context context;
    RegisterTemplates(context);
    game::Pool pool(game::PoolSettings("Coin", context.templates.Get("Coin"), 10, true));
    Run(state, context, true, [&] { return pool.GetPooledObject(); });
}
BENCHMARK(BM_SinglePoolLevelRound)->Unit(benchmark::kMicrosecond);

// One out and straight back, 1,000 times: the cost of a hand-out and a return without the scan.
void BM_SinglePoolTakeAndReturn(benchmark::State& state) {
    engine::Context context;
    RegisterTemplates(context);
    game::Pool pool(game::PoolSettings("Coin", context.templates.Get("Coin"), 10, true));
    Run(state, context, false, [&] { return pool.GetPooledObject(); });
}
BENCHMARK(BM_SinglePoolTakeAndReturn)->Unit(benchmark::kMicrosecond);

// Weighted choice among three templates (50/30/20), placed at a position, kept for the round.
void BM_MultiPoolLevelRound(benchmark::State& state) {
    engine::Context context;
    RegisterTemplates(context);
    std::vector<game::MultiPoolTemplate> templates{{context.templates.Get("Coin"), 50, false},
                                                   {context.templates.Get("Crate"), 30, false},
                                                   {context.templates.Get("Barrel"), 20, false}};
    game::Pool pool(game::PoolSettings("Props", templates, 10, true));
    const game::PooledObjectSettings settings =
        game::PooledObjectSettings().SetPosition(engine::Vec3(1, 2, 0));
    Run(state, context, true, [&] { return pool.GetPooledObject(settings); });
}
BENCHMARK(BM_MultiPoolLevelRound)->Unit(benchmark::kMicrosecond);

// The typed form the level pools use for rover parts and coins.
void BM_TypedPoolLevelRound(benchmark::State& state) {
    engine::Context context;
    RegisterTemplates(context);
    game::PoolGeneric<Spinner> pool(game::PoolSettings("Coin", context.templates.Get("Coin"), 10, true));
    Run(state, context, true, [&] { return &pool.GetPooledComponent()->GetObject(); });
}
BENCHMARK(BM_TypedPoolLevelRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
