// The mesh builder's promise to the renderer: every face is wound to face out of its shape, under any
// placement, and stays flat.
#include "game/look/mesh_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

namespace game::look {
namespace {

using engine::Vec2;
using engine::Vec3;

struct ShapeCase {
    std::string name;
    std::function<void(MeshBuilder&)> add;
    Vec3 centre;  ///< a point inside the shape, in model units
};

/// Every triangle's (B - A) x (C - A) points away from the inside point, and each vertex's normal is
/// its own face's.
void ExpectOutward(const MeshBuilder& builder, const Vec3& inside, const std::string& name) {
    const auto mesh = builder.Build();
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    ASSERT_FALSE(t.empty()) << name;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vec3 normal = glm::cross(b - a, c - a);
        if (glm::length(normal) < 1e-7f) continue;
        const Vec3 centroid = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(normal, centroid - inside), 0.0f) << name << ", triangle " << i / 3;
        EXPECT_GT(glm::dot(mesh->Normals()[t[i]], glm::normalize(normal)), 0.999f) << name << ", triangle " << i / 3;
    }
}

TEST(MeshBuilderTest, EveryShapeFacesOutUnderAnyPlacement) {
    const std::array<Vec2, 5> pentagon{{{0, 0}, {1, 0}, {1.3f, 0.8f}, {0.5f, 1.4f}, {-0.3f, 0.8f}}};
    const std::array<Vec2, 4> coin{{{0.3f, -0.05f}, {0.4f, -0.02f}, {0.4f, 0.02f}, {0.3f, 0.05f}}};
    const std::array<Vec2, 3> cone{{{0.0f, -0.3f}, {0.2f, -0.1f}, {0.2f, 0.2f}}};
    const std::vector<ShapeCase> shapes{
        {"box", [](MeshBuilder& m) { m.AddBox({1, 2, 3}, {2, 0.5f, 1}, {10, 20, 30}); }, {1, 2, 3}},
        {"frustum", [](MeshBuilder& m) { m.AddFrustum({0, 0, 0}, 1.0f, 0.4f, 2.0f, 7); }, {0, 1, 0}},
        {"cone", [](MeshBuilder& m) { m.AddFrustum({0, 0, 0}, 1.0f, 0.0f, 2.0f, 5); }, {0, 0.5f, 0}},
        {"prism", [&](MeshBuilder& m) { m.AddPrism(pentagon, -0.2f, 0.3f); }, {0.5f, 0.6f, 0.05f}},
        {"lathe", [&](MeshBuilder& m) { m.AddLatheZ(coin, 12); }, {0, 0, 0}},
        {"pointed lathe", [&](MeshBuilder& m) { m.AddLatheZ(cone, 9); }, {0, 0, 0}},
    };
    const std::vector<std::pair<std::string, engine::Mat4>> placements{
        {"identity", engine::Mat4(1.0f)},
        {"turned and stretched", Place({4, -1, 2}, {0, 70, 15}, {3, 0.5f, 1.5f})},
        {"mirrored", Place({0, 0, 0}, {0, 0, 0}, {-1, 1, 1})},
    };
    for (const auto& [placementName, placement] : placements) {
        for (const ShapeCase& shape : shapes) {
            MeshBuilder builder;
            builder.SetPlacement(placement);
            shape.add(builder);
            ExpectOutward(builder, Vec3(placement * engine::Vec4(shape.centre, 1.0f)),
                          shape.name + " (" + placementName + ")");
        }
    }
}

TEST(MeshBuilderTest, FaceWithCollinearFirstCornersStillFacesItsHint) {
    // The first three corners lie on one line; only the fourth gives the plane away.
    const std::array<Vec3, 4> ring{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}};
    MeshBuilder builder;
    builder.AddFace(ring, {0, 0, -1});
    ExpectOutward(builder, {1, 0.3f, 1}, "collinear start");
}

}  // namespace
}  // namespace game::look
