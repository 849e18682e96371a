// Physics: one fixed step of a small level-like scene once warm: a chassis on two sprung wheels driving
// along a clockwise track outline, a few loose bodies, a trigger, the queries a rover makes every step
// (overlap circle, touching layers, suspension retune), and a handful of falling 3D pieces. Reports
// allocations per step and steps per second.
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_3d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr int GROUND = 8;

struct Placed {
    engine::Transform* transform;
    Vec3 start;
};

struct Scene {
    engine::Rigidbody2D* chassis = nullptr;
    std::vector<engine::WheelJoint2D*> joints;
    std::vector<engine::Collider2D*> wheelColliders;
    std::vector<Placed> resettable;
};

Placed Remember(Object* object) {
    return {&object->GetTransform(), object->GetTransform().Position()};
}

Scene BuildScene() {
    Scene scene;
    // A 60 m wavy track, sampled like the track builder does and outlined clockwise.
    std::vector<Vec2> outline;
    constexpr int SAMPLES = 121;
    for (int i = 0; i < SAMPLES; ++i) outline.push_back({-30.0f + 0.5f * i, 0.6f * std::sin(0.1f * i)});
    for (int i = SAMPLES - 1; i >= 0; --i)
        outline.push_back(outline[static_cast<std::size_t>(i)] - Vec2(0, 0.1f));
    Object* track = Object::Create("track");
    track->SetLayer(GROUND);
    track->AddComponent<engine::PolygonCollider2D>().SetPoints(outline);

    Object* chassis = Object::Create("chassis");
    chassis->GetTransform().SetPosition({-25, 2, 0});
    scene.chassis = &chassis->AddComponent<engine::Rigidbody2D>();
    chassis->AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 0.4f});
    scene.chassis->SetMass(2.0f);
    scene.resettable.push_back(Remember(chassis));
    for (float side : {-1.0f, 1.0f}) {
        Object* wheel = Object::Create("wheel");
        wheel->GetTransform().SetPosition({-25 + side, 1.5f, 0});
        wheel->AddComponent<engine::Rigidbody2D>().SetMass(0.2f);
        auto& collider = wheel->AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(0.4f);
        auto& joint = wheel->AddComponent<engine::WheelJoint2D>();
        joint.SetConnectedBody(scene.chassis);
        joint.SetConnectedAnchor({side, -0.5f});
        joint.SetMotor(true, -360.0f, 20.0f);
        scene.joints.push_back(&joint);
        scene.wheelColliders.push_back(&collider);
        scene.resettable.push_back(Remember(wheel));
    }
    for (int i = 0; i < 6; ++i) {
        Object* ball = Object::Create("ball");
        ball->GetTransform().SetPosition({-20.0f + 3.0f * i, 3.0f, 0});
        ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
        scene.resettable.push_back(Remember(ball));
    }
    Object* coin = Object::Create("coin");
    coin->GetTransform().SetPosition({-15, 1.5f, 0});
    coin->AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    for (int i = 0; i < 4; ++i) {
        Object* cup = Object::Create("cup");
        cup->GetTransform().SetPosition({0.5f * i, 2.0f, 1.0f});
        cup->AddComponent<engine::Rigidbody3D>();
        cup->AddComponent<engine::BoxCollider3D>().SetSize({0.3f, 0.4f, 0.3f});
        scene.resettable.push_back(Remember(cup));
    }
    return scene;
}

/// What the game does around one step: the rover's queries and suspension retune, then the step.
void RunStep(engine::Context& context, Scene& scene, std::int64_t index) {
    if (index % 400 == 0) {  // back to the start, through the transforms, as a level reset would
        for (const Placed& placed : scene.resettable) placed.transform->SetPosition(placed.start);
    }
    const Vec2 velocity = scene.chassis->Velocity();
    const float k = std::fmin(1.0f, glm::dot(velocity, velocity) / 200.0f);
    int grounded = 0;
    for (std::size_t i = 0; i < scene.joints.size(); ++i) {
        scene.joints[i]->SetSuspension(20.0f + 100.0f * k, 0.7f + 0.3f * k);
        grounded += scene.wheelColliders[i]->IsTouchingLayers(engine::LayerBit(GROUND)) ? 1 : 0;
    }
    benchmark::DoNotOptimize(grounded);
    benchmark::DoNotOptimize(engine::PhysicsWorld2D::Current().OverlapCircle(scene.chassis->Position(), 2.0f,
                                                                             engine::LayerBit(GROUND)));
    context.loop.RunFrame(0.02f);
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::Context context;
    Scene scene = BuildScene();
    std::int64_t index = 1;
    for (; index <= 4000; ++index)
        RunStep(context, scene, index);  // warm: ten resets, every list and pool at size
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) RunStep(context, scene, index++);
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / state.iterations());
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhysicsStep);

}  // namespace

BENCHMARK_MAIN();
