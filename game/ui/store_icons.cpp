/*
 * Supplies the store's pictures in two ways. The icon functions give the colour at a single point:
 * they measure its signed distance to a few shapes, negative inside, join these with Union and let
 * Mono turn the result into a colour. ProductSprite instead hands out a cached sprite over a
 * skin's wall texture.
 */
#include "game/ui/store_icons.h"

#include <map>

#include "engine/core/context.h"
#include "engine/render/material.h"
#include "engine/ui/icons.h"
#include "engine/ui/sdf.h"
#include "game/look/wall_materials.h"

namespace game::store_icons {

namespace {

using engine::Vec2;
using namespace engine::sdf;

/// One sprite per skin id, over the skin's wall texture.
engine::ContextStatic<std::map<std::int32_t, std::shared_ptr<engine::Sprite>>> sprites;

}  // namespace

engine::Color Advert(const Vec2& p, float pixel) {
    // The absolute value turns the filled box into an outline 0.08 wide on each side of its edge:
    // a point 0.1 inside gives 0.1 - 0.08 = 0.02, which is outside the line.
    const float frame = std::abs(Box(p, {0.0f, 0.08f}, {0.78f, 0.56f}, 0.16f)) - 0.08f;
    const float stand = Union(Segment(p, {-0.3f, -0.74f}, {0.3f, -0.74f}, 0.07f),
                              Segment(p, {0.0f, -0.56f}, {0.0f, -0.74f}, 0.07f));
    // Subtracting 0.04 grows the triangle by that much and rounds its corners.
    const float play = Triangle(p, {-0.2f, -0.2f}, {-0.2f, 0.36f}, {0.3f, 0.08f}) - 0.04f;
    return engine::icons::Mono(Union(Union(frame, stand), play), pixel);
}

engine::Color ComingSoon(const Vec2& p, float pixel) {
    const Vec2 q(p.x, std::abs(p.y));  // the two bulbs mirror each other
    const float glass = std::abs(Triangle(q, {-0.46f, 0.64f}, {0.46f, 0.64f}, {0.0f, 0.04f}) - 0.04f) - 0.06f;
    const float cap = Box(q, {0.0f, 0.74f}, {0.58f, 0.08f}, 0.06f);
    // The sand: a heap in the lower bulb, a last grain falling through the waist.
    const float heap = Triangle(p, {-0.3f, -0.6f}, {0.3f, -0.6f}, {0.0f, -0.32f});
    // Measured from p, not q: q.y is never negative, so sand placed below the waist would be all
    // but lost in the mirrored space.
    const float grain = Segment(p, {0.0f, -0.02f}, {0.0f, -0.22f}, 0.035f);
    return engine::icons::Mono(Union(Union(glass, cap), Union(heap, grain)), pixel);
}

std::shared_ptr<engine::Sprite> ProductSprite(const StoreProduct& product) {
    const auto* skin = dynamic_cast<const EnvironmentSkinProduct*>(&product);
    if (!skin) return nullptr;
    // A reference into the map: the first request for an id inserts a null entry, and the
    // assignment below fills it in place.
    std::shared_ptr<engine::Sprite>& sprite = sprites.Get()[skin->id];
    const std::shared_ptr<engine::Texture> texture =
        look::WallMaterialFor(*skin)->GetTexture(engine::properties::MAIN_TEX);
    // Also remade when the material has moved to another texture object; tiles holding the old
    // sprite keep it until they ask again.
    if (!sprite || sprite->texture != texture) {
        sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
    }
    return sprite;
}

}  // namespace game::store_icons
