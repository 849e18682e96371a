#pragma once
/// The store screen's pictures: each product's tile picture and the two icons the engine's kit lacks (the
/// advert of the coins-for-ad button and the hourglass of a tile that announces a product to come).
///
/// A skin's picture is one tile of its wall pattern, the very texture the walls are drawn with, so a tile
/// shows exactly what the room will wear; it is made once per skin (with the wall material) and shared by
/// every tile and the flat preview.

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/ui_shapes.h"
#include "game/store/store_product.h"

namespace game::store_icons {

/// A screen with a play triangle: "watch an advert".
engine::Color Advert(const engine::Vec2& p, float pixel);
/// An hourglass: "coming soon".
engine::Color ComingSoon(const engine::Vec2& p, float pixel);

/// The picture of a product's tile, or nullptr for a product that has no look of its own (a placeholder).
std::shared_ptr<engine::Sprite> ProductSprite(const StoreProduct& product);

}  // namespace game::store_icons
