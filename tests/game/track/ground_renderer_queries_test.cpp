// Asking a built track: segment normals, nearest points and control points in world coordinates.
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/track/bezier.h"
#include "tests/game/track/track_fixture.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float INF = std::numeric_limits<float>::infinity();

using TrackQueryTest = TrackFixture;

TEST_F(TrackQueryTest, ControlPointsAreOffsetByTheObjectPositionOnly) {
    GroundRenderer& ground = MakeTrack({}, Vec3(10, 5, 2));
    ground.GetTransform().SetEulerAngles(Vec3(0, 0, 90));  // rotation never applies to the points
    ground.SetGroundPoints(
        {GroundPoint{{1, 2, 0}, {-1, 0, 0}, {2, 1, 0}}, GroundPoint{{6, 0, 1}, {0, 3, 0}, {}}});
    EXPECT_EQ(ground.GetGroundPointPos(1), Vec3(16, 5, 3));
    EXPECT_EQ(ground.GetGroundPointRight(0), Vec3(13, 8, 2));
    EXPECT_EQ(ground.GetGroundPointLeft(1), Vec3(16, 8, 3));
}

TEST_F(TrackQueryTest, SegmentNormalTurnsTheLocalChordCounterClockwise) {
    GroundRenderer& ground = MakeTrack({}, Vec3(-3, 7, 0));
    ground.SetGroundPoints({GroundPoint{{0, 0, 0}, {}, {2, 3, 0}},
                            GroundPoint{{5, 0, 0}, {-1, 2, 0}, {1, -1, 0}}, GroundPoint{{7, -2, 0}, {}, {}}});
    auto expected = [&](int segment, float from, float to) {
        const Vec3 p0 = ground.GetGroundPointPos(segment), p1 = ground.GetGroundPointRight(segment);
        const Vec3 p2 = ground.GetGroundPointLeft(segment + 1), p3 = ground.GetGroundPointPos(segment + 1);
        const Vec3 chord =
            Bezier::EvaluateCubic(p0, p1, p2, p3, to) - Bezier::EvaluateCubic(p0, p1, p2, p3, from);
        return glm::normalize(Vec3(-chord.y, chord.x, 0));
    };
    ExpectNear(ground.CalculateNormal(0, 0.0f), expected(0, 0.0f, 0.05f));
    ExpectNear(ground.CalculateNormal(0, 0.5f), expected(0, 0.45f, 0.55f));
    ExpectNear(ground.CalculateNormal(0, 1.0f), expected(0, 0.95f, 1.0f));
    // The second segment is a straight line heading down-right at 45 degrees: its normal leans right.
    const float r = std::sqrt(0.5f);
    ExpectNear(ground.CalculateNormal(1, 0.3f), Vec3(r, r, 0));
    EXPECT_GT(ground.CalculateNormal(0, 0.9f).y, 0.0f);  // up for a track running towards +x

    ground.SetGroundPoints({GroundPoint{{1, 1, 0}, {}, {}}, GroundPoint{{1, 1, 0}, {}, {}}});
    EXPECT_EQ(ground.CalculateNormal(0, 0.5f), Vec3(0.0f));  // no length, no direction
}

TEST_F(TrackQueryTest, NearestPointOnLineClampsToTheSegment) {
    const Vec3 origin(1, 1, 0), end(5, 1, 0);
    EXPECT_EQ(GroundRenderer::FindNearestPointOnLine(origin, end, Vec3(3, 4, 2)), Vec3(3, 1, 0));
    EXPECT_EQ(GroundRenderer::FindNearestPointOnLine(origin, end, Vec3(-2, 0, 0)), origin);
    EXPECT_EQ(GroundRenderer::FindNearestPointOnLine(origin, end, Vec3(9, -3, 0)), end);
    EXPECT_EQ(GroundRenderer::FindNearestPointOnLine(origin, origin, Vec3(9, -3, 0)), origin);
}

TEST_F(TrackQueryTest, NearestPointIsOnThePolylineInWorldCoordinates) {
    GroundRenderer& ground =
        MakeTrack({.steps = 1.0f}, Vec3(100, 0, 5));                  // steps 1: the samples are the anchors
    EXPECT_EQ(ground.GetNearestPoint(Vec3(0)), Vec3(INF, INF, INF));  // nothing built yet

    ground.RecalculateGround({Anchor(0, 0), Anchor(4, 0), Anchor(4, 4, 2)});
    ExpectNear(ground.GetNearestPoint(Vec3(101, 2, 5)), Vec3(101, 0, 5));
    ExpectNear(ground.GetNearestPoint(Vec3(110, 2, 6)), Vec3(104, 2, 6));
    ExpectNear(ground.GetNearestPoint(Vec3(90, -5, 0)), Vec3(100, 0, 5));

    ground.RecalculateGround({Anchor(1, 1)});
    EXPECT_EQ(ground.GetNearestPoint(Vec3(101, 1, 5)), Vec3(INF, INF, INF));  // one sample is no segment
}

TEST_F(TrackQueryTest, EquidistantSegmentsResolveToTheEarlierOne) {
    // A U shape: the query is exactly 1 away from both uprights and 1.5 from the floor.
    GroundRenderer& ground = MakeTrack({.steps = 1.0f});
    ground.RecalculateGround({Anchor(-1, 1), Anchor(-1, -1), Anchor(1, -1), Anchor(1, 1)});
    EXPECT_EQ(ground.GetNearestPoint(Vec3(0, 0.5f, 0)), Vec3(-1, 0.5f, 0));
    ground.RecalculateGround({Anchor(1, 1), Anchor(1, -1), Anchor(-1, -1), Anchor(-1, 1)});
    EXPECT_EQ(ground.GetNearestPoint(Vec3(0, 0.5f, 0)), Vec3(1, 0.5f, 0));
}

}  // namespace
}  // namespace game
