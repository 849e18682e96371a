#pragma once
/// The level's pooled objects as templates: the look's models with the behaviours and colliders that
/// make them work.
///
/// - "Cardboard": a track on the Ground layer (GroundRenderer with `track`'s settings, its mesh in the
///   cardboard material and its polygon collider);
/// - "Coin": the look's coin model with a CoinBehavior and a square trigger on its disc;
/// - "Finish": the look's finish with its trigger and FinishBehavior, handing the rover over at its
///   "Finish Point" child;
/// - "CoinPickUpParticle": a burst of gold sparks that plays whenever it is switched on and switches itself
///   off when it has faded;
/// - "Confetti": the finish's burst of paper confetti, the same way.
/// Call after game::look::RegisterLookTemplates (the coin model is taken from there) and before the
/// scene's pools are read, since they name these templates.

#include "engine/core/templates.h"
#include "game/track/ground_renderer.h"

namespace game {

inline constexpr const char* CARDBOARD_TEMPLATE = "Cardboard";
inline constexpr const char* CONFETTI_TEMPLATE = "Confetti";
inline constexpr const char* COIN_PICK_UP_PARTICLE_TEMPLATE = "CoinPickUpParticle";
/// Width and height of the finish's trigger, standing on its origin.
inline constexpr float FINISH_TRIGGER_WIDTH = 1.2f;
inline constexpr float FINISH_TRIGGER_HEIGHT = 4.0f;
/// Side of the coin's square trigger, world units.
inline constexpr float COIN_TRIGGER_SIZE = 0.8f;

void RegisterFlowTemplates(engine::Templates& templates, const GroundRenderer::Settings& track);

}  // namespace game
