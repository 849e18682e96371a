#pragma once
/// The one entry point of the game's look for the scene: registers every model as an engine template
/// and prepares the walls' materials. Call once per context, before the pools and the level loader copy
/// templates (they are named by content).
///
/// Registered:
/// - "Coin", "Tape", "Finish" (see level_models.h for their children);
/// - for every prop kind of the level database, its model under the template name its prop file gives
///   (content/props/*.json, "CupPyramid Prop" ...; see prop_models.h and decor_models.h).
/// The room itself is not a template: the game scene builds it once with BuildRoom (room.h).

#include <string_view>

#include "engine/core/templates.h"
#include "game/level/level_database.h"
#include "game/look/level_models.h"

namespace game::look {

inline constexpr std::string_view COIN_TEMPLATE = "Coin";
inline constexpr std::string_view TAPE_TEMPLATE = "Tape";
inline constexpr std::string_view FINISH_TEMPLATE = "Finish";

/// The builder of the model of a prop kind; every kind has one.
engine::TemplateBuilder PropTemplate(Item kind);

/// Registers the templates listed above into `templates`. The skins' wall materials are not among them:
/// each is made when first asked for (WallMaterialFor) and its texture drawn when first shown.
void RegisterLookTemplates(engine::Templates& templates, const LevelDatabase& levels, const TrackSize& track = {});

}  // namespace game::look
