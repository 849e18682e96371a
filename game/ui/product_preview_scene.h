#pragma once
/// What the store's preview camera looks at: a little corner of a room (two walls wearing the skin, a
/// wooden floor, a skirting board, a shelf of books and a potted plant) and, for the flat mode, a picture
/// standing where the corner is. Everything sits on PRODUCT_PREVIEW_LAYER, far below any level, and the
/// camera draws only that layer into its own picture, which the store page shows.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/product_preview.h"

namespace game {

/// The layer only the preview camera draws: keep it out of every other camera's culling mask.
inline constexpr int PRODUCT_PREVIEW_LAYER = 20;
/// Where the preview's corner stands: far below the room the levels are played in.
inline constexpr engine::Vec3 PRODUCT_PREVIEW_ORIGIN{0.0f, -1000.0f, 0.0f};

struct ProductPreviewScene {
    engine::Object* root = nullptr;
    engine::Camera* camera = nullptr;
    /// The corner (View3D).
    engine::Object* model = nullptr;
    /// The flat picture (View2D).
    engine::SpriteRenderer* flat = nullptr;
    /// The corner's walls, which wear the skin.
    ProductSetting dressing;
    /// The camera's picture, `pixels` square.
    std::shared_ptr<engine::RenderTarget> picture;
};

/// Builds the corner, the flat picture and the camera under a new root "ProductPreviewScene".
ProductPreviewScene BuildProductPreviewScene(int pixels);

}  // namespace game
