#include "engine/render/primitives.h"

#include <glm/geometric.hpp>

namespace engine::primitives {

std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Box() {
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
    for (const Vec3& n : normals) {
        // v is the face's up (world up on the sides), u = n x v its right; cross(v, u) = n makes the
        // winding below face outwards and keeps every texture upright as seen from outside.
        const Vec3 v = n.y != 0.0f ? Vec3(0, 0, n.y) : Vec3(0, 1, 0);
        const Vec3 u = glm::cross(n, v);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Vec3 centre = n * 0.5f;
        vertices.push_back(centre + (-u - v) * 0.5f);
        vertices.push_back(centre + (-u + v) * 0.5f);
        vertices.push_back(centre + (u + v) * 0.5f);
        vertices.push_back(centre + (u - v) * 0.5f);
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine::primitives
