#pragma once
/// The small geometry the canvas works in: rectangles in canvas units (origin at the canvas's bottom-left,
/// y up), the map from canvas units to screen pixels, and convex clip regions for fills and text.

#include <array>

#include "engine/core/math.h"

namespace engine {

struct UiRect {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{0.0f, 0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// Edges included, so a press on the border of two touching buttons goes to one of them, never neither.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Canvas units to screen pixels: a scale per axis, then an offset. Element scales (pop-in animations)
/// compose into it; rotation is not part of the canvas model.
struct UiMatrix {
    Vec2 scale{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};

    Vec2 Apply(const Vec2& point) const { return point * scale + offset; }
    UiRect Apply(const UiRect& rect) const { return {Apply(rect.min), Apply(rect.max)}; }
    Vec2 Inverse(const Vec2& screen) const { return (screen - offset) / scale; }
    /// This map after scaling by `factor` about `pivot` (canvas units).
    UiMatrix ScaledAbout(const Vec2& pivot, const Vec2& factor) const {
        return {scale * factor, offset + scale * (pivot - pivot * factor)};
    }
};

/// The half-plane normal · p + distance >= 0.
struct HalfPlane {
    Vec2 normal{1.0f, 0.0f};
    float distance = 0.0f;
};

/// A union of up to four convex regions, each the intersection of up to four half-planes. Enough for a
/// radial fill (one region per quarter turn), a horizontal fill, or a text box. No region: nothing clipped.
struct UiClip {
    struct Region {
        std::array<HalfPlane, 4> planes{};
        int planeCount = 0;
    };
    std::array<Region, 4> regions{};
    int regionCount = 0;

    bool Active() const { return regionCount > 0; }
    /// Adds a region that keeps the inside of `rect` (screen pixels).
    void AddRect(const UiRect& rect);
    /// Keeps the part of `rect` a fill of `amount` (0..1) covers, left to right.
    static UiClip Horizontal(const UiRect& rect, float amount);
    /// Keeps the part of a radial fill of `amount` (0..1) about `centre`, clockwise from the top.
    static UiClip Radial(const Vec2& centre, float amount);
};

}  // namespace engine
