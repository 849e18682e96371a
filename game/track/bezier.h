#pragma once
/// Curve functions for the cardboard tracks and for lining coins up along them.
/// Every blend clamps its parameter to [0, 1], so t below 0 gives the first control point and t above 1
/// the last. Positions are world units (or any frame the caller keeps consistent).

#include <span>

#include "engine/core/math.h"

namespace game {

class Bezier {
public:
    Bezier() = delete;

    /// Point of the quadratic curve a, b, c at t (clamped to [0, 1]).
    static engine::Vec3 EvaluateQuadratic(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                                          float t);
    /// Point of the cubic curve a, b, c, d at t (clamped to [0, 1]); exactly a at t <= 0 and d at t >= 1.
    static engine::Vec3 EvaluateCubic(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                                      const engine::Vec3& d, float t);
    /// Length estimate of the cubic curve: the mean of its chord and its control polygon (3D distances).
    static float AproximateLength(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                                  const engine::Vec3& p3);
    /// The same estimate over the first four points of `points`; 0 when it holds fewer than four.
    static float AproximateLength(std::span<const engine::Vec3> points);
};

}  // namespace game
