// Building a track: sample counts, cross-sections, texture coordinates, winding and normals.
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/track/bezier.h"
#include "tests/game/track/track_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// A three-point track with real handles, so the samples are not the anchors.
std::vector<GroundPoint> CurvedPoints(int count) {
    // Anchors stand 4 apart in x and alternate between y = 0 and y = 2. The handles are offsets
    // from their anchor and point in opposite directions, so the curve keeps its direction through
    // an inner anchor.
    std::vector<GroundPoint> points;
    for (int i = 0; i < count; ++i) {
        const float x = 4.0f * static_cast<float>(i);
        points.push_back(
            GroundPoint{{x, (i % 2) ? 2.0f : 0.0f, 0.0f}, {-1.5f, 0.5f, 0.0f}, {1.5f, -0.5f, 0.0f}});
    }
    return points;
}

using TrackBuildTest = TrackFixture;

// The sizes all derive from the sample count n. Each sample has 4 vertices and the two end caps
// have 4 of their own, hence 4n + 8. Each of the n - 1 spans takes 6 triangles (18 indices) and
// the caps 12 indices together, hence 18n - 6. For n = 21 that is 92 vertices and 372 indices; for
// n = 1 only the 12 cap indices remain.
TEST_F(TrackBuildTest, ArraySizesFollowTheSampleCount) {
    struct Case {
        int groundPoints;
        float steps;
        std::size_t samples;
    };
    // A segment is sampled at multiples of 1 / steps below t = 1, and the last anchor is added
    // once at the end, so a joint between segments is not doubled.
    const Case cases[] = {
        {3, 10.0f, 21},  // 10 + 10 + the last anchor
        {3, 2.5f, 7},    // t = 0, 0.4, 0.8 per segment
        {4, 1.0f, 4},    // the anchors only
        {1, 10.0f, 1},   // no segment
        {3, 0.0f, 1},    // no sample inside a segment: the last anchor alone
        {2, -3.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groundPoints << " points, steps " << c.steps);
        // Each case builds a new object, and filter and collider then refer to that one.
        GroundRenderer& ground = MakeTrack({.steps = c.steps});
        ground.RecalculateGround(CurvedPoints(c.groundPoints));
        const std::size_t n = c.samples;
        ASSERT_EQ(ground.Points().size(), n);
        const auto& mesh = ground.GetMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(filter->GetMesh(), mesh);
        EXPECT_EQ(mesh->Vertices().size(), 4 * n + 8);
        EXPECT_EQ(mesh->Uv().size(), 4 * n + 8);
        EXPECT_EQ(mesh->Normals().size(), 4 * n + 8);
        EXPECT_EQ(mesh->Triangles().size(), 18 * n - 6);
        ASSERT_EQ(collider->PathCount(), 1);
        // The outline has one top and one bottom point per sample.
        EXPECT_EQ(collider->GetPath(0).size(), 2 * n);
    }
}

TEST_F(TrackBuildTest, SamplesSitAtStepFractionsInTheObjectFrame) {
    // The object stands away from the origin, yet the expected samples carry no offset: Points()
    // is in the object's own frame.
    GroundRenderer& ground = MakeTrack({.steps = 2.5f}, Vec3(50, -20, 3));
    const std::vector<GroundPoint> points = CurvedPoints(2);
    ground.RecalculateGround(points);
    // The inner control points are anchor plus handle: here p1 = (1.5, -0.5, 0) and p2 = (2.5,
    // 2.5, 0).
    const Vec3 p0 = points[0].position, p1 = p0 + points[0].rightKey;
    const Vec3 p3 = points[1].position, p2 = p3 + points[1].leftKey;
    ASSERT_EQ(ground.Points().size(), 4u);
    EXPECT_EQ(ground.Points()[0], Bezier::EvaluateCubic(p0, p1, p2, p3, 0.0f));
    EXPECT_EQ(ground.Points()[1], Bezier::EvaluateCubic(p0, p1, p2, p3, 0.4f));
    EXPECT_EQ(ground.Points()[2], Bezier::EvaluateCubic(p0, p1, p2, p3, 0.8f));
    EXPECT_EQ(ground.Points()[3], p3);
    EXPECT_EQ(ground.GroundPoints().size(), 2u);
}

