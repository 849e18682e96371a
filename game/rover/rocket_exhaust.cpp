/*
 * Creates a child object whose particle system is set up as a narrow, looping spray of sparks and
 * waits for the caller to play it.
 */
#include "game/rover/rocket_exhaust.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {

// A short orange flame of sparks left behind in the world.
engine::ParticleSystem::Settings ExhaustSettings() {
    engine::ParticleSystem::Settings settings;
    settings.duration = 1.0f;
    // Looping carries the flame past the 1 s duration, so it lasts until it is stopped.
    settings.looping = true;
    settings.playOnAwake = false;
    settings.startLifetime = {0.2f, 0.4f};
    settings.startSpeed = {2.5f, 4.0f};
    settings.startSize = {0.12f, 0.28f};
    settings.startColor = engine::Color::FromBytes(255, 196, 46);
    settings.startColorAlt = engine::Color::FromBytes(238, 92, 72);
    // Steady emission stays below this cap: 80 sparks a second, each living at most 0.4 s, make
    // about 32 alive at once.
    settings.maxParticles = 64;
    settings.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    settings.rateOverTime = 80.0f;
    settings.shapeDirection = {1.0f, 0.0f, 0.0f};
    settings.shapeAngle = 12.0f;
    settings.shapeRadius = 0.05f;
    settings.colorOverLifetime =
        engine::Gradient::Blend(engine::Color::White(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // A spark shrinks to 0.3 of its starting size, so one that starts at 0.2 ends at 0.06.
    settings.sizeOverLifetime = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
    return settings;
}

}  // namespace

engine::Ref<engine::ParticleSystem> AddRocketExhaust(engine::Object& parent, const engine::Vec3& position) {
    engine::Object* exhaust = engine::Object::Create("Exhaust", &parent);
    exhaust->GetTransform().SetLocalPosition(position);
    return &exhaust->AddComponent<engine::ParticleSystem>(ExhaustSettings());
}

}  // namespace game
