/*
 * Draws each icon for a single point `p` as a signed distance, negative inside the shape, which
 * Mono turns into a colour using `pixel`. Union joins shapes, Cut takes the second out of the
 * first, and Intersect keeps what both cover; subtracting a constant from a distance swells the
 * outline and rounds its corners. No state is kept between calls. LinkIcon hands out three of the
 * painters by name.
 */
#include "game/ui/menu_icons.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/ui/icons.h"
#include "engine/ui/sdf.h"

namespace game::menu_icons {

using engine::Vec2;
using namespace engine::sdf;

engine::Color ShoppingBag(const Vec2& p, float pixel) {
    const Vec2 bag[4] = {{-0.58f, 0.22f}, {0.58f, 0.22f}, {0.5f, -0.72f}, {-0.5f, -0.72f}};
    const float body = Polygon(p, bag) - 0.06f;
    const float handle = Arc(p, {0.0f, 0.22f}, 0.3f, 0.07f, -PI * 0.5f, PI * 0.5f);
    // The handle's ends go into two holes punched in the bag's top.
    const Vec2 mirrored(std::abs(p.x), p.y);
    const float hole = Circle(mirrored, {0.3f, 0.06f}, 0.07f);
    // `-(p.y - 0.12f)` is negative above y = 0.12, so the handle stops there, just below the
    // holes' top edge (0.06 + 0.07 = 0.13).
    return engine::icons::Mono(Union(Cut(body, hole), Intersect(handle, -(p.y - 0.12f))), pixel);
}

engine::Color Shield(const Vec2& p, float pixel) {
    const Vec2 outline[5] = {{0.0f, 0.78f}, {0.62f, 0.52f}, {0.52f, -0.2f}, {0.0f, -0.8f}, {-0.52f, -0.2f}};
    const float shield = Polygon(p, outline) - 0.05f;
    const float tick = Union(Segment(p, {-0.26f, 0.0f}, {-0.06f, -0.22f}, 0.085f),
                             Segment(p, {-0.06f, -0.22f}, {0.3f, 0.26f}, 0.085f));
    return engine::icons::Mono(Cut(shield, tick), pixel);
}

engine::Color Document(const Vec2& p, float pixel) {
    const Vec2 sheet[5] = {{-0.5f, 0.76f}, {0.22f, 0.76f}, {0.5f, 0.48f}, {0.5f, -0.76f}, {-0.5f, -0.76f}};
    const float page = Polygon(p, sheet) - 0.04f;
    float lines = Segment(p, {-0.28f, 0.28f}, {0.28f, 0.28f}, 0.055f);
    lines = Union(lines, Segment(p, {-0.28f, 0.02f}, {0.28f, 0.02f}, 0.055f));
    lines = Union(lines, Segment(p, {-0.28f, -0.24f}, {0.12f, -0.24f}, 0.055f));
    return engine::icons::Mono(Cut(page, lines), pixel);
}

engine::Color Star(const Vec2& p, float pixel) {
    Vec2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees clockwise from the top, tips on even corners and notches on odd
        // ones: corner 0 is (0, 0.74), corner 1 about (0.21, 0.23). The 0.06 shift down roughly
        // centres the star, whose lower tips reach less far than its top one.
        const float angle = PI * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? 0.8f : 0.36f;
        corners[i] = {radius * std::sin(angle), radius * std::cos(angle) - 0.06f};
    }
    return engine::icons::Mono(Polygon(p, corners) - 0.05f, pixel);
}

engine::Color Globe(const Vec2& p, float pixel) {
    const float rim = std::abs(Circle(p, {0, 0}, 0.7f)) - 0.07f;
    // Squeezing x makes the circle an ellipse 0.34 * 0.7 = 0.238 wide on each side. Multiplying by
    // 0.34 restores true distances at its sides; towards the poles the line comes out thicker.
    const float meridian = std::abs(glm::length(p / Vec2(0.34f, 1.0f)) - 0.7f) * 0.34f - 0.05f;
    const float equator = Segment(p, {-0.7f, 0.0f}, {0.7f, 0.0f}, 0.06f);
    const float axis = Segment(p, {0.0f, -0.7f}, {0.0f, 0.7f}, 0.06f);
    const float lines = Intersect(Union(Union(meridian, equator), axis), Circle(p, {0, 0}, 0.7f));
    return engine::icons::Mono(Union(rim, lines), pixel);
}

namespace {

/// A round head over a body whose hem is three lobes, with two eyes cut out.
float Ghost(const Vec2& p) {
    // The head's radius equals the body's half width and its centre lies on the body's top edge,
    // so the sides run on smoothly.
    const float head = Circle(p, {0.0f, 0.18f}, 0.52f);
    const float body = Box(p, {0.0f, -0.22f}, {0.52f, 0.4f}, 0.0f);
    float hem = Circle(p, {-0.35f, -0.62f}, 0.17f);
    hem = Union(hem, Circle(p, {0.0f, -0.62f}, 0.17f));
    hem = Union(hem, Circle(p, {0.35f, -0.62f}, 0.17f));
    const float shape = Union(head, Union(body, hem));
    const float eyes = Union(Circle(p, {-0.18f, 0.2f}, 0.1f), Circle(p, {0.18f, 0.2f}, 0.1f));
    return Cut(shape, eyes);
}

}  // namespace

engine::Color GhostOn(const Vec2& p, float pixel) {
    return engine::icons::Mono(Ghost(p), pixel);
}

engine::Color GhostOff(const Vec2& p, float pixel) {
    const float slash = Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.07f);
    // The wider gap is cut before the slash is joined on; in the other order it would erase the
    // slash too.
    const float gap = Segment(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.18f);
    return engine::icons::Mono(Union(Cut(Ghost(p), gap), slash), pixel);
}

engine::IconPainter LinkIcon(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, engine::IconPainter>, 3> NAMED{{
        {"document", &Document},
        {"star", &Star},
        {"globe", &Globe},
    }};
    for (const auto& [spelling, painter] : NAMED) {
        if (spelling == name) return painter;
    }
    return nullptr;
}

}  // namespace game::menu_icons
