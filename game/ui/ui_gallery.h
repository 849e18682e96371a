#pragma once
/// A demonstration page of the UI toolkit: every widget and icon on one canvas (rounded buttons with
/// shadows, bold and wrapped text, horizontal and radial fills, layout groups, a blocking group, the
/// icon kit and the part icons), replaying the pop, fade, slide and fill animations every few seconds
/// (UiGalleryShow; it needs a tween scheduler). For checking the look on a device size; `--ui-gallery` shows it.

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace game {

/// Builds the page under a new root canvas object "UIGallery" (under `parent`, nullptr: the scene root)
/// for a `width` x `height` pixel screen: portrait screens scale with the width, landscape ones with the
/// height. Returns the canvas.
engine::Canvas& BuildUiGallery(int width, int height, engine::Object* parent = nullptr);

}  // namespace game
