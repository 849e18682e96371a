#pragma once
/// Unclamped blends for every value type a tween animates: t = 0 gives a, t = 1 gives b, and factors
/// outside [0, 1] (overshooting easings) extrapolate.

#include "engine/core/math.h"

namespace game {

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline engine::Vec2 TweenLerp(const engine::Vec2& a, const engine::Vec2& b, float t) {
    return a + (b - a) * t;
}
inline engine::Vec3 TweenLerp(const engine::Vec3& a, const engine::Vec3& b, float t) {
    return a + (b - a) * t;
}
inline engine::Color TweenLerp(const engine::Color& a, const engine::Color& b, float t) {
    return engine::LerpUnclamped(a, b, t);
}
/// Normalised component blend along the shorter arc.
inline engine::Quat TweenLerp(const engine::Quat& a, const engine::Quat& b, float t) {
    const engine::Quat near = glm::dot(a, b) < 0.0f ? -b : b;
    const engine::Quat blended(a.w + (near.w - a.w) * t, a.x + (near.x - a.x) * t, a.y + (near.y - a.y) * t,
                               a.z + (near.z - a.z) * t);
    const float length = glm::length(blended);
    return length > 0.0f ? blended / length : a;
}

}  // namespace game
