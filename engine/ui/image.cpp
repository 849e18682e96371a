#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Where a nine-slice's cuts fall along one axis, on the screen and in the picture.
struct Slices {
    float at[4];
    float uv[4];
};

/// Cuts `corner` pixels in from each end of [low, high], or at the middle when the two corners would
/// overlap, the corner's picture then cut short in the same share.
Slices Slice(float low, float high, float corner, float uvLow, float uvHigh, float uvCorner) {
    const float reach = std::min(corner, 0.5f * (high - low));
    const float share = corner > 0.0f ? reach / corner : 1.0f;
    return {{low, low + reach, high - reach, high},
            {uvLow, uvLow + uvCorner * share, uvHigh - uvCorner * share, uvHigh}};
}

}  // namespace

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
    const float units = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(size.x, size.y));
    const RoundedShape shape =
        RoundedShapeRegion(static_cast<int>(std::lround(units * context.pixelsPerUnit)),
                           static_cast<int>(std::lround(context.softness * context.pixelsPerUnit)));
    if (!shape.region) return;
    // Shape pixels to screen pixels: 1 unless an element scale (an animation) is at work.
    const Vec2 stretch = context.toScreen.scale / context.pixelsPerUnit;
    const Vec2 margin = stretch * float(shape.Margin());
    const Vec2 inset = stretch * float(shape.Inset());
    const UiRect outer{screen.min - margin, screen.max + margin};
    const UiRect& uv = shape.region->uv;
    const float inner = (uv.max.x - uv.min.x) / float(shape.region->width) * float(shape.Inset());
    // The corners are a whole number of pixels, the rectangle is not: where two corners would overlap (a
    // disc or pill a fraction smaller than their picture) they meet in the middle instead, their pictures
    // cut short, so no strip is drawn twice (a darker seam through a translucent shape).
    const Slices columns = Slice(outer.min.x, outer.max.x, inset.x, uv.min.x, uv.max.x, inner);
    const Slices rows = Slice(outer.min.y, outer.max.y, inset.y, uv.min.y, uv.max.y, inner);
    const float* xs = columns.at;
    const float* us = columns.uv;
    const float* ys = rows.at;
    const float* vs = rows.uv;
    const Material& material = GetUiAtlas().GetMaterial();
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
