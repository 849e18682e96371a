/*
 * Checks the splitting of outlines into convex pieces by the properties the result must have, not
 * by an exact list of pieces. The helpers measure signed area, test the turn at each corner and
 * build long outlines. One test runs a table of shapes through all the checks, the other feeds in
 * outlines that enclose nothing.
 */
#include "engine/physics/convex_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones. The index j
// trails i and starts at the last point, which closes the loop. The unit square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1.
float Area(const std::vector<Vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        twice += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return 0.5f * twice;
}

bool IsConvexCounterClockwise(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
        // The cross product of two successive edges is negative at a clockwise turn. The small
        // tolerance lets straight-through points pass despite rounding.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

std::vector<Vec2> Wavy(int samples) {
    std::vector<Vec2> top;
    for (int i = 0; i < samples; ++i) top.push_back({0.25f * i, std::sin(0.3f * i) * 1.5f});
    return top;
}

/// A 20 x 1 rectangle whose bottom edge is cut into `count` points on one line.
std::vector<Vec2> LongBottomRectangle(int count) {
    std::vector<Vec2> outline = {{0, 1}, {20, 1}};
    // Counting down runs the bottom from right to left, which keeps the outline clockwise. Both
    // ends are included, so 2000 gives 2001 bottom points.
    for (int i = count; i >= 0; --i) outline.push_back({20.0f * static_cast<float>(i) / static_cast<float>(count), 0});
    return outline;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    const std::vector<Vec2> lShape = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};  // clockwise
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        std::size_t maxPieces;
    } cases[] = {
        {"clockwise L", lShape, 2},
        {"counter-clockwise L", std::vector<Vec2>(lShape.rbegin(), lShape.rend()), 2},
        {"wavy track strip", TrackOutline(Wavy(60), 0.1f), 70},  // about one piece per segment
        {"rectangle with a long straight run along its bottom", LongBottomRectangle(2000), 1},
        {"square with repeated and straight-through points",
         {{0, 0}, {0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}},
         1},
    };
    for (const Case& test : cases) {
        const auto pieces = engine::DecomposeIntoConvexPieces(test.outline, engine::MAX_CONVEX_PIECE_POINTS);
        ASSERT_FALSE(pieces.empty()) << test.name;
        EXPECT_LE(pieces.size(), test.maxPieces) << test.name;
        float covered = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u) << test.name;
            EXPECT_LE(piece.size(), 8u) << test.name;
            EXPECT_TRUE(IsConvexCounterClockwise(piece)) << test.name;
            covered += Area(piece);
        }
        // Pieces count as positive area whichever way the outline winds, hence the abs: the
        // clockwise L measures -3 and its pieces must add up to 3. A gap lowers the sum and an
        // overlap raises it.
        EXPECT_NEAR(covered, std::abs(Area(test.outline)), 1e-3f) << test.name;
    }
}

TEST(ConvexDecomposition, OutlinesWithoutAreaGiveNoPieces) {
    EXPECT_TRUE(
        engine::DecomposeIntoConvexPieces(std::vector<Vec2>{{0, 0}, {1, 1}}, 8).empty());  // one-sample track
    EXPECT_TRUE(engine::DecomposeIntoConvexPieces(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}, 8).empty());
    EXPECT_TRUE(engine::DecomposeIntoConvexPieces(std::vector<Vec2>{}, 8).empty());
}

}  // namespace
}  // namespace physics_test
