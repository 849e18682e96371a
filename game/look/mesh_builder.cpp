/*
 * Collects flat faces into one triangle mesh. The shapes, from box to lathe, are cut into rings of
 * points that go through AddFace, which moves them by the current placement, settles the winding
 * from an outward hint and appends vertices, texture coordinates and triangles together. A shape
 * therefore need not list its corners in a set turning direction, only give a hint on the right
 * side. Build makes a mesh of what has been gathered and leaves the lists as they were.
 */
#include "game/look/mesh_builder.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace game::look {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

// Drops the axis the normal follows most and keeps the other two; on a tie z wins over x, and x
// over y. A normal of (0.6, 0, 0.8) gives x and y.
Vec2 PlanarUv(const Vec3& point, const Vec3& normal) {
    const Vec3 a = glm::abs(normal);
    if (a.z >= a.x && a.z >= a.y) return {point.x, point.y};
    if (a.x >= a.y) return {point.z, point.y};
    return {point.x, point.z};
}
}  // namespace

std::vector<Vec2> RegularPolygon(const Vec2& centre, float radius, int sides, float turnDegrees) {
    // Callers must take the corner count from the result, since it can be higher than they asked
    // for.
    sides = sides < 3 ? 3 : sides;
    std::vector<Vec2> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float angle = (turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) *
                            DEGREES_TO_RADIANS;
        corners.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    return corners;
}

engine::Mat4 Place(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    const engine::Mat4 translate = glm::translate(engine::Mat4(1.0f), position);
    const engine::Mat4 rotate = glm::mat4_cast(engine::EulerToQuat(eulerDegrees));
    // Scale acts first, then the turn, then the move, so the position is neither scaled nor
    // turned.
    return translate * rotate * glm::scale(engine::Mat4(1.0f), scale);
}

Vec3 MeshBuilder::ToModel(const Vec3& local) const { return Vec3(placement_ * engine::Vec4(local, 1.0f)); }

// The ring should be flat and convex, since it is cut into a fan from its first corner. Each face
// adds its own vertices, even where it meets another, so no vertex has to serve two normals.
void MeshBuilder::AddFace(std::span<const Vec3> ring, const Vec3& outward) {
    if (ring.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3& point : ring) vertices_.push_back(ToModel(point));
    // Newell's normal: sound even when the first corners of the ring happen to lie on one line.
    Vec3 normal(0.0f);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3& a = vertices_[first + i];
        const Vec3& b = vertices_[first + (i + 1) % ring.size()];
        // The sum is twice the ring's area along its normal, wherever the ring lies: (0,0,0),
        // (1,0,0), (0,1,0) give (0,0,1). Using the moved points keeps it right under a mirroring
        // placement too.
        normal += glm::cross(a, b);
    }
    // The outward hint is in local units; a face's offset from the shape's centre stays on the outer
    // side of the face under any placement, so the linear part carries it.
    const Vec3 outwardModel = glm::mat3(placement_) * outward;
    const bool flip = glm::dot(normal, outwardModel) < 0.0f;
    if (flip) normal = -normal;
    const float length = glm::length(normal);
    // A ring without area has no direction; the fallback avoids dividing by zero and only picks
    // the texture plane.
    const Vec3 unit = length > 0.0f ? normal / length : Vec3(0, 0, -1);
    for (std::size_t i = 0; i < ring.size(); ++i) uv_.push_back(PlanarUv(vertices_[first + i], unit) * uvScale_);
    const auto count = static_cast<std::uint32_t>(ring.size());
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        triangles_.push_back(first);
        // A flip swaps the last two corners, so 0, 1, 2 becomes 0, 2, 1 and the triangle faces the
        // hinted side.
        triangles_.push_back(first + (flip ? i + 1 : i));
        triangles_.push_back(first + (flip ? i : i + 1));
    }
}

void MeshBuilder::AddBox(const Vec3& centre, const Vec3& size, const Vec3& eulerDegrees) {
    const engine::Mat4 outer = placement_;
    // The size goes in as a scale that turns the unit cube into the box. The old placement must
    // come back at the end, or later shapes would be stretched as well.
    placement_ = outer * Place(centre, eulerDegrees, size);
    // Unit cube corners, faces in the order -x, +x, -y, +y, -z, +z.
    constexpr float H = 0.5f;
    const std::array<std::array<Vec3, 4>, 6> faces{{
        {{{-H, -H, -H}, {-H, -H, H}, {-H, H, H}, {-H, H, -H}}},
        {{{H, -H, -H}, {H, H, -H}, {H, H, H}, {H, -H, H}}},
        {{{-H, -H, -H}, {H, -H, -H}, {H, -H, H}, {-H, -H, H}}},
        {{{-H, H, -H}, {-H, H, H}, {H, H, H}, {H, H, -H}}},
        {{{-H, -H, -H}, {-H, H, -H}, {H, H, -H}, {H, -H, -H}}},
        {{{-H, -H, H}, {H, -H, H}, {H, H, H}, {-H, H, H}}},
    }};
    for (const auto& face : faces) {
        const Vec3 centreOfFace = (face[0] + face[1] + face[2] + face[3]) * 0.25f;
        AddFace(face, centreOfFace);
    }
    placement_ = outer;
}

