#pragma once
/// A 2D polygon collider's shape: one or more closed outline paths in the object's local x-y plane,
/// moved by an offset. Each path is closed implicitly (its last point joins its first).
///
/// Winding: paths are kept exactly as given, in either winding. The cardboard track builder hands over
/// its outline clockwise (y up): along the top surface from the first sample to the last, then back
/// along the bottom. Box2D 2.4's chain shapes collide on one side only, so the physics layer must make
/// the area inside a path solid whatever its winding, not rely on counter-clockwise input. A path of fewer
/// than three points encloses nothing (a one-sample track gives two) and makes no fixture.
///
/// Each path is cut into convex pieces (convex_decomposition.h), one fixture per piece. Every change bumps
/// ChangeCount(), which is how the physics layer learns to rebuild the fixtures.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    /// Starts with no path; an object gets a shape when its builder sets one.
    PolygonCollider2D() = default;

    /// The offset (Collider2D::Offset) is added to every path point.
    int PathCount() const { return static_cast<int>(paths_.size()); }
    /// Path `index`, which must be below PathCount().
    const std::vector<Vec2>& GetPath(int index) const { return paths_[static_cast<std::size_t>(index)]; }
    const std::vector<std::vector<Vec2>>& Paths() const { return paths_; }
    /// Grows (with empty paths) or shrinks the path list to `count` (negative counts as 0).
    void SetPathCount(int count);
    /// Replaces path `index` (negative is ignored), growing the path list when index is past its end.
    void SetPath(int index, std::vector<Vec2> points);
    /// Makes `points` the only path.
    void SetPoints(std::vector<Vec2> points);
    void BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

}  // namespace engine
