/*
 * Draws pictures pixel by pixel into the shared atlas, each made on first use and found by its key
 * afterwards. Icons take their colours from a painter function; rounded shapes are plain white,
 * with the outline carried in alpha alone. Both take the same path: a key built from the inputs
 * that set the picture, a lookup, and on a miss an insert followed by a write to each pixel. A
 * failed insert hands the caller a null region.
 */
#include "engine/ui/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/sdf.h"

namespace engine {
namespace {

// Clamped before scaling, so 1.2 saturates at 255 rather than wrapping; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void Store(UiAtlas& atlas, const AtlasRegion& region, int x, int y, const Color& color) {
    atlas.SetPixel(region.x + x, region.y + y, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

}  // namespace

const AtlasRegion* IconRegion(IconPainter painter, int pixels) {
    if (pixels < 1 || !painter) return nullptr;
    UiAtlas& atlas = GetUiAtlas();
    // A painter's address tells icons apart; the low 16 bits of the key hold the size.
    const std::uint64_t identity =
        (reinterpret_cast<std::uintptr_t>(painter) << 16) | std::uint64_t(pixels & 0xFFFF);
    const std::uint64_t key = AtlasKey(AtlasKind::Icon, identity);
    if (const AtlasRegion* found = atlas.Find(key)) return found;
    const AtlasRegion* region = atlas.Insert(key, pixels, pixels);
    if (!region) return nullptr;
    const float pixel = 2.0f / static_cast<float>(pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Samples at pixel centres: in a picture 4 pixels wide they fall at -0.75, -0.25, 0.25
            // and 0.75.
            const Vec2 p((x + 0.5f) * pixel - 1.0f, (y + 0.5f) * pixel - 1.0f);
            Store(atlas, *region, x, y, painter(p, pixel));
        }
    }
    return region;
}

RoundedShape RoundedShapeRegion(int radius, int softness) {
    RoundedShape shape;
    shape.radius = std::clamp(radius, 0, 512);
    shape.softness = std::clamp(softness, 0, 256);
    UiAtlas& atlas = GetUiAtlas();
    const std::uint64_t key =
        AtlasKey(AtlasKind::Shape, (std::uint64_t(shape.radius) << 16) | std::uint64_t(shape.softness));
    shape.region = atlas.Find(key);
    if (shape.region) return shape;
    // Radius 8 and softness 4 give an inset of 13, a size of 28 and a half extent of 14 - 5 = 9:
    // the radius plus one pixel of flat middle.
    const int size = 2 * shape.Inset() + 2;
    shape.region = atlas.Insert(key, size, size);
    if (!shape.region) return shape;
    const float half = 0.5f * size - shape.Margin();
    const Vec2 centre(0.5f * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d =
                sdf::Box(Vec2(x + 0.5f, y + 0.5f), centre, Vec2(half), static_cast<float>(shape.radius));
            // A soft edge fades over twice the softness, centred on the shape's edge, like a blur would.
            const float alpha = shape.softness > 0
                                    ? 1.0f - glm::smoothstep(-float(shape.softness), float(shape.softness), d)
                                    : sdf::Coverage(d, 1.0f);
            Store(atlas, *shape.region, x, y, Color(1, 1, 1, alpha));
        }
    }
    return shape;
}

}  // namespace engine
