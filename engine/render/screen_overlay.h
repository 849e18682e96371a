#pragma once
/// Something drawn over every camera's picture in screen pixels: the canvas UI.
///
/// After all cameras, the renderer asks each registered overlay, in ascending Order() (then registration
/// order), to append its draw items; they are drawn in the order they were added, with x, y in pixels from
/// the bottom-left corner of the screen (or the output target), no depth test and no face culling. Register
/// with GetRenderRegistry().overlays while the overlay should show and remove it when it should not.

#include "engine/render/draw_list.h"

namespace engine {

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    /// Lower orders draw first (underneath).
    virtual int Order() const { return 0; }
    /// Appends this overlay's items for a `width` x `height` pixel screen. Must not allocate once warm.
    /// False when a resource the overlays share (the UI's atlas) had to be rebuilt while collecting, so the
    /// items collected so far may draw from pixels that are gone: the renderer then collects every overlay
    /// of the frame again, once.
    virtual bool CollectOverlay(int width, int height, DrawList& list) = 0;
};

}  // namespace engine
