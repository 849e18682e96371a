#pragma once
/// The level's pooled objects as templates: the look's models with the behaviours and colliders that
/// make them work.
///
/// - "Cardboard": a track on the Ground layer (GroundRenderer with `track`'s settings, its mesh in the
///   cardboard material and its polygon collider);
/// - "Coin": the look's coin model with a CoinBehavior and a square trigger on its disc.
/// Call after game::look::RegisterLookTemplates (the coin model is taken from there) and before the
/// scene's pools are read, since they name these templates.

#include "engine/core/templates.h"
#include "game/track/ground_renderer.h"

namespace game {

inline constexpr const char* CARDBOARD_TEMPLATE = "Cardboard";
/// Side of the coin's square trigger, world units.
inline constexpr float COIN_TRIGGER_SIZE = 0.8f;

void RegisterFlowTemplates(engine::Templates& templates, const GroundRenderer::Settings& track);

}  // namespace game