TEST_F(TrackBuildTest, EndSectionsStandUprightAndInnerOnesFollowTheNeighbourChord) {
    const float h = 0.3f, w = 2.0f;
    GroundRenderer& ground = MakeTrack({.width = w, .height = h});
    const std::array<Vec3, 4> p = {Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(2, 3, 0.5f), Vec3(4, 4, 0)};
    ground.RecalculateGround(std::span<const Vec3>(p));
    const auto& v = ground.GetMesh()->Vertices();
    const auto& outline = collider->GetPath(0);
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "sample " << i);
        // Corners 0 and 3 are the top edge at -z and +z, with the sample midway between them;
        // corners 1 and 2 lie below them. Sample 1 with w = 2 has its top corners at (1, 1, -1)
        // and (1, 1, 1).
        EXPECT_EQ(v[4 * i], p[i] - Vec3(0, 0, w / 2));
        EXPECT_EQ(v[4 * i + 3], p[i] + Vec3(0, 0, w / 2));
        const Vec3 down = v[4 * i + 1] - v[4 * i];
        EXPECT_EQ(v[4 * i + 2] - v[4 * i + 3], down);
        EXPECT_NEAR(glm::length(down), h, 1e-5f);
        if (i == 0 || i == n - 1) {
            ExpectNear(down, Vec3(0, -h, 0));
        } else {
            // The chord joins the two neighbours and ignores z. For sample 1 it is (2, 3),
            // normalised to about (0.555, 0.832), so down is about (0.250, -0.166) at h = 0.3.
            const Vec2 chord = glm::normalize(Vec2(p[i + 1] - p[i - 1]));
            EXPECT_NEAR(glm::dot(Vec2(down), chord), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::dot(Vec2(down), Vec2(-chord.y, chord.x)), -h, 1e-5f);  // below the top
        }
        EXPECT_EQ(outline[i], Vec2(p[i]));
        // The outline follows the top forwards and the bottom backwards. With n = 4 the bottom of
        // sample 3 is at index 4 and that of sample 0 at index 7.
        EXPECT_EQ(outline[2 * n - 1 - i], Vec2(v[4 * i + 1]));
    }
    float twiceArea = 0.0f;  // shoelace: negative for a clockwise outline
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2& a = outline[k];
        // The modulo joins the last point to the first, which closes the outline for the area sum.
        const Vec2& b = outline[(k + 1) % outline.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    EXPECT_LT(twiceArea, 0.0f);
}

TEST_F(TrackBuildTest, TextureRunsAlongThePolylineLength) {
    const std::array<Vec3, 4> p = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)};
    struct Case {
        float initialU;
        std::array<float, 4> sampleU;
        float startCapU;  // initialU itself, not divided by uScale
        float endCapU;
    };
    // A sample's U is (initialU + distance along the line) / uScale. With initialU 1 and distances
    // 0, 1, 3, 4 this gives 0.5, 1, 2, 2.5, while LengthU() stays undivided at 5.
    const Case cases[] = {{0.0f, {0.0f, 0.5f, 1.5f, 2.0f}, 0.0f, 2.0f},
                          {1.0f, {0.5f, 1.0f, 2.0f, 2.5f}, 1.0f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "initialU " << c.initialU);
        GroundRenderer& ground = MakeTrack({.uScale = 2.0f, .initialU = c.initialU});
        ground.RecalculateGround(std::span<const Vec3>(p));
        EXPECT_FLOAT_EQ(ground.LengthU(), c.initialU + 4.0f);
        const auto& uv = ground.GetMesh()->Uv();
        const std::size_t caps = 4 * p.size();
        // By corner, the top face spans V 0.5 to 1, the -z side 0.25 to 0.5 and the bottom 0 to
        // 0.25. The caps use the same band as the side.
        const float sectionV[4] = {0.5f, 0.25f, 0.0f, 1.0f};
        const float capV[4] = {0.5f, 0.25f, 0.25f, 0.5f};
        for (std::size_t corner = 0; corner < 4; ++corner) {
            for (std::size_t i = 0; i < p.size(); ++i) {
                EXPECT_EQ(uv[4 * i + corner], Vec2(c.sampleU[i], sectionV[corner])) << "sample " << i;
            }
            EXPECT_EQ(uv[caps + corner], Vec2(c.startCapU, capV[corner]));
            EXPECT_EQ(uv[caps + 4 + corner], Vec2(c.endCapU, capV[corner]));
        }
    }
}

