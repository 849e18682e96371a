#pragma once
/// The main menu's look, built by code in the house style (ui_kit.h) for a portrait screen, over the level
/// and its parts tray: the coin counter top left (where the in-game page has its own), the settings gear
/// top right with its column unfolding beneath, the store button at the right edge, and the big pulsing
/// play button above the tray. Canvas units of the 1080 x 1920 reference, anchored to the screen's edges.

#include "engine/core/object.h"
#include "game/ui/settings_content.h"
#include "game/ui/ui_controller.h"

namespace game {

class SettingsPanel;
class UIMainMenu;

struct MainMenuParts {
    UIMainMenu* page = nullptr;
    SettingsPanel* settings = nullptr;
};

/// Builds the page "UIMainMenu" under `mainCanvas` with its settings panel (sound, vibration, consent,
/// then one button per link of `settings`); its store button leads to `storePageType`. The page's canvas
/// is left on: the page controller switches it off on its first frame.
MainMenuParts BuildMainMenuPage(engine::Object& mainCanvas, PageType storePageType, const SettingsContent& settings);

}  // namespace game
