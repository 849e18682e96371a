/*
 * Brings the store's environment skin to the room's wall renderers along two paths: Init pulls the
 * skin already selected, and a subscription held while the behaviour is enabled follows later
 * choices. Both end in OnWallSkinSelected, which fetches one material and shares it among the
 * walls. Init reaches the walls through the per-context instance pointer set in OnCreate, so a
 * call before that does nothing.
 */
#include "game/look/walls_behaviour.h"

#include "engine/core/context.h"
#include "game/look/wall_materials.h"
#include "game/store/store_controller.h"

namespace game {

namespace {
const engine::ContextStatic<WallsBehaviour*> instance;
}  // namespace

WallsBehaviour* WallsBehaviour::Instance() { return instance.Get(); }

void WallsBehaviour::Init() {
    WallsBehaviour* walls = instance.Get();
    if (!walls) return;
    if (StoreProduct* product = StoreController::GetSelectedProduct(StoreProductType::EnvironmentSkin)) {
        walls->OnWallSkinSelected(*product);
    }
}

void WallsBehaviour::OnWallSkinSelected(StoreProduct& product) {
    const auto* skin = dynamic_cast<const EnvironmentSkinProduct*>(&product);
    if (!skin) return;
    const std::shared_ptr<engine::Material>& material = look::WallMaterialFor(*skin);
    for (const engine::Ref<engine::RenderComponent>& wall : wallRenderers) {
        if (wall) wall->SetMaterial(material);
    }
}

void WallsBehaviour::OnCreate() { instance.Get() = this; }

void WallsBehaviour::OnEnable() {
    selectionToken_ =
        StoreController::OnProductSelected().Subscribe([this](StoreProduct& product) { OnWallSkinSelected(product); });
}

void WallsBehaviour::OnDisable() {
    StoreController::OnProductSelected().Unsubscribe(selectionToken_);
    selectionToken_ = 0;
}

void WallsBehaviour::OnDestroy() {
    // Another WallsBehaviour created later has taken over the pointer, and destroying the older
    // one must leave it in place.
    if (instance.Get() == this) instance.Get() = nullptr;
}

}  // namespace game
