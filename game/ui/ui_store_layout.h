#pragma once
/// The store page's look, built by code in the house style (ui_kit.h) for a portrait screen: the coin
/// counter top left, the title, the close button top right, the preview of the selected skin in the
/// middle, and the panel that slides up from the bottom with the tabs, the swiped pages of tiles (three
/// by three), the page dots and the two buttons (unlock random, coins for an advert). Sizes are canvas
/// units of the 1080 x 1920 reference.
///
/// The page's templates (a tile, a page, a dot) are builders the page hands its pools, so the pools fill
/// themselves when the page controller initialises the page. The preview's corner and camera are built
/// beside the page (see product_preview_scene.h).

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/ui/ui_controller.h"

namespace game {

class UIStore;

/// Builds the page "UIStore" under `mainCanvas`; the close button returns to `mainMenuPageType`. Every
/// camera among `worldCameras` stops drawing the preview's layer. The page's canvas is left on: the page
/// controller switches it off on its first frame.
UIStore& BuildStorePage(engine::Object& mainCanvas, PageType mainMenuPageType,
                        std::initializer_list<engine::Camera*> worldCameras = {});

}  // namespace game
