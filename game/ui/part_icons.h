#pragma once
/// The button icons of the rover's part kinds, drawn by code in the engine's icon style (white shapes,
/// tinted by the part's `iconColor`). Part content names them by `buttonSprite`.

#include <string_view>

#include "engine/ui/ui_shapes.h"

namespace game::part_icons {

engine::Color Wheel(const engine::Vec2& p, float pixel);
engine::Color SpikedWheel(const engine::Vec2& p, float pixel);
engine::Color Fan(const engine::Vec2& p, float pixel);
engine::Color Rocket(const engine::Vec2& p, float pixel);
engine::Color Wings(const engine::Vec2& p, float pixel);

/// The icon a part's `buttonSprite` names ("Wheel Icon", "Spikes Icon", "Fan Icon", "Rocket Icon",
/// "Wings Icon"), or nullptr for a name that has none.
engine::IconPainter ForButtonSprite(std::string_view buttonSprite);

}  // namespace game::part_icons
