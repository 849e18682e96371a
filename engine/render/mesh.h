#pragma once
/// Meshes: vertex, texture-coordinate, index and normal arrays, and the component that shows one.
///
/// A Mesh is plain data shared between whoever built it and the components that display it, so it is
/// held through std::shared_ptr. Set the arrays in the order vertices, texture coordinates, triangles:
/// every array but the vertices must match the vertex count, and a call that breaks that is refused with
/// one log line, leaving the mesh as it was. Triangles list three vertex indices each; a triangle A, B, C
/// faces the side its (B - A) x (C - A) points to, and RecalculateNormals uses that same rule.
/// Every accepted change bumps Version(), which is how the renderer learns to upload the mesh again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Mesh {
public:
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec2>& Uv() const { return uv_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    std::uint32_t Version() const { return version_; }

    /// Replaces the vertex positions (local units). Texture coordinates, normals or triangles that no longer
    /// fit the new count are dropped, so a mesh never refers past its vertices.
    void SetVertices(std::vector<Vec3> vertices);
    /// Replaces the texture coordinates, one per vertex. Refused (logged) when the count differs.
    bool SetUv(std::vector<Vec2> uv);
    /// Replaces the triangle list. Refused (logged) unless it holds whole triangles of valid vertex indices.
    bool SetTriangles(std::vector<std::uint32_t> triangles);
    /// Gives every vertex the unit average of the face normals of the triangles that use it, each face
    /// counting once; a vertex that no (non-degenerate) triangle uses gets (0, 0, 0). Vertices shared by
    /// faces come out smoothed; faces with vertices of their own stay flat.
    void RecalculateNormals();
    /// Removes every array.
    void Clear();

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::vector<Vec3> normals_;
    std::uint32_t version_ = 0;
};

/// The mesh an object displays; the object's mesh renderer draws whatever this holds.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    /// Shows `mesh` (nullptr: nothing). The filter shares the mesh; it does not copy it.
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
