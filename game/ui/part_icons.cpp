/*
 * Draws each icon by combining signed distances to simple shapes, negative inside, into one
 * distance that Mono turns into a colour for the given pixel size. Both wheels share Tyre and
 * differ in its radius and the added spikes. Part content reaches the painters through
 * ForButtonSprite, which looks them up by name.
 */
#include "game/ui/part_icons.h"

#include <array>
#include <utility>

#include "engine/ui/icons.h"
#include "engine/ui/sdf.h"

namespace game::part_icons {
namespace {

using engine::Vec2;
using namespace engine::sdf;

float Tyre(const Vec2& p, float outer) {
    // The absolute value turns a circle into a band 0.12 to either side of its centre line. For
    // outer 0.8 that line is at 0.68 and the band runs from 0.56 to 0.8.
    const float ring = std::abs(glm::length(p) - (outer - 0.12f)) - 0.12f;
    const Vec2 q = Repeat(p, 5);
    // One segment in the folded space appears as five spokes. It ends at outer - 0.2, inside the
    // band, so no gap shows between spoke and ring.
    const float spokes = Segment(q, {0.0f, 0.0f}, {0.0f, outer - 0.2f}, 0.06f);
    return Union(Union(ring, spokes), Circle(p, {0, 0}, 0.17f));
}

}  // namespace

engine::Color Wheel(const Vec2& p, float pixel) {
    return engine::icons::Mono(Tyre(p, 0.8f), pixel);
}

engine::Color SpikedWheel(const Vec2& p, float pixel) {
    const Vec2 q = Repeat(p, 10);
    // The spikes' base at 0.6 lies under the tyre's outer edge at 0.66, which joins the two.
    // Subtracting 0.02 swells and rounds the triangle, so its tip reaches about 0.95 and stays
    // inside the picture's edge at 1.
    const float spike = Triangle(q, {-0.12f, 0.6f}, {0.0f, 0.93f}, {0.12f, 0.6f}) - 0.02f;
    return engine::icons::Mono(Union(Tyre(p, 0.66f), spike), pixel);
}

engine::Color Fan(const Vec2& p, float pixel) {
    const Vec2 q = Repeat(Rotate(p, 0.35f), 3);
    // A blade: a long oval leaning a little, as if it turns.
    const Vec2 blade = Rotate(q - Vec2(0.0f, 0.45f), -0.3f);
    const float d = glm::length(blade / Vec2(0.22f, 0.4f)) - 1.0f;
    // Dividing by the half-axes made the oval a unit circle, so d is not in picture units. The
    // short half-axis brings it back: true across the blade, but only 0.22 / 0.4 = 0.55 of the
    // real distance beyond its long ends.
    const float blades = d * 0.22f;
    const float hub = Circle(p, {0, 0}, 0.2f);
    // The hole is cut after the union, so it goes through the blades as well as the hub.
    return engine::icons::Mono(Cut(Union(blades, hub), Circle(p, {0, 0}, 0.07f)), pixel);
}

engine::Color Rocket(const Vec2& p, float pixel) {
    const Vec2 q = Rotate(p, 0.785f);  // drawn upright, shown flying up and to the right
    const Vec2 body[6] = {{0.0f, 0.82f},    {0.22f, 0.5f},  {0.22f, -0.38f},
                          {-0.22f, -0.38f}, {-0.22f, 0.5f}, {0.0f, 0.82f}};
    const float hull = Polygon(q, body) - 0.05f;
    const Vec2 fins[4] = {{0.22f, -0.05f}, {0.46f, -0.42f}, {0.46f, -0.56f}, {0.22f, -0.38f}};
    // Folding x onto its positive side lets one fin outline serve both sides of the hull.
    const Vec2 mirrored(std::abs(q.x), q.y);
    const float fin = Polygon(mirrored, fins) - 0.03f;
    const float flame = Triangle(q, {-0.13f, -0.48f}, {0.13f, -0.48f}, {0.0f, -0.86f}) - 0.03f;
    const float window = Circle(q, {0.0f, 0.28f}, 0.1f);
    return engine::icons::Mono(Cut(Union(Union(hull, fin), flame), window), pixel);
}

engine::Color Wings(const Vec2& p, float pixel) {
    const Vec2 q(std::abs(p.x), p.y);  // one wing, mirrored
    float feathers = Segment(q, {0.12f, 0.0f}, {0.86f, 0.46f}, 0.14f);
    feathers = Union(feathers, Segment(q, {0.12f, -0.1f}, {0.8f, 0.14f}, 0.12f));
    feathers = Union(feathers, Segment(q, {0.12f, -0.2f}, {0.66f, -0.18f}, 0.1f));
    const float body = Box(p, {0.0f, -0.05f}, {0.1f, 0.3f}, 0.1f);
    return engine::icons::Mono(Union(feathers, body), pixel);
}

engine::IconPainter ForButtonSprite(std::string_view buttonSprite) {
    static constexpr std::array<std::pair<std::string_view, engine::IconPainter>, 5> NAMED{{
        {"Wheel Icon", &Wheel},
        {"Spikes Icon", &SpikedWheel},
        {"Fan Icon", &Fan},
        {"Rocket Icon", &Rocket},
        {"Wings Icon", &Wings},
    }};
    for (const auto& [name, painter] : NAMED) {
        // The match is exact, including case and spaces.
        if (name == buttonSprite) return painter;
    }
    return nullptr;
}

}  // namespace game::part_icons
