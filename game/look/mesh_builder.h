#pragma once
/// MeshBuilder: gathers low-poly shapes into one engine::Mesh with flat faces.
///
/// Every face gets vertices of its own, so RecalculateNormals leaves each face flat (the folded-paper
/// look) and the lit shader's _Flat mode agrees with the stored normals. Faces are wound so that
/// (B - A) x (C - A) points out of the shape, which is what the renderer culls by. Shapes are placed by
/// the current placement (SetPlacement), a local-to-model matrix applied to every point added after it.
///
/// Texture coordinates are planar: each face is projected onto the axis plane it faces most (x-y for
/// faces turned to z, z-y for faces turned to x, x-z for faces turned to y) in model units times
/// `uvScale`. Flat-coloured models ignore them; walls and floors tile their texture with them.
/// Building happens when a template is first made, never per frame.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace game::look {

/// The corners of a regular `sides`-gon of `radius` around `centre` in the x-y plane, counter-clockwise,
/// the first at `turnDegrees`.
std::vector<engine::Vec2> RegularPolygon(const engine::Vec2& centre, float radius, int sides,
                                         float turnDegrees = 0.0f);

/// A local-to-model matrix: translate to `position`, turn by Euler angles (degrees, z then x then y),
/// then scale.
engine::Mat4 Place(const engine::Vec3& position, const engine::Vec3& eulerDegrees = engine::Vec3(0.0f),
                   const engine::Vec3& scale = engine::Vec3(1.0f));

class MeshBuilder {
public:
    /// The placement applied to shapes added from now on (identity at first).
    void SetPlacement(const engine::Mat4& placement) { placement_ = placement; }
    const engine::Mat4& Placement() const { return placement_; }
    /// Model units per texture repeat is 1 / uvScale (default 1).
    void SetUvScale(float scale) { uvScale_ = scale; }

    /// A convex planar polygon (3 or more points, in order around it), wound to face `outward`.
    void AddFace(std::span<const engine::Vec3> ring, const engine::Vec3& outward);
    /// A box of `size` centred on `centre`, turned by `eulerDegrees` about its centre.
    void AddBox(const engine::Vec3& centre, const engine::Vec3& size,
                const engine::Vec3& eulerDegrees = engine::Vec3(0.0f));
    /// A frustum standing on `base` along +y: `sides` faces (at least 3), bottom radius `radiusBottom`,
    /// top radius `radiusTop` (0 makes a cone), `height` tall, first corner turned `turnDegrees` about y.
    /// With `caps` false the ends stay open (a lamp shade).
    void AddFrustum(const engine::Vec3& base, float radiusBottom, float radiusTop, float height, int sides,
                    float turnDegrees = 0.0f, bool caps = true);
    /// A prism along z: the convex outline (x, y) extruded from z = zFront to z = zBack (zFront < zBack).
    void AddPrism(std::span<const engine::Vec2> outline, float zFront, float zBack);
    /// A disc's front face alone: a `sides`-gon of `radius` at depth z around (x, y), facing -z.
    void AddDisc(const engine::Vec2& centre, float radius, float z, int sides, float turnDegrees = 0.0f);

    /// A round solid along z turned from `profile`: (radius, z) rings in order of increasing z, joined by
    /// bands of `sides` faces, the first and last ring closed by flat caps (a ring of radius 0 closes by
    /// itself). Coins, clock faces, knobs.
    void AddLatheZ(std::span<const engine::Vec2> profile, int sides, float turnDegrees = 0.0f);

    bool Empty() const { return triangles_.empty(); }
    /// A new mesh of everything added, with flat normals.
    std::shared_ptr<engine::Mesh> Build() const;

private:
    engine::Vec3 ToModel(const engine::Vec3& local) const;

    engine::Mat4 placement_{1.0f};
    float uvScale_ = 1.0f;
    std::vector<engine::Vec3> vertices_;
    std::vector<engine::Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace game::look
