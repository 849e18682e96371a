#include "game/flow/flow_templates.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/flow/coin_behavior.h"
#include "game/flow/delayed_object_disabler.h"
#include "game/flow/finish_behavior.h"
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

engine::Object* Burst(const char* name, const engine::ParticleSystem::Settings& settings, float lifetime) {
    engine::Object* burst = engine::Object::Create(name);
    burst->AddComponent<engine::ParticleSystem>(settings);
    burst->AddComponent<BurstOnEnable>();
    burst->AddComponent<DelayedObjectDisabler>(lifetime);
    return burst;
}

engine::ParticleSystem::Settings Sparks() {
    engine::ParticleSystem::Settings sparks;
    sparks.duration = 1.0f;
    sparks.looping = false;
    sparks.playOnAwake = false;
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {{0.0f, 14}};
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {2.0f, 4.0f};
    sparks.startSize = {0.08f, 0.18f};
    sparks.startColor = engine::Color::FromBytes(255, 214, 80);
    sparks.startColorAlt = engine::Color::FromBytes(255, 246, 190);
    sparks.shapeAngle = 180.0f;
    sparks.gravity = {0.0f, -6.0f, 0.0f};
    sparks.maxParticles = 32;
    sparks.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    sparks.colorOverLifetime = engine::Gradient::Blend(engine::Color::White(), engine::Color(1, 1, 1, 0));
    return sparks;
}

engine::ParticleSystem::Settings Confetti() {
    engine::ParticleSystem::Settings confetti;
    confetti.duration = 2.0f;
    confetti.looping = false;
    confetti.playOnAwake = false;
    confetti.rateOverTime = 0.0f;
    confetti.bursts = {{0.0f, 90}, {0.15f, 60}};
    confetti.startLifetime = {1.2f, 2.0f};
    confetti.startSpeed = {5.0f, 9.0f};
    confetti.startSize = {0.12f, 0.22f};
    confetti.startColor = engine::Color::FromBytes(238, 92, 72);
    confetti.startColorAlt = engine::Color::FromBytes(94, 190, 244);
    confetti.shapeAngle = 35.0f;
    confetti.gravity = {0.0f, -7.0f, 0.0f};
    confetti.maxParticles = 160;
    confetti.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    confetti.colorOverLifetime = engine::Gradient::Blend(engine::Color::White(), engine::Color(1, 1, 1, 0));
    return confetti;
}

}  // namespace

void RegisterFlowTemplates(engine::Templates& templates, const GroundRenderer::Settings& track) {
    templates.Register(CARDBOARD_TEMPLATE, [track] {
        engine::Object* cardboard = engine::Object::Create(CARDBOARD_TEMPLATE);
        cardboard->SetLayer(static_cast<int>(PhysicsLayer::Ground));
        cardboard->AddComponent<engine::MeshFilter>();
        cardboard->AddComponent<engine::PolygonCollider2D>();
        cardboard->AddComponent<engine::MeshRenderer>().SetMaterial(look::TrackMaterial());
        cardboard->AddComponent<GroundRenderer>(track);
        return cardboard;
    });

    const std::string coinName(look::COIN_TEMPLATE);
    const engine::Template coinModel = templates.Get(coinName);
    templates.Register(coinName, [coinModel] {
        engine::Object* coin = coinModel.Instantiate();
        if (!coin) return coin;
        auto& trigger = coin->AddComponent<engine::BoxCollider2D>();
        trigger.SetSize({COIN_TRIGGER_SIZE, COIN_TRIGGER_SIZE});
        trigger.SetTrigger(true);
        // Around the disc, which floats above the coin's origin on the track's surface.
        if (const engine::Transform* visuals = coin->GetTransform().Find(CoinBehavior::VISUALS_CHILD)) {
            trigger.SetOffset({visuals->LocalPosition().x, visuals->LocalPosition().y});
        }
        coin->AddComponent<CoinBehavior>();
        return coin;
    });

    const std::string finishName(look::FINISH_TEMPLATE);
    const engine::Template finishModel = templates.Get(finishName);
    templates.Register(finishName, [finishModel] {
        engine::Object* finish = finishModel.Instantiate();
        if (!finish) return finish;
        auto& trigger = finish->AddComponent<engine::BoxCollider2D>();
        trigger.SetSize({FINISH_TRIGGER_WIDTH, FINISH_TRIGGER_HEIGHT});
        trigger.SetOffset({0.0f, FINISH_TRIGGER_HEIGHT * 0.5f});
        trigger.SetTrigger(true);
        auto& behaviour = finish->AddComponent<FinishBehavior>();
        if (engine::Transform* point = finish->GetTransform().Find("Finish Point")) behaviour.finishPoint = &point->GetObject();
        return finish;
    });

    templates.Register(COIN_PICK_UP_PARTICLE_TEMPLATE, [] { return Burst(COIN_PICK_UP_PARTICLE_TEMPLATE, Sparks(), 0.6f); });
    templates.Register(CONFETTI_TEMPLATE, [] { return Burst(CONFETTI_TEMPLATE, Confetti(), 2.2f); });
}

}  // namespace game
