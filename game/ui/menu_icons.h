#pragma once
/// The main menu's own icons, drawn by code in the engine's icon style (white shapes over [-1, 1]², tinted
/// by the image's colour): the store's shopping bag, the consent shield, the ghost switch, and the pictures a settings link
/// may wear. Link content names its picture (`LinkIcon`).

#include <string_view>

#include "engine/ui/ui_shapes.h"

namespace game::menu_icons {

engine::Color ShoppingBag(const engine::Vec2& p, float pixel);
engine::Color Shield(const engine::Vec2& p, float pixel);
engine::Color Document(const engine::Vec2& p, float pixel);
engine::Color Star(const engine::Vec2& p, float pixel);
engine::Color Globe(const engine::Vec2& p, float pixel);
/// The settings' ghost switch: a little ghost, and the same struck through.
engine::Color GhostOn(const engine::Vec2& p, float pixel);
engine::Color GhostOff(const engine::Vec2& p, float pixel);

/// The link picture content names ("document", "star", "globe"), or nullptr for a name that has none.
engine::IconPainter LinkIcon(std::string_view name);

}  // namespace game::menu_icons
