#pragma once
/// Signed distances to simple shapes (negative inside), for icons and rounded shapes made by code.
/// A picture is a few of these combined with min (union) and max (intersection, cut), then turned into
/// coverage at the pixel size it is shown at, which keeps every edge crisp and one pixel soft at any scale.

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::sdf {

inline constexpr float PI = 3.14159265f;

inline float Circle(const Vec2& p, const Vec2& centre, float radius) {
    return glm::length(p - centre) - radius;
}

/// A box of half extents `half` with corners rounded by `radius` (at most the smaller half extent).
inline float Box(const Vec2& p, const Vec2& centre, const Vec2& half, float radius = 0.0f) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// A stroke from a to b, `radius` thick on each side, with round ends.
inline float Segment(const Vec2& p, const Vec2& a, const Vec2& b, float radius) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

/// A convex or concave polygon given by its corners in order.
template <int N>
float Polygon(const Vec2& p, const Vec2 (&v)[N]) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (int i = 0, j = N - 1; i < N; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline float Triangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    const Vec2 corners[3] = {a, b, c};
    return Polygon(p, corners);
}

/// Part of a ring of `radius` and stroke half-width `half`, from angle `from` to `to` (radians, clockwise
/// from the top), with round ends.
inline float Arc(const Vec2& p, const Vec2& centre, float radius, float half, float from, float to) {
    const Vec2 q = p - centre;
    float angle = std::atan2(q.x, q.y);
    if (angle < from) angle += 2.0f * PI;
    if (angle >= from && angle <= to) return std::abs(glm::length(q) - radius) - half;
    const Vec2 start = centre + radius * Vec2(std::sin(from), std::cos(from));
    const Vec2 end = centre + radius * Vec2(std::sin(to), std::cos(to));
    return std::min(glm::length(p - start), glm::length(p - end)) - half;
}

/// `p` turned anticlockwise by `radians` about `centre`: a shape drawn upright and evaluated at Rotate(p)
/// shows turned clockwise by `radians`.
inline Vec2 Rotate(const Vec2& p, float radians, const Vec2& centre = Vec2(0.0f)) {
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 q = p - centre;
    return centre + Vec2(c * q.x - s * q.y, s * q.x + c * q.y);
}

/// Folds `p` into the upright sector of a pattern repeated `count` times around the origin.
inline Vec2 Repeat(const Vec2& p, int count) {
    const float sector = 2.0f * PI / static_cast<float>(count);
    const float angle = std::atan2(p.x, p.y);
    const float local = angle - sector * std::round(angle / sector);
    const float length = glm::length(p);
    return {length * std::sin(local), length * std::cos(local)};
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}

/// Coverage of a pixel of size `pixel` (shape units) whose centre is at distance `d`.
inline float Coverage(float d, float pixel) {
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

/// Straight-alpha painting, bottom layer first. Pixels outside every layer keep the first layer's colour
/// at alpha 0, so bilinear sampling does not darken the edges.
struct Paint {
    Color color = Color::Clear();
    bool started = false;

    void Layer(float d, float pixel, const Color& layer) {
        const float source = layer.a * Coverage(d, pixel);
        if (!started) {
            color = layer.WithAlpha(0.0f);
            started = true;
        }
        const float below = color.a * (1.0f - source);
        const float alpha = source + below;
        if (alpha <= 0.0f) return;
        color = {(layer.r * source + color.r * below) / alpha, (layer.g * source + color.g * below) / alpha,
                 (layer.b * source + color.b * below) / alpha, alpha};
    }
    /// Removes what lies inside the shape at distance `d` (a punched hole).
    void Erase(float d, float pixel) { color.a *= 1.0f - Coverage(d, pixel); }
};

}  // namespace engine::sdf
