// The rover driving on a long hilly cardboard track, headless: the shipped body on two shipped wheels,
// launched and stepped frame by frame at one physics step a frame. Reports simulated seconds per wall
// second and heap allocations per physics step once warm (the goal is 0).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "game/core/tween/tween.h"
#include "game/level/level_content.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_templates.h"
#include "game/track/ground_renderer.h"

namespace {

// Simulated seconds passed to each frame, so 50 frames make one simulated second; the rate counter
// multiplies by it again.
constexpr float STEP = 0.02f;
constexpr float TRACK_LENGTH = 1000.0f;
constexpr float SEGMENT = 5.0f;
// Far enough before the end that the rover never drives off it; it is put back to the start there.
constexpr float RESTART_X = TRACK_LENGTH - 40.0f;
constexpr engine::Vec3 START{5.0f, 1.5f, 0.0f};

const game::RoverPart& Part(const game::LevelDatabase& database, const char* name) {
    for (const auto& part : database.roverParts) {
        if (part->name == name) return *part;
    }
    throw std::invalid_argument(name);
}

void BuildTrack() {
    std::vector<game::GroundPoint> points;
    // Both ends are included: 1000 / 5 gives 200 segments and 201 points. The two sines add up to
    // at most 1.2 either way, so after the 1.6 drop the heights stay between -2.8 and -0.4.
    for (float x = 0.0f; x <= TRACK_LENGTH; x += SEGMENT) {
        const float y = 0.8f * std::sin(x * 0.05f) + 0.4f * std::sin(x * 0.13f);
        points.push_back({{x, y - 1.6f, 0.5f}, {-SEGMENT / 3.0f, 0.0f, 0.0f}, {SEGMENT / 3.0f, 0.0f, 0.0f}});
    }
    engine::Object* object = engine::Object::Create("Cardboard");
    object->SetLayer(static_cast<int>(game::PhysicsLayer::Ground));
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::PolygonCollider2D>();
    object->AddComponent<game::GroundRenderer>(game::GroundRenderer::Settings{.width = 2.0f, .height = 0.4f})
        .RecalculateGround(std::move(points));
}

void BM_RoverDrivingOnTrack(benchmark::State& state) {
    engine::Context context;
    engine::Object::Create("Initialiser")->AddComponent<game::Tween>().Init(300, 30, 0, false);
    const game::LevelContent content = game::LoadLevelContent(std::filesystem::path(CR_SOURCE_DIR) / "content");
    if (!content.Ok()) {
        state.SkipWithError("the content does not load");
        return;
    }
    // Registration comes before the `Get` calls below, which look the rover, body and wheel
    // templates up by name.
    game::RegisterRoverTemplates(context.templates, content.database);
    BuildTrack();

    engine::Object* roverObject = context.templates.Get(std::string(game::ROVER_TEMPLATE)).Instantiate();
    auto& rover = *roverObject->GetComponent<game::RoverBehavior>();
    rover.partSource = [&context](const game::RoverPart& part) {
        return context.templates.Get(part.partObject).Instantiate()->GetComponent<game::RoverPartBehavior>();
    };
    roverObject->GetTransform().SetPosition(START);
    const game::RoverPart& body = Part(content.database, "body");
    rover.SetBody(context.templates.Get(body.partObject).Instantiate()->GetComponent<game::BodyPartBehavior>(),
                  &body, {0, 1});
    // The list of points is asked for afresh for each wheel, so `slot` indexes it as it stands
    // after the previous placement.
    for (int slot : {0, 1}) rover.PlacePart(Part(content.database, "wheel"), *rover.AvailableSnapPoints()[slot]);
    context.loop.RunFrame(STEP);
    rover.Drive();

    // Runs after each frame, warm or measured, since the rover's position carries over from one to
    // the next. Only the position is written here.
    const auto keepOnTrack = [&] {
        if (rover.GetTransform().Position().x > RESTART_X) rover.GetTransform().SetPosition(START);
    };
    for (int i = 0; i < 500; ++i) {  // warm: contacts made, lists grown, the rover at speed
        context.loop.RunFrame(STEP);
        keepOnTrack();
    }
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    std::int64_t steps = 0;
    for (auto _ : state) {
        context.loop.RunFrame(STEP);
        keepOnTrack();
        ++steps;
    }
    // Taken before the counters are filled in, so that their own allocations stay out of the
    // figure.
    const std::uint64_t allocations = bench_support::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    // kIsRate divides by the measured time: 50,000 steps are 1,000 simulated seconds, and over
    // half a second that reports 2,000.
    state.counters["sim_seconds_per_wall_second"] =
        benchmark::Counter(static_cast<double>(steps) * STEP, benchmark::Counter::kIsRate);
    state.counters["rover_x"] = rover.GetTransform().Position().x;
    // Read once at the end: 0 means the rover had stopped or crashed by then, so the other figures
    // do not describe steady driving.
    state.counters["running"] = rover.IsRunning() && !rover.IsCrashed() ? 1.0 : 0.0;
}
BENCHMARK(BM_RoverDrivingOnTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
