/*
 * Registers the builders for the track's cardboard, the coin, the finish and two particle bursts.
 * Cardboard and bursts are assembled from an empty object, while the coin and finish builders add
 * triggers and behaviours to templates named by the look code. A burst's life is shared between
 * three components: the particle system holds the settings, BurstOnEnable plays it at each
 * activation, and DelayedObjectDisabler switches the object off afterwards.
 */
#include "game/flow/flow_templates.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/flow/coin_behavior.h"
#include "game/flow/delayed_object_disabler.h"
#include "game/flow/finish_behavior.h"
#include "game/flow/template_dressing.h"
#include "game/level/physics_helper.h"
#include "game/look/cardboard.h"
#include "game/look/look_templates.h"

namespace game {

namespace {

/// Plays the object's particle system each time the object is switched on (a pooled burst is switched on
/// again for every use, and the system itself plays only when it is first made).
class BurstOnEnable : public engine::Behaviour {
public:
    BurstOnEnable() : engine::Behaviour(engine::TickNone) {}

protected:
    void OnEnable() override {
        if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
    }
};

// The lifetime has to outlast the last particle, since the whole object is switched off when it
// runs out. The particle system goes on before BurstOnEnable, which looks it up on the same
// object.
engine::Object* Burst(const char* name, const engine::ParticleSystem::Settings& settings, float lifetime) {
    engine::Object* burst = engine::Object::Create(name);
    burst->AddComponent<engine::ParticleSystem>(settings);
    burst->AddComponent<BurstOnEnable>();
    burst->AddComponent<DelayedObjectDisabler>(lifetime);
    return burst;
}

/// One burst of particles flying off in the world and fading as they die: what sparks and confetti share.
engine::ParticleSystem::Settings FadingBurst(std::vector<engine::ParticleSystem::Burst> bursts, float duration,
                                             int maxParticles) {
    engine::ParticleSystem::Settings burst;
    burst.duration = duration;
    burst.looping = false;
    // Playing is left to BurstOnEnable, which covers the first activation as well as later ones.
    burst.playOnAwake = false;
    burst.rateOverTime = 0.0f;
    burst.bursts = std::move(bursts);
    burst.maxParticles = maxParticles;
    burst.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // Both ends are white, so only the opacity changes over a particle's life.
    burst.colorOverLifetime = engine::Gradient::Blend(engine::Color::White(), engine::Color(1, 1, 1, 0));
    return burst;
}

engine::ParticleSystem::Settings Sparks() {
    // One burst of 14 particles fits well within the cap of 32.
    engine::ParticleSystem::Settings sparks = FadingBurst({{0.0f, 14}}, 1.0f, 32);
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {2.0f, 4.0f};
    sparks.startSize = {0.08f, 0.18f};
    sparks.startColor = engine::Color::FromBytes(255, 214, 80);
    sparks.startColorAlt = engine::Color::FromBytes(255, 246, 190);
    sparks.shapeAngle = 180.0f;
    sparks.gravity = {0.0f, -6.0f, 0.0f};
    return sparks;
}

engine::ParticleSystem::Settings Confetti() {
    // The two bursts add up to 150 particles, which stays under the cap of 160, so the second is
    // not cut short by the first.
    engine::ParticleSystem::Settings confetti = FadingBurst({{0.0f, 90}, {0.15f, 60}}, 2.0f, 160);
    confetti.startLifetime = {1.2f, 2.0f};
    confetti.startSpeed = {5.0f, 9.0f};
    confetti.startSize = {0.12f, 0.22f};
    confetti.startColor = engine::Color::FromBytes(238, 92, 72);
    confetti.startColorAlt = engine::Color::FromBytes(94, 190, 244);
    confetti.shapeAngle = 35.0f;
    confetti.gravity = {0.0f, -7.0f, 0.0f};
    return confetti;
}

}  // namespace

void RegisterFlowTemplates(engine::Templates& templates, const GroundRenderer::Settings& track) {
    // The settings are captured by value because the builder is stored and can run after the
    // caller's reference has gone.
    templates.Register(CARDBOARD_TEMPLATE, [track] {
        engine::Object* cardboard = engine::Object::Create(CARDBOARD_TEMPLATE);
        cardboard->SetLayer(static_cast<int>(PhysicsLayer::Ground));
        cardboard->AddComponent<engine::MeshFilter>();
        cardboard->AddComponent<engine::PolygonCollider2D>();
        cardboard->AddComponent<engine::MeshRenderer>().SetMaterial(look::TrackMaterial());
        cardboard->AddComponent<GroundRenderer>(track);
        return cardboard;
    });

    DressTemplate(templates, std::string(look::COIN_TEMPLATE), [](engine::Object& coin) {
        auto& trigger = coin.AddComponent<engine::BoxCollider2D>();
        trigger.SetSize({COIN_TRIGGER_SIZE, COIN_TRIGGER_SIZE});
        trigger.SetTrigger(true);
        // Around the disc, which floats above the coin's origin on the track's surface.
        if (const engine::Transform* visuals = coin.GetTransform().Find(CoinBehavior::VISUALS_CHILD)) {
            trigger.SetOffset({visuals->LocalPosition().x, visuals->LocalPosition().y});
        }
        // Added after the collider, because CoinBehavior's OnCreate fetches the Collider2D that it
        // later switches on and off.
        coin.AddComponent<CoinBehavior>();
    });

    DressTemplate(templates, std::string(look::FINISH_TEMPLATE), [](engine::Object& finish) {
        AddStandingTrigger(finish, {FINISH_TRIGGER_WIDTH, FINISH_TRIGGER_HEIGHT});
        // If the point is unset, FinishBehavior falls back to the finish's own transform.
        finish.AddComponent<FinishBehavior>().finishPoint = Child(finish, "Finish Point");
    });

    // Sparks live at most 0.5 seconds and all start at time 0, so 0.6 lets them fade out first.
    templates.Register(COIN_PICK_UP_PARTICLE_TEMPLATE, [] { return Burst(COIN_PICK_UP_PARTICLE_TEMPLATE, Sparks(), 0.6f); });
    // The second burst starts at 0.15 seconds and its particles live up to 2.0, so the last one
    // dies by 2.15, just inside 2.2. Raising either figure means raising this lifetime too.
    templates.Register(CONFETTI_TEMPLATE, [] { return Burst(CONFETTI_TEMPLATE, Confetti(), 2.2f); });
}

}  // namespace game
