#pragma once
/// ProductPreview: the selected product shown beside the store's tiles, drawn by a camera of its own into
/// a picture the store page shows. In View3D the camera looks at a small model wearing the product (a
/// corner of a room in the selected wall skin), in View2D at a flat picture of it. The model and the
/// picture sit on a layer no other camera draws, far from the level.
///
/// While enabled it follows StoreController::OnProductSelected, so the preview changes with every tap
/// and purchase. Hiding shrinks the preview window with a push-scale (to 1.05, then to 0) before the
/// camera stops drawing, so a hidden store costs no drawing.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/tween/case.h"
#include "game/store/store_product.h"

namespace game {

enum class StoreViewMode : std::int32_t { View2D = 0, View3D = 1 };

/// Dresses the preview model in a product: a skin goes onto every renderer of `skin`.
class ProductSetting {
public:
    /// The model's renderers that wear the environment skin (its walls).
    std::vector<engine::Ref<engine::RenderComponent>> skin;

    void ApplyProduct(StoreProduct& product);
};

class ProductPreview : public engine::Behaviour {
public:
    static constexpr float PUSH_SCALE = 1.05f;
    static constexpr float PUSH_SHARE = 0.36f;

    ProductPreview() : engine::Behaviour(engine::TickNone) {}

    float hideDuration = 0.5f;
    StoreViewMode viewMode = StoreViewMode::View3D;
    /// The preview's window on the page: shown, scaled and hidden as one.
    engine::Ref<engine::Object> previewHolderTransform;
    engine::Ref<engine::Object> preview3DModel;
    engine::Ref<engine::Camera> previewCameraRenderer;
    engine::Ref<engine::SpriteRenderer> preview2D;
    ProductSetting productSettings;

    /// ApplyMode, then the store's selected product of the preview's kind is put on.
    void Init();
    /// The window shown at full size, the camera drawing, and only the current mode's model active.
    void ApplyMode();
    /// At once: the camera stops and the mode's model goes. Otherwise after the push-scale of the window.
    void HidePreviewMode(bool immediately);
    bool Is3DProductPreview() const { return viewMode == StoreViewMode::View3D; }
    bool Is2DProductPreview() const { return viewMode == StoreViewMode::View2D; }

    /// Puts `product` on the model and the flat picture.
    void ShowProduct(StoreProduct& product);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Object* ModeModel() const;
    void StopDrawing();

    std::shared_ptr<TweenCase> hideCase_;
    engine::Event<StoreProduct&>::Token selectionToken_ = 0;
};

}  // namespace game
