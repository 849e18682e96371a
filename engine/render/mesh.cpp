/*
 * Keeps the vertex, texture-coordinate, triangle and normal arrays consistent with one another.
 * SetVertices sets the count that the rest is checked against, dropping what no longer fits, while
 * SetUv and SetTriangles check their input before touching the mesh. Normals are not refreshed by
 * the setters, so RecalculateNormals has to run after the positions and triangles are in place.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    // With an unchanged count the old coordinates and normals stay, so moved vertices keep their
    // previous normals until RecalculateNormals runs.
    if (uv_.size() != vertices_.size())
        uv_.clear();
    if (normals_.size() != vertices_.size())
        normals_.clear();
    const auto count = vertices_.size();
    // One index out of range drops the whole list. Going from 8 vertices to 6 keeps the triangles
    // only if no index is 6 or 7.
    if (std::any_of(triangles_.begin(), triangles_.end(),
                    [count](std::uint32_t index) { return index >= count; })) {
        triangles_.clear();
    }
    ++version_;
}

bool Mesh::SetUv(std::vector<Vec2> uv) {
    if (uv.size() != vertices_.size()) {
        GetLog().Error("[Mesh]: " + std::to_string(uv.size()) + " texture coordinates given for " +
                       std::to_string(vertices_.size()) + " vertices; kept the old ones");
        return false;
    }
    uv_ = std::move(uv);
    ++version_;
    return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        GetLog().Error("[Mesh]: triangle list of " + std::to_string(triangles.size()) +
                       " indices is not a whole number of triangles; kept the old one");
        return false;
    }
    const auto count = vertices_.size();
    const auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](std::uint32_t i) { return i >= count; });
    if (bad != triangles.end()) {
        GetLog().Error("[Mesh]: triangle index " + std::to_string(*bad) + " is past the " +
                       std::to_string(count) + " vertices; kept the old triangle list");
        return false;
    }
    triangles_ = std::move(triangles);
    ++version_;
    return true;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vec3(0.0f));
    // Writing the test as t + 2 < size avoids subtracting from an unsigned size, which would wrap
    // for an empty list.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        const Vec3 cross = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        const float length = glm::length(cross);
        if (length <= 0.0f)
            continue;  // a degenerate triangle faces nowhere
        // The cross product's length grows with the triangle's area; dividing it out gives large
        // and small faces equal weight.
        const Vec3 face = cross / length;
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vec3& normal : normals_) {
        const float length = glm::length(normal);
        // Faces along (0, 0, 1) and (1, 0, 0) sum to (1, 0, 1), which becomes about (0.71, 0,
        // 0.71). Opposite faces can cancel to zero, hence the guard.
        normal = length > 0.0f ? normal / length : Vec3(0.0f);
    }
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    normals_.clear();
    ++version_;
}

}  // namespace engine