void MeshBuilder::AddFrustum(const Vec3& base, float radiusBottom, float radiusTop, float height, int sides,
                             float turnDegrees, bool caps) {
    std::vector<Vec3> bottom, top;
    for (const Vec2& corner : RegularPolygon(Vec2(0.0f), 1.0f, sides, turnDegrees)) {
        const Vec3 direction(corner.x, 0.0f, corner.y);
        bottom.push_back(base + direction * radiusBottom);
        top.push_back(base + direction * radiusTop + Vec3(0.0f, height, 0.0f));
    }
    // RegularPolygon may have raised the count, and the loop below indexes by it.
    sides = static_cast<int>(bottom.size());
    const Vec3 middle = base + Vec3(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % sides);
        // Lies at half height even for a cone, where two corners coincide, so the hint points
        // straight out from the axis.
        const Vec3 centre = (bottom[a] + bottom[b] + top[a] + top[b]) * 0.25f;
        // A radius of 0 folds two corners of the quad into one, so that end needs only a triangle
        // and, further down, no cap.
        if (radiusTop > 0.0f && radiusBottom > 0.0f) {
            const std::array<Vec3, 4> quad{bottom[a], bottom[b], top[b], top[a]};
            AddFace(quad, centre - middle);
        } else if (radiusTop > 0.0f) {
            const std::array<Vec3, 3> triangle{bottom[a], top[b], top[a]};
            AddFace(triangle, centre - middle);
        } else {
            const std::array<Vec3, 3> triangle{bottom[a], bottom[b], top[a]};
            AddFace(triangle, centre - middle);
        }
    }
    if (!caps) return;
    if (radiusBottom > 0.0f) AddFace(bottom, Vec3(0, -1, 0));
    if (radiusTop > 0.0f) AddFace(top, Vec3(0, 1, 0));
}

// The outline should be convex, as the side hints are measured from the mean of its corners.
// zFront must be below zBack, because the two caps are made to face -z and +z.
void MeshBuilder::AddPrism(std::span<const Vec2> outline, float zFront, float zBack) {
    if (outline.size() < 3) return;
    std::vector<Vec3> front, back;
    Vec2 centre(0.0f);
    for (const Vec2& point : outline) {
        front.emplace_back(point.x, point.y, zFront);
        back.emplace_back(point.x, point.y, zBack);
        centre += point;
    }
    centre /= static_cast<float>(outline.size());
    AddFace(front, Vec3(0, 0, -1));
    AddFace(back, Vec3(0, 0, 1));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        const std::array<Vec3, 4> side{front[i], front[j], back[j], back[i]};
        const Vec2 edgeMiddle = (outline[i] + outline[j]) * 0.5f;
        AddFace(side, Vec3(edgeMiddle - centre, 0.0f));
    }
}

void MeshBuilder::AddDisc(const Vec2& centre, float radius, float z, int sides, float turnDegrees) {
    std::vector<Vec3> ring;
    for (const Vec2& corner : RegularPolygon(centre, radius, sides, turnDegrees)) ring.emplace_back(corner, z);
    AddFace(ring, Vec3(0, 0, -1));
}

// Turns a profile of (radius, z) points about the z axis. The points must run from low to high z
// to suit the end caps, and a point of radius 0 closes the shape with a fan of triangles.
void MeshBuilder::AddLatheZ(std::span<const Vec2> profile, int sides, float turnDegrees) {
    if (profile.size() < 2) return;
    const std::vector<Vec2> unit = RegularPolygon(Vec2(0.0f), 1.0f, sides, turnDegrees);
    auto ring = [&](std::size_t index) {
        std::vector<Vec3> points;
        for (const Vec2& corner : unit) points.emplace_back(corner * profile[index].x, profile[index].y);
        return points;
    };
    const float middleZ = (profile.front().y + profile.back().y) * 0.5f;
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        const std::vector<Vec3> near = ring(r), far = ring(r + 1);
        for (std::size_t i = 0; i < unit.size(); ++i) {
            const std::size_t j = (i + 1) % unit.size();
            const Vec3 centre = (near[i] + near[j] + far[i] + far[j]) * 0.25f;
            // Measured from the middle of the axis. For the coin's first bevel, radius 0.31 at z =
            // -0.055 to 0.40 at -0.03, it points about 0.35 outwards and 0.0425 towards -z.
            const Vec3 outward = centre - Vec3(0.0f, 0.0f, middleZ);
            if (profile[r].x <= 0.0f) {
                const std::array<Vec3, 3> fan{near[i], far[j], far[i]};
                AddFace(fan, outward);
            } else if (profile[r + 1].x <= 0.0f) {
                const std::array<Vec3, 3> fan{near[i], near[j], far[i]};
                AddFace(fan, outward);
            } else {
                const std::array<Vec3, 4> band{near[i], near[j], far[j], far[i]};
                AddFace(band, outward);
            }
        }
    }
    if (profile.front().x > 0.0f) AddFace(ring(0), Vec3(0, 0, -1));
    if (profile.back().x > 0.0f) AddFace(ring(profile.size() - 1), Vec3(0, 0, 1));
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices_);
    mesh->SetUv(uv_);
    mesh->SetTriangles(triangles_);
    // Works from the vertices and triangles set above, so it comes last.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace game::look
