#include "engine/render/mesh.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A unit square in the x-y plane split into two triangles, both facing -z, the way the camera sees them.
Mesh Square() {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

TEST(MeshTest, ArraysThatDoNotFitTheVerticesAreRefusedAndReported) {
    Context context;
    LogCapture log;
    Mesh mesh = Square();
    const auto version = mesh.Version();
    EXPECT_FALSE(mesh.SetUv({{0, 0}}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Mesh]: "), 3);
    EXPECT_TRUE(log.Contains("triangle index 4 is past the 4 vertices"));
    EXPECT_EQ(mesh.Uv().size(), 4u);
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    EXPECT_EQ(mesh.Version(), version);

    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // fewer vertices: what referred past them goes
    EXPECT_TRUE(mesh.Uv().empty());
    EXPECT_TRUE(mesh.Triangles().empty());
    EXPECT_GT(mesh.Version(), version);
}

TEST(MeshTest, NormalsAverageTheFacesEachVertexBelongsTo) {
    Context context;
    Mesh mesh = Square();
    // Vertex 4 is shared with a wall standing on the square's right edge, facing +x; vertex 5 is unused and
    // triangle 3, 3, 0 has no area.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {9, 9, 9}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 2, 3, 0, 3, 2, 4, 3, 3, 0}));
    mesh.RecalculateNormals();
    const auto& n = mesh.Normals();
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n[0], Vec3(0, 0, -1));
    EXPECT_EQ(n[1], Vec3(0, 0, -1));
    EXPECT_EQ(n[4], Vec3(1, 0, 0));
    auto expectNear = [](const Vec3& got, const Vec3& expected) {
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], expected[axis], 1e-6f);
    };
    expectNear(n[3], glm::normalize(Vec3(1, 0, -1)));  // one square face and the wall
    expectNear(n[2], glm::normalize(Vec3(1, 0, -2)));  // both square faces and the wall, each once
    EXPECT_EQ(n[5], Vec3(0.0f));
}

TEST(MeshTest, FilterSharesTheMeshItShows) {
    Context context;
    auto mesh = std::make_shared<Mesh>(Square());
    MeshFilter filter;
    EXPECT_EQ(filter.GetMesh(), nullptr);
    filter.SetMesh(mesh);
    EXPECT_EQ(filter.GetMesh().get(), mesh.get());
}

}  // namespace
}  // namespace engine
