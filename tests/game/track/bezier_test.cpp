/*
 * Checks cubic and quadratic evaluation and the length estimate against values worked out
 * separately in the tests. Both evaluators must clamp their parameter to the range 0 to 1, so a
 * value outside it returns an end point exactly. The length estimate must agree whether it gets
 * four separate points or a span.
 */
#include "game/track/bezier.h"

#include <array>

#include <gtest/gtest.h>

#include "engine/core/context.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 A(0, 0, 0), B(1, 2, 0), C(3, 2, 1), D(4, 0, -2);

TEST(BezierTest, CubicMatchesBernsteinFormAndClampsItsParameter) {
    engine::Context context;
    const float t = 0.3f, s = 1.0f - t;
    // The weights at t = 0.3 are 0.343, 0.441, 0.189 and 0.027; they sum to 1 and give (1.116,
    // 1.26, 0.135).
    const Vec3 expected = s * s * s * A + 3 * s * s * t * B + 3 * s * t * t * C + t * t * t * D;
    const Vec3 got = Bezier::EvaluateCubic(A, B, C, D, t);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], expected[axis], 1e-5f);

    EXPECT_EQ(Bezier::EvaluateCubic(A, B, C, D, -1.0f), A);
    EXPECT_EQ(Bezier::EvaluateCubic(A, B, C, D, 0.0f), A);
    EXPECT_EQ(Bezier::EvaluateCubic(A, B, C, D, 1.0f), D);
    EXPECT_EQ(Bezier::EvaluateCubic(A, B, C, D, 2.0f), D);
}

TEST(BezierTest, QuadraticAtHalfIsTheWeightedMidpoint) {
    engine::Context context;
    // The expected point is (1.25, 1.5, 0.25), which floats hold exactly, so no tolerance is used.
    EXPECT_EQ(Bezier::EvaluateQuadratic(A, B, C, 0.5f), (A + 2.0f * B + C) * 0.25f);
    EXPECT_EQ(Bezier::EvaluateQuadratic(A, B, C, -3.0f), A);
    EXPECT_EQ(Bezier::EvaluateQuadratic(A, B, C, 7.0f), C);
}

TEST(BezierTest, LengthIsTheMeanOfChordAndControlPolygon) {
    engine::Context context;
    // Control polygon 3 + 4 + 3 = 10 (a square's three sides), chord 4: estimate 7.
    const std::array<Vec3, 5> points = {Vec3(0, 0, 0), Vec3(0, 3, 0), Vec3(4, 3, 0), Vec3(4, 0, 0),
                                        Vec3(100, 100, 100)};
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(points[0], points[1], points[2], points[3]), 7.0f);
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(points), 7.0f);  // only the first four count
    // A cubic needs four points, so a shorter span must give 0.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(std::span<const Vec3>(points).first(3)), 0.0f);
    // 3D distances: a straight line along z has estimate equal to its length.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 2), Vec3(0, 0, 3)),
                    3.0f);
}

}  // namespace
}  // namespace game
