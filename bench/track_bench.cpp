// Cardboard tracks: the nearest-point query the rover makes every physics step, a level-load rebuild, and
// the whole layout of tracks of growing length (the strip and its collider cut into convex pieces).
#include <array>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "game/track/ground_renderer.h"

namespace {

using engine::Vec3;

// A wavy ramp of `count` ground points, 4 units apart, with smooth handles.
std::vector<game::GroundPoint> WavyTrack(int count) {
    std::vector<game::GroundPoint> points;
    for (int i = 0; i < count; ++i) {
        const float x = 4.0f * static_cast<float>(i);
        // The second term makes the ramp fall 0.3 a point, or 6 units over 20 segments; point 1 is
        // at x = 4, y = 1.29 - 0.3 = 0.99.
        const float y = 2.0f * std::sin(0.7f * static_cast<float>(i)) - 0.3f * static_cast<float>(i);
        // The handles are offsets from the point, equal and opposite, so the curve passes through
        // it without a corner.
        points.push_back(game::GroundPoint{{x, y, 0.0f}, {-1.5f, 0.4f, 0.0f}, {1.5f, -0.4f, 0.0f}});
    }
    return points;
}

// The object is created in the engine context, so callers construct an engine::Context first and
// keep it alive while they use the returned reference.
game::GroundRenderer& MakeTrack() {
    engine::Object* object = engine::Object::Create("Cardboard");
    object->GetTransform().SetPosition(Vec3(-10.0f, 3.0f, 0.0f));
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::PolygonCollider2D>();
    return object->AddComponent<game::GroundRenderer>(game::GroundRenderer::Settings{
        .width = 2.0f, .height = 0.2f, .uScale = 4.0f, .initialU = 0.0f, .steps = 10.0f});
}

void BM_GetNearestPoint(benchmark::State& state) {
    engine::Context context;
    game::GroundRenderer& ground = MakeTrack();
    ground.RecalculateGround(WavyTrack(21));  // 20 segments x 10 samples + the last anchor = 201 samples
    std::array<Vec3, 64> queries;
    for (std::size_t i = 0; i < queries.size(); ++i) {  // rover positions spread along and above the track
        const float along = static_cast<float>(i) / static_cast<float>(queries.size());
        // Follows the track's own placement: it starts at (-10, 3), is 20 x 4 = 80 units long and
        // falls 6, and the queries stay 1.5 above that slope. Query 32 has along = 0.5 and lies at
        // (30, 1.5, 0.3).
        queries[i] = Vec3(-10.0f + 80.0f * along, 3.0f + 1.5f - 6.0f * along, 0.3f);
    }
    std::size_t next = 0;
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ground.GetNearestPoint(queries[next]));
        // Wraps from 63 to 0, so successive calls ask about different places rather than repeating
        // one.
        next = (next + 1) % queries.size();
    }
    const auto allocations = static_cast<double>(bench_support::AllocationCount() - allocationsBefore);
    state.counters["samples"] = static_cast<double>(ground.Points().size());
    state.counters["allocs_per_query"] = allocations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetNearestPoint);

void BM_RecalculateGround(benchmark::State& state) {
    engine::Context context;
    game::GroundRenderer& ground = MakeTrack();
    // 30 points make 29 segments, so by the counting above a rebuild yields 29 x 10 + 1 = 291
    // samples.
    const std::vector<game::GroundPoint> track = WavyTrack(30);
    // The points are stored once here, so the loop can rebuild from them without copying the
    // vector in on each pass.
    ground.SetGroundPoints(track);
    // No RecalculateGround call comes before this reading, so whatever the first pass allocates is
    // part of the average.
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        ground.RecalculateGround();
        benchmark::DoNotOptimize(ground.GetMesh().get());
    }
    const auto allocations = static_cast<double>(bench_support::AllocationCount() - allocationsBefore);
    state.counters["samples"] = static_cast<double>(ground.Points().size());
    state.counters["allocs_per_rebuild"] = allocations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RecalculateGround);

// A level's track of state.range(0) ground points laid out from nothing: the strip, its mesh and outline,
// and the outline cut into the collider's convex pieces, as the first physics step after the load cuts it.
void BM_LayOutTrack(benchmark::State& state) {
    engine::Context context;
    game::GroundRenderer& ground = MakeTrack();
    const std::vector<game::GroundPoint> track = WavyTrack(static_cast<int>(state.range(0)));
    const auto* collider = ground.GetObject().GetComponent<engine::PolygonCollider2D>();
    std::vector<engine::ShapePiece2D> pieces;
    for (auto _ : state) {
        ground.RecalculateGround(track);
        pieces.clear();
        collider->BuildPieces(engine::Affine2D{}, pieces);
        benchmark::DoNotOptimize(pieces.data());
    }
    state.counters["samples"] = static_cast<double>(ground.Points().size());
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayOutTrack)->RangeMultiplier(2)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
