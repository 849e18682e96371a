#pragma once
/// Pictures made by code and rasterised into the atlas at the pixel size they are shown at: icons
/// (painters over the square [-1, 1]², y up) and the rounded rectangles that buttons and panels are drawn
/// as (a nine-slice: the corners keep their pixel size, the edges and middle stretch).

#include "engine/ui/ui_atlas.h"

namespace engine {

/// The straight-alpha colour of an icon at `p` in [-1, 1]² (y up); `pixel` is one pixel's size there, so
/// edges can be exactly one pixel soft. A plain function, so icons cost nothing to name and compare.
using IconPainter = Color (*)(const Vec2& p, float pixel);

/// The atlas region holding `painter` at `pixels` x `pixels`, rasterised on first use (nullptr when the
/// atlas is full or `pixels` is below 1).
const AtlasRegion* IconRegion(IconPainter painter, int pixels);

/// A rounded rectangle for nine-slicing: corners of `radius` pixels, edges blurred over `softness` pixels
/// (0: a crisp one-pixel edge; more: a shadow). The picture is square, 2 * Inset() + 2 pixels wide, with
/// the shape's edge `Margin()` pixels in from the picture's border.
struct RoundedShape {
    const AtlasRegion* region = nullptr;
    int radius = 0;
    int softness = 0;

    int Margin() const { return softness + 1; }
    /// Pixels from the picture's border to where the flat middle begins.
    int Inset() const { return Margin() + radius; }
};
RoundedShape RoundedShapeRegion(int radius, int softness);

}  // namespace engine
