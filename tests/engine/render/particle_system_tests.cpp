// Particle systems: bounded pools, emission timing, motion, and what the colour and size curves draw.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

// Takes the settings by value, so switching playOnAwake off does not reach the caller's copy. The
// system then stays idle until the test calls Play or Emit.
ParticleSystem& AddSystem(ParticleSystem::Settings settings) {
    settings.playOnAwake = false;
    return Object::Create("Particles")->AddComponent<ParticleSystem>(std::move(settings));
}

TEST(ParticleSystemTest, TheParticleCountNeverExceedsTheMaximum) {
    Context context;
    ParticleSystem::Settings settings;
    settings.maxParticles = 50;
    settings.rateOverTime = 1000.0f;
    settings.bursts = {{0.0f, 200}};
    auto& system = AddSystem(settings);
    system.Play();
    // The burst of 200 at time 0 fires inside Play, so the pool is full before the first step.
    // After that the rate asks for 1000 * 0.05 = 50 more particles in every step.
    EXPECT_EQ(system.ParticleCount(), 50);
    for (int frame = 0; frame < 30; ++frame) {
        system.Simulate(0.05f);
        EXPECT_LE(system.ParticleCount(), 50);
    }
    system.Emit(100);
    EXPECT_EQ(system.ParticleCount(), 50);
    EXPECT_EQ(system.Particles().size(), 50u);
}

TEST(ParticleSystemTest, BurstsRateAndCyclesFollowTheEmissionClock) {
    Context context;
    ParticleSystem::Settings settings;
    settings.duration = 1.0f;
    settings.looping = false;
    settings.rateOverTime = 10.0f;
    // Listed out of time order on purpose of the check below, where the burst at 0 has to fire
    // first.
    settings.bursts = {{0.5f, 7}, {0.0f, 3}};
    settings.startLifetime = {0.6f, 0.6f};
    auto& system = AddSystem(settings);

    system.Play();
    EXPECT_EQ(system.ParticleCount(), 3);  // the burst at 0 fires as the system starts
    system.Simulate(0.25f);
    // 0.25 s at 10 per second is 2.5 particles: two appear and the half is carried over, which
    // brings the next step to five in all.
    EXPECT_EQ(system.ParticleCount(), 3 + 2);
    system.Simulate(0.25f);
    EXPECT_EQ(system.ParticleCount(), 3 + 5 + 7);
    system.Simulate(0.25f);  // the first three reach their 0.6 s lifetime
    // By 0.75 s the rate has made 7 particles, and all of them are still counted. Age therefore
    // runs from the end of the step that made a particle: those of the first step are 0.5 s old
    // here, short of 0.6.
    EXPECT_EQ(system.ParticleCount(), 2 + 5 + 7);
    system.Simulate(0.3f);
    EXPECT_FALSE(system.IsPlaying());  // one cycle only
    // The clock has passed the 1 s duration, at 1.05, so emission is over, but the last particles
    // have not yet reached their lifetime.
    EXPECT_TRUE(system.IsAlive());
    system.Simulate(1.0f);
    EXPECT_FALSE(system.IsAlive());

    settings.looping = true;
    settings.rateOverTime = 0.0f;
    settings.startLifetime = {5.0f, 5.0f};
    system.SetSettings(settings);
    system.Play();
    system.Simulate(0.5f);
    system.Simulate(0.5f);  // the next cycle starts with its burst at 0
    // Three at 0, seven at 0.5 and three more as the second cycle begins; the 5 s lifetime keeps
    // them all.
    EXPECT_EQ(system.ParticleCount(), 3 + 7 + 3);
    EXPECT_FLOAT_EQ(system.CycleTime(), 0.0f);
}

TEST(ParticleSystemTest, ParticlesFlyOutOfTheConeAndFallUnderGravity) {
    Context context;
    ParticleSystem::Settings settings;
    settings.simulationSpace = ParticleSystem::SimulationSpace::World;
    settings.startSpeed = {4.0f, 4.0f};
    settings.shapeDirection = {1, 0, 0};
    settings.shapeAngle = 10.0f;
    settings.gravity = {0, -10, 0};
    settings.rateOverTime = 0.0f;
    auto& system = AddSystem(settings);
    system.GetObject().GetTransform().SetPosition({5, 5, 0});
    system.Emit(40);
    for (const auto& particle : system.Particles()) {
        EXPECT_NEAR(glm::length(particle.velocity), 4.0f, 1e-4f);
        // The dot product of two unit vectors is the cosine of the angle between them, so a
        // particle within 10 degrees of the axis gives at least cos(10°), about 0.985.
        EXPECT_GE(glm::dot(glm::normalize(particle.velocity), Vec3(1, 0, 0)),
                  std::cos(glm::radians(10.0f)) - 1e-5f);
    }
    // A copy, since Simulate changes the stored particle.
    const Vec3 before = system.Particles()[0].velocity;
    system.Simulate(0.5f);
    const auto& particle = system.Particles()[0];
    // Half a second of gravity adds -10 * 0.5 = -5 to y. Nothing acts along x, so the particle
    // moves evenly from the object's x of 5.
    EXPECT_NEAR(particle.velocity.y, before.y - 5.0f, 1e-4f);
    EXPECT_NEAR(particle.position.x, 5.0f + before.x * 0.5f, 1e-4f);
}

TEST(ParticleSystemTest, ColourAndSizeOverLifetimeShapeTheDrawnQuads) {
    Context context;
    ParticleSystem::Settings settings;
    settings.startLifetime = {2.0f, 2.0f};
    settings.startSpeed = {0.0f, 0.0f};
    settings.startSize = {1.0f, 1.0f};
    // Both start colours are the same, so any choice between them gives one known result.
    settings.startColor = settings.startColorAlt = Color(1, 0.5f, 1, 1);
    settings.colorOverLifetime = Gradient::Blend(Color::White(), Color(1, 1, 0, 0));
    settings.sizeOverLifetime = Curve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    settings.rateOverTime = 0.0f;
    auto& system = AddSystem(settings);
    system.Emit(1);
    system.Simulate(1.0f);  // half its life

    DrawList list;
    list.Clear(Mat4(1.0f));
    system.Collect(CameraView{}, list);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].indexCount, 6u);
    ASSERT_EQ(list.Vertices().size(), 4u);
    const StreamVertex& corner = list.Vertices()[0];
    // Halfway the gradient gives (1, 1, 0.5, 0.5), and multiplied by the start colour (1, 0.5, 1,
    // 1) that is (1, 0.5, 0.5, 0.5).
    EXPECT_FLOAT_EQ(corner.color.r, 1.0f);
    EXPECT_FLOAT_EQ(corner.color.g, 0.5f);
    EXPECT_FLOAT_EQ(corner.color.b, 0.5f);
    EXPECT_FLOAT_EQ(corner.color.a, 0.5f);
    // The size curve gives 2 at half life. Vertices 0 and 2 are opposite corners of the quad, so
    // they lie a diagonal of 2 * sqrt(2) apart.
    EXPECT_NEAR(glm::distance(list.Vertices()[0].position, list.Vertices()[2].position),
                2.0f * std::sqrt(2.0f), 1e-4f);
}

}  // namespace
}  // namespace engine
