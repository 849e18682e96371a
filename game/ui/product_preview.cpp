/*
 * Keeps the store's preview in step with the selected product and switches its drawing on and off.
 * Selection events and Init both lead to ShowProduct, which dresses the model and sets the flat
 * picture. ApplyMode starts drawing; HidePreviewMode ends it through StopDrawing, either at once
 * or when the shrink tween completes. `hideCase_` links the two: each kills a running shrink
 * before doing its own work.
 */
#include "game/ui/product_preview.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "game/core/tween/scale_cases.h"
#include "game/look/wall_materials.h"
#include "game/store/store_controller.h"
#include "game/ui/store_icons.h"

namespace game {

void ProductSetting::ApplyProduct(StoreProduct& product) {
    const auto* wallSkin = dynamic_cast<const EnvironmentSkinProduct*>(&product);
    // A product of another kind leaves the model in the skin it already wears.
    if (!wallSkin) return;
    const std::shared_ptr<engine::Material>& material = look::WallMaterialFor(*wallSkin);
    for (const engine::Ref<engine::RenderComponent>& renderer : skin) {
        if (renderer) renderer->SetMaterial(material);
    }
}

void ProductPreview::OnEnable() {
    selectionToken_ = StoreController::OnProductSelected().Subscribe(
        [this](StoreProduct& product) { ShowProduct(product); });
}

void ProductPreview::OnDisable() {
    // The subscribed lambda holds a bare `this`, so it must not outlast the enabled time of this
    // object.
    StoreController::OnProductSelected().Unsubscribe(selectionToken_);
    selectionToken_ = 0;
}

void ProductPreview::Init() {
    ApplyMode();
    // Without a store controller the window is still shown, with whatever the model wears already.
    if (!StoreController::Instance()) return;
    if (StoreProduct* selected = StoreController::GetSelectedProduct(StoreProductType::EnvironmentSkin)) {
        ShowProduct(*selected);
    }
}

void ProductPreview::ApplyMode() {
    // A show while the hide still shrinks the window: the show wins.
    KillIfActive(hideCase_);
    if (engine::Object* holder = previewHolderTransform.Get()) {
        holder->SetActive(true);
        // A finished hide leaves the window at scale 0, so the full size has to be put back here.
        holder->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    }
    if (engine::Camera* camera = previewCameraRenderer.Get()) camera->SetEnabled(true);
    engine::Object* flat = preview2D ? &preview2D->GetObject() : nullptr;
    engine::Object* model = preview3DModel.Get();
    if (flat) flat->SetActive(Is2DProductPreview());
    if (model) model->SetActive(Is3DProductPreview());
}

void ProductPreview::HidePreviewMode(bool immediately) {
    KillIfActive(hideCase_);
    engine::Object* holder = previewHolderTransform.Get();
    if (immediately || !holder) {
        StopDrawing();
        return;
    }
    // With the default 0.5 s, the window swells to 1.05 in 0.18 s and shrinks to 0 in 0.32 s.
    hideCase_ = DOPushScale(holder->GetTransform(), PUSH_SCALE, 0.0f, hideDuration * PUSH_SHARE,
                            hideDuration * (1.0f - PUSH_SHARE), Ease::Type::SineOut, Ease::Type::SineIn);
    // The tween may outlive the preview, hence a Ref checked on completion instead of `this`.
    hideCase_->OnComplete([self = engine::Ref<ProductPreview>(this)] {
        if (ProductPreview* preview = self.Get()) preview->StopDrawing();
    });
}

// Both forms are updated whatever the mode, so a later change of `viewMode` needs only ApplyMode.
void ProductPreview::ShowProduct(StoreProduct& product) {
    productSettings.ApplyProduct(product);
    if (engine::SpriteRenderer* flat = preview2D.Get()) {
        const std::shared_ptr<engine::Sprite> sprite = store_icons::ProductSprite(product);
        flat->SetTexture(sprite ? sprite->texture : nullptr);
    }
}

engine::Object* ProductPreview::ModeModel() const {
    if (Is3DProductPreview()) return preview3DModel.Get();
    return preview2D ? &preview2D->GetObject() : nullptr;
}

// Switches off the current mode's model only and relies on ApplyMode having switched off the
// other; call ApplyMode after changing `viewMode`.
void ProductPreview::StopDrawing() {
    if (engine::Camera* camera = previewCameraRenderer.Get()) camera->SetEnabled(false);
    if (engine::Object* model = ModeModel()) model->SetActive(false);
}

}  // namespace game
