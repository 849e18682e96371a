/*
 * Turns an image into textured quads in the canvas's batch. Draw maps the element's rectangle to
 * the screen, sets the clip for a partial fill and picks one way of drawing: icon first, then
 * sprite, then rounded shape, then flat colour. Rounded shapes and icons are rasterised at the
 * canvas's own scale, and their quads are stretched by whatever element scale is left over.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIImage::Draw(const UiDrawContext& context, const Color& tint) {
    UiBatch& batch = *context.batch;
    const UiRect screen = context.toScreen.Apply(context.rect);
    UiClip clip;
    if (fillMethod == FillMethod::Horizontal) clip = UiClip::Horizontal(screen, fillAmount);
    if (fillMethod == FillMethod::Radial360) clip = UiClip::Radial(screen.Center(), fillAmount);
    batch.SetClip(&clip);
    UiAtlas& atlas = GetUiAtlas();
    // The order is the precedence: an icon hides a sprite, and a sprite ignores the corner radius.
    // A sprite without a texture falls through to the rounded or flat drawing.
    if (icon) {
        DrawIcon(context, screen, tint);
    } else if (sprite && sprite->texture) {
        batch.Quad(atlas.MaterialFor(sprite->texture), screen, sprite->uv, tint);
    } else if (cornerRadius > 0.0f || context.softness > 0.0f) {
        DrawRounded(context, screen, tint);
    } else {
        batch.Quad(atlas.GetMaterial(), screen, atlas.WhiteUv(), tint);
    }
    // The batch is shared with whatever is drawn next, so the clip must not outlive this image.
    // The helpers' early returns still arrive here.
    batch.SetClip(nullptr);
}

void UIImage::DrawRounded(const UiDrawContext& context, const UiRect& screen, const Color& tint) {
    const Vec2 size = context.rect.Size();
    // A 100 by 40 rectangle with radius 999 gets 20, so its short ends become half circles.
    const float units = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(size.x, size.y));
    const RoundedShape shape =
        RoundedShapeRegion(static_cast<int>(std::lround(units * context.pixelsPerUnit)),
                           static_cast<int>(std::lround(context.softness * context.pixelsPerUnit)));
    if (!shape.region) return;
    // Shape pixels to screen pixels: 1 unless an element scale (an animation) is at work.
    const Vec2 stretch = context.toScreen.scale / context.pixelsPerUnit;
    // The picture reaches beyond the rectangle by the margin, which leaves room for the blur. The
    // inset is the width of a corner slice, counted from the picture's outer edge.
    const Vec2 margin = stretch * float(shape.Margin());
    const Vec2 inset = stretch * float(shape.Inset());
    const float xs[4] = {screen.min.x - margin.x, screen.min.x - margin.x + inset.x,
                         screen.max.x + margin.x - inset.x, screen.max.x + margin.x};
    const float ys[4] = {screen.min.y - margin.y, screen.min.y - margin.y + inset.y,
                         screen.max.y + margin.y - inset.y, screen.max.y + margin.y};
    const UiRect& uv = shape.region->uv;
    // One atlas pixel in texture coordinates. It is taken from the width but used for v as well,
    // which relies on the atlas being as wide as it is high.
    const float texel = (uv.max.x - uv.min.x) / float(shape.region->width);
    const float inner = texel * float(shape.Inset());
    const float us[4] = {uv.min.x, uv.min.x + inner, uv.max.x - inner, uv.max.x};
    const float vs[4] = {uv.min.y, uv.min.y + inner, uv.max.y - inner, uv.max.y};
    const Material& material = GetUiAtlas().GetMaterial();
    // Nine quads: the corners keep their size, the edges stretch along one axis and the middle
    // along both. Positions and texture coordinates must use the same indices.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            context.batch->Quad(material, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint);
        }
    }
}

void UIImage::DrawIcon(const UiDrawContext& context, const UiRect& screen, const Color& tint) {
    const Vec2 size = context.rect.Size();
    // The shorter side decides: 40 by 60 units at 1.5 pixels per unit gives a 60 pixel icon.
    const int pixels = static_cast<int>(std::lround(std::min(size.x, size.y) * context.pixelsPerUnit));
    const AtlasRegion* region = IconRegion(icon, pixels);
    if (!region) return;
    const Vec2 stretch = context.toScreen.scale / context.pixelsPerUnit;
    const Vec2 extent = stretch * float(pixels);
    Vec2 min = screen.Center() - extent * 0.5f;
    // On whole pixels when unscaled, so every texel lands on one pixel.
    if (stretch == Vec2(1.0f)) min = glm::round(min);
    context.batch->Quad(GetUiAtlas().GetMaterial(), {min, min + extent}, region->uv, tint);
}

}  // namespace engine
