#include "game/flow/flow_templates.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/coin_behavior.h"
#include "game/level/physics_helper.h"
#include "game/look/cardboard.h"
#include "game/look/look_templates.h"

namespace game {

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
}

}  // namespace game
