#pragma once
/// The game-over page's look, built by code in the house style for a portrait screen: the game dimmed
/// behind, a red "Level failed" ribbon with a line on what the advert buys, the big pulsing "Skip level"
/// advert button, and "No thanks" under it once the page's delay has passed.

#include "engine/core/object.h"

namespace game {

class UIGameOver;

/// Builds the page "UIGameOver" under the main canvas object `mainCanvas`, its buttons bound to the page;
/// the decline button comes up `noThanksDelay` seconds after the entry. Space and Escape press the decline
/// button: a key never spends an advert. The page's canvas is left on: the page controller switches it
/// off on its first frame.
UIGameOver& BuildGameOverPage(engine::Object& mainCanvas, float noThanksDelay);

}  // namespace game
