#pragma once
/// The rover's templates: the rover itself, and the working part and the tray look of every part kind of
/// the level database, each under the template names its part file gives (`partObject`, `buildVisuals`).
///
/// A part kind's name (its file name in content/parts) picks its model and behaviour: "body", "wheel",
/// "spiked-wheel", "fan", "rocket" or "wings". Its tuned numbers (mass, force, impulse, radius) come from
/// the part file; a number the file leaves out takes the kind's value below. A kind of another name gets
/// no templates and one problem line naming its part file.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/templates.h"
#include "game/level/level_database.h"

namespace game {

/// The rover object: a RoverBehavior on a 2D rigid body, on the Rover layer.
inline constexpr std::string_view ROVER_TEMPLATE = "Rover";
inline constexpr float ROVER_MASS = 2.0f;

/// The tuned numbers a part file may leave out.
namespace part_defaults {
inline constexpr float BODY_MASS = 1.0f;
inline constexpr float WHEEL_MASS = 0.5f;
inline constexpr float WHEEL_FORCE = 6.0f;
inline constexpr float WHEEL_RADIUS = 0.35f;
inline constexpr float BOOSTER_MASS = 0.4f;
inline constexpr float FAN_FORCE = 10.0f;
inline constexpr float FAN_IMPULSE = 20.0f;
inline constexpr float ROCKET_FORCE = 14.0f;
inline constexpr float ROCKET_IMPULSE = 6.0f;
inline constexpr float WINGS_FORCE = 8.0f;
inline constexpr float WINGS_IMPULSE = 4.0f;
}  // namespace part_defaults

/// Registers the rover and every part kind's two templates and returns the problems (none when every
/// kind is known). Call once per context, before the level pools copy them.
std::vector<std::string> RegisterRoverTemplates(engine::Templates& templates, const LevelDatabase& levels);

}  // namespace game
