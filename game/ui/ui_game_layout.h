#pragma once
/// The in-game page's look, built by code in the house style (ui_kit.h): the coin counter top left, the
/// home button top right with the replay button under it, the parts tray with the launch button, and the
/// sliding panel of part control buttons once the rover runs. Everything is placed in canvas units of the
/// 1080 x 1920 reference and anchored to the screen's edges; the tray and the panel go along the bottom
/// on an upright screen and to the sides on a wide one (GamePageArranger, which the page carries).

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class UIGame;
class UITouchHandler;

/// What the scene wires beyond the page itself: the tray panel and its slot images (SlotsController's
/// `slotsParent` and `slots`), and the build phase's touch handler (its `slotsController`), which covers
/// the whole page behind every button.
struct GamePageParts {
    UIGame* page = nullptr;
    engine::RectTransform* trayPanel = nullptr;
    std::vector<engine::Ref<engine::UIImage>> traySlots;
    UITouchHandler* touchHandler = nullptr;
};

/// The coin counter pill at the top left that the in-game page and the main menu both wear, so the count
/// stays in one place from one page to the other: its element (to pop) and its amount text.
struct CoinCounterParts {
    engine::RectTransform* rect = nullptr;
    engine::Text* amount = nullptr;
};
CoinCounterParts BuildCoinCounter(engine::Object& page);

/// The level-number label the main menu and the in-game page share (UILevelNumberText), a child of the
/// main canvas object `mainCanvas` outside every page, so it stays up while one page gives way to the
/// other. It starts hidden.
engine::Text& BuildLevelNumberLabel(engine::Object& mainCanvas);

/// Builds the page "UIGame" under `mainCanvas` with `partButtonCount` control buttons and `traySlotCount`
/// tray slots; `levelLabel` becomes its level caption. The page's canvas is left on: the page controller
/// switches it off on its first frame.
GamePageParts BuildGamePage(engine::Object& mainCanvas, engine::Text& levelLabel, int partButtonCount,
                            int traySlotCount);

}  // namespace game
