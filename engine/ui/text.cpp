/*
 * Lays out a label and adds a textured quad to the UI batch for each glyph that has an atlas
 * region. Measuring and drawing both break the text into the same scratch list, so it holds
 * whatever the latest call left there. Drawing places lines in canvas units, converts each line's
 * start to screen pixels, then walks its glyphs in pixels at the rasterised size.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Horizontal placement: 0 left, 0.5 centre, 1 right; vertical: 0 bottom, 0.5 middle, 1 top.
Vec2 AlignFractions(TextAlign alignment) {
    // Relies on the enum's order, rows of three from the top: Right is 5, so column 2 gives 1 and
    // row 1 gives 0.5.
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace

// Empty text still measures one line high, because BreakLines yields an empty line for it.
Vec2 Text::Measure(float maxWidth) const {
    const Font& font = GetUiFont(style);
    BreakLines(font, text, fontSize, wrap ? maxWidth : 0.0f, lines_);
    float width = 0.0f;
    for (const TextLine& line : lines_) width = std::max(width, line.width);
    return {width, font.LineHeight(fontSize) * static_cast<float>(lines_.size())};
}

Vec2 Text::PreferredSize() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return Measure(rect ? rect->GetRect().Size().x : 0.0f);
}

void Text::Draw(const UiDrawContext& context, const Color& tint) {
    Font& font = GetUiFont(style);
    const UiRect& box = context.rect;
    BreakLines(font, text, fontSize, wrap ? box.Size().x : 0.0f, lines_);
    const float lineHeight = font.LineHeight(fontSize);
    // Lines past the box's height are left out; the first always shows (cut if need be).
    const auto fitting =
        static_cast<std::size_t>(std::max(1.0f, std::floor(box.Size().y / lineHeight + 1e-3f)));
    const std::size_t count = std::min(lines_.size(), fitting);
    const Vec2 align = AlignFractions(alignment);
    const float blockHeight = lineHeight * static_cast<float>(count);
    // The block's upper edge, y up: two 40-unit lines centred in a box from 0 to 100 give 10 + 80
    // = 90.
    const float top = box.min.y + (box.Size().y - blockHeight) * align.y + blockHeight;

    const int pixels = static_cast<int>(std::lround(fontSize * context.pixelsPerUnit));
    if (pixels < 1) return;
    // Glyphs are rasterised at the canvas scale; an element's own scale only stretches their
    // quads, so animating it needs no new images.
    const Vec2 stretch = context.toScreen.scale / context.pixelsPerUnit;
    const bool onPixels = stretch == Vec2(1.0f);
    UiClip clip;
    clip.AddRect(context.toScreen.Apply(box));
    UiBatch& batch = *context.batch;
    batch.SetClip(&clip);
    const Material& material = GetUiAtlas().GetMaterial();
    for (std::size_t i = 0; i < count; ++i) {
        const TextLine& line = lines_[i];
        const float left = box.min.x + (box.Size().x - line.width) * align.x;
        const float baseline = top - font.Ascent(fontSize) - lineHeight * static_cast<float>(i);
        Vec2 pen = context.toScreen.Apply(Vec2(left, baseline));
        if (onPixels) pen = glm::round(pen);
        std::uint32_t offset = line.begin;
        int glyph = offset < line.end ? font.GlyphIndex(NextCodepoint(text, offset)) : 0;
        float advance = 0.0f;  // pixels along the line at the rasterised size
        while (glyph) {
            const int next = offset < line.end ? font.GlyphIndex(NextCodepoint(text, offset)) : 0;
            const GlyphImage& image = font.Glyph(glyph, pixels);
            if (image.region) {
                Vec2 min = pen + Vec2(advance + float(image.left), float(image.bottom)) * stretch;
                if (onPixels) min = glm::round(min);
                const Vec2 size = Vec2(image.region->width, image.region->height) * stretch;
                batch.Quad(material, {min, min + size}, image.region->uv, tint);
            }
            advance += font.Advance(glyph, next, float(pixels));
            glyph = next;
        }
    }
    // The clip is a local, so the batch must let go of it before this returns.
    batch.SetClip(nullptr);
}

}  // namespace engine
