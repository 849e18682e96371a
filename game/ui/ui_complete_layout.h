#pragma once
/// The level-complete page's look, built by code in the house style for a portrait screen: the game
/// dimmed behind, the coin counter at the top, a green "Level complete!" ribbon, the reward on a card
/// over a burst of light, the orange "x3" advert button (or, after a multiplied reward, the green
/// "Continue" in its place) and "No thanks" under it. Also the coin cloud the page flies its coins with.

#include "engine/core/object.h"

namespace game {

class CurrencyCloudController;
class UIComplete;

/// Builds the page "UIComplete" under the main canvas object `mainCanvas`, its buttons bound to the page.
/// Space and Escape press the decline button (the keyboard's way on once the reward is paid). The page's
/// canvas is left on: the page controller switches it off on its first frame.
UIComplete& BuildCompletePage(engine::Object& mainCanvas);

/// The scene's CurrencyCloudController under `mainCanvas`, with the cloud "Coins" of coin images the
/// level-complete page flies.
CurrencyCloudController& BuildCoinsCloud(engine::Object& mainCanvas);

}  // namespace game