TEST_F(TrackBuildTest, FacesPointOutOfTheSolidAndOnlyCapsStayFlat) {
    GroundRenderer& ground = MakeTrack({});
    const std::array<Vec3, 3> p = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)};
    ground.RecalculateGround(std::span<const Vec3>(p));
    const engine::Mesh& mesh = *ground.GetMesh();
    const auto& v = mesh.Vertices();
    const auto& tri = mesh.Triangles();
    // The argument is an offset into the index list, not a triangle number. The cross product of
    // two edges gives the facing, so reversed winding flips the sign and fails the test.
    auto faceNormal = [&](std::size_t t) {
        return glm::normalize(glm::cross(v[tri[t + 1]] - v[tri[t]], v[tri[t + 2]] - v[tri[t]]));
    };
    // Each span has two triangles for the top, two for the -z side and two for the bottom; the +z
    // side has none.
    const Vec3 stripFaces[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        for (std::size_t f = 0; f < 6; ++f) ExpectNear(faceNormal(18 * k + 3 * f), stripFaces[f]);
    }
    // The caps fill the last 12 indices, start cap first. With three samples there are 48 indices,
    // so they begin at 36.
    const std::size_t capStart = tri.size() - 12;
    const Vec3 capFaces[4] = {{-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    for (std::size_t f = 0; f < 4; ++f) ExpectNear(faceNormal(capStart + 3 * f), capFaces[f]);

    const auto& normals = mesh.Normals();
    const float r = std::sqrt(0.5f);
    // Index 4 is corner 0 of the middle sample. The strip's faces share their vertices, so the
    // normals (0, 1, 0) and (0, 0, -1) blend into (0, 0.707, -0.707).
    ExpectNear(normals[4], Vec3(0, r, -r));   // top edge, -z side: top and side averaged
    ExpectNear(normals[5], Vec3(0, -r, -r));  // bottom edge, -z side
    ExpectNear(normals[6], Vec3(0, -1, 0));   // bottom edge, +z side: bottom only
    ExpectNear(normals[7], Vec3(0, 1, 0));    // top edge, +z side: top only
    // The caps have separate vertices after the sections, so no strip normal blends into theirs.
    const std::size_t caps = 4 * p.size();
    for (std::size_t corner = 0; corner < 4; ++corner) {
        ExpectNear(normals[caps + corner], Vec3(-1, 0, 0));
        ExpectNear(normals[caps + 4 + corner], Vec3(1, 0, 0));
    }
}

TEST_F(TrackBuildTest, EveryRebuildMakesANewMeshAndPolyline) {
    GroundRenderer& ground = MakeTrack({.steps = 4.0f});
    ground.RecalculateGround(CurvedPoints(3));
    const auto first = ground.GetMesh();
    const auto colliderChanges = collider->ChangeCount();
    ground.SetGroundPoints(CurvedPoints(2));
    // Without an argument the build uses the points just stored: two points at steps 4 give 4 + 1
    // = 5 samples, where three gave 9.
    ground.RecalculateGround();
    EXPECT_NE(ground.GetMesh(), first);
    EXPECT_EQ(filter->GetMesh(), ground.GetMesh());
    EXPECT_EQ(ground.Points().size(), 5u);
    EXPECT_EQ(first->Vertices().size(), 4u * 9 + 8);  // the old mesh is left as it was
    EXPECT_GT(collider->ChangeCount(), colliderChanges);
}

TEST_F(TrackBuildTest, BrokenInputIsReportedAndBuildsWhatItCan) {
    engine::LogCapture log;
    GroundRenderer& empty = MakeTrack({});
    // With no points even the caps are left out, but an empty mesh and an empty collider path must
    // still exist. These checks have to come before the next MakeTrack, which points collider at
    // another object.
    empty.RecalculateGround(std::vector<GroundPoint>{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Cardboard\" has no ground points"), 1);
    EXPECT_TRUE(empty.Points().empty());
    EXPECT_TRUE(empty.GetMesh()->Vertices().empty());
    EXPECT_TRUE(empty.GetMesh()->Triangles().empty());
    EXPECT_TRUE(collider->GetPath(0).empty());

    GroundRenderer& endless = MakeTrack({.steps = INFINITY});
    endless.RecalculateGround(CurvedPoints(3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has steps = inf"), 1);
    // An infinite step count must end with the last anchor alone, as zero steps do.
    EXPECT_EQ(endless.Points().size(), 1u);

    // Created without MakeTrack, so it lacks the filter and the collider. Both absences are
    // reported, yet the mesh is still built, with 11 samples from the default settings.
    GroundRenderer& bare = engine::Object::Create("Bare")->AddComponent<GroundRenderer>();
    bare.RecalculateGround(CurvedPoints(2));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Bare\" has no MeshFilter"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Bare\" has no PolygonCollider2D"), 1);
    EXPECT_EQ(bare.GetMesh()->Vertices().size(), 4u * 11 + 8);
}

}  // namespace
}  // namespace game
