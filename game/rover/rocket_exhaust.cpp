/*
 * Gives a rocket its flame and sparks. AddRocketExhaust and AddRocketFlame build the two as
 * children of an object and return references through which they are switched. The flame works by
 * one number, level_: SetBurning chooses its direction, OnUpdate moves it between 0 and 1, and
 * Show turns it into scale and visibility.
 */
#include "game/rover/rocket_exhaust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {

// A short orange flame of sparks left behind in the world.
engine::ParticleSystem::Settings ExhaustSettings() {
    engine::ParticleSystem::Settings settings;
    settings.duration = 1.0f;
    settings.looping = true;
    settings.playOnAwake = false;
    settings.startLifetime = {0.2f, 0.4f};
    settings.startSpeed = {2.5f, 4.0f};
    settings.startSize = {0.12f, 0.28f};
    settings.startColor = engine::Color::FromBytes(255, 196, 46);
    settings.startColorAlt = engine::Color::FromBytes(238, 92, 72);
    // Room to spare: 80 sparks a second, living at most 0.4 seconds, make about 32 at a time.
    settings.maxParticles = 64;
    settings.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    settings.rateOverTime = 80.0f;
    settings.shapeDirection = {1.0f, 0.0f, 0.0f};
    settings.shapeAngle = 12.0f;
    settings.shapeRadius = 0.05f;
    settings.colorOverLifetime =
        engine::Gradient::Blend(engine::Color::White(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    settings.sizeOverLifetime = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
    return settings;
}

// The flicker: two quick waves on the length, a slower one on the girth.
constexpr float LENGTH_FLICKER = 0.14f, LENGTH_FLICKER_2 = 0.08f, GIRTH_FLICKER = 0.06f;
// Radians per second, since they multiply seconds inside a sine: 41 is about 6.5 waves a second.
constexpr float LENGTH_RATE = 41.0f, LENGTH_RATE_2 = 67.0f, GIRTH_RATE = 29.0f;

}  // namespace

void RocketFlame::SetBurning(bool burning) {
    burning_ = burning;
}

void RocketFlame::OnUpdate() {
    const float step = engine::Context::Current().time.DeltaTime();
    const float target = burning_ ? 1.0f : 0.0f;
    // A flame that is out skips the work; one still shrinking has a level above 0 and goes on.
    if (level_ == 0.0f && target == 0.0f) return;
    time_ += step;
    // The clamps give the exact 0 that the test above and Show compare with. A step of 0.03
    // seconds moves the level by 0.03 / 0.12 = 0.25.
    level_ = burning_ ? std::min(1.0f, level_ + step / IGNITE_TIME) : std::max(0.0f, level_ - step / IGNITE_TIME);
    Show(level_);
}

void RocketFlame::OnDisable() {
    PutOut();
}

void RocketFlame::PutOut() {
    burning_ = false;
    level_ = 0.0f;
    time_ = 0.0f;
    Show(0.0f);
}

void RocketFlame::Show(float level) {
    engine::Transform& transform = GetTransform();
    const bool lit = level > 0.0f;
    for (int i = 0; i < transform.ChildCount(); ++i) transform.GetChild(i)->GetObject().SetActive(lit);
    if (!lit) return;
    // At full level the waves keep the length between 0.78 and 1.22 and the girth between 0.94 and
    // 1.06, so the scale never turns negative.
    const float length = 1.0f + LENGTH_FLICKER * std::sin(time_ * LENGTH_RATE) +
                         LENGTH_FLICKER_2 * std::sin(time_ * LENGTH_RATE_2);
    const float girth = 1.0f + GIRTH_FLICKER * std::sin(time_ * GIRTH_RATE);
    transform.SetLocalScale({level * length, level * girth, level * girth});
}

engine::Ref<engine::ParticleSystem> AddRocketExhaust(engine::Object& parent, const engine::Vec3& position) {
    engine::Object* exhaust = engine::Object::Create("Exhaust", &parent);
    exhaust->GetTransform().SetLocalPosition(position);
    return &exhaust->AddComponent<engine::ParticleSystem>(ExhaustSettings());
}

engine::Ref<RocketFlame> AddRocketFlame(engine::Object& parent, const engine::Vec3& position,
                                        const look::Model& model) {
    engine::Object* flame = engine::Object::Create("Flame", &parent);
    flame->GetTransform().SetLocalPosition(position);
    look::AttachModel(*flame, model);
    auto& behaviour = flame->AddComponent<RocketFlame>();
    // Comes after AttachModel because Show switches off the children present at that moment;
    // pieces added later would stay visible.
    behaviour.PutOut();
    return &behaviour;
}

}  // namespace game
