#include "game/track/bezier.h"

#include <glm/geometric.hpp>

namespace game {

using engine::Vec3;

namespace {
// mix() in the (1 - t) * a + t * b form lands exactly on both ends, which the t <= 0 / t >= 1 promise needs.
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, engine::Clamp01(t));
}
}  // namespace

Vec3 Bezier::EvaluateQuadratic(const Vec3& a, const Vec3& b, const Vec3& c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec3 Bezier::EvaluateCubic(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

float Bezier::AproximateLength(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    const float chord = glm::distance(p3, p0);
    const float polygon = glm::distance(p1, p0) + glm::distance(p2, p1) + glm::distance(p3, p2);
    return (chord + polygon) * 0.5f;
}

float Bezier::AproximateLength(std::span<const Vec3> points) {
    if (points.size() < 4)
        return 0.0f;
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace game
