/*
 * Stores outline paths exactly as set and flags each change, leaving the mapping into the body's
 * frame and the cutting into convex pieces until BuildPieces is called.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/physics/convex_decomposition.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    MarkShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    // With one path stored, index 3 grows the list to four; paths 1 and 2 stay empty and
    // BuildPieces skips them.
    if (slot >= paths_.size())
        paths_.resize(slot + 1);
    paths_[slot] = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.resize(1);
    paths_[0] = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const {
    std::vector<Vec2> mapped;
    for (const std::vector<Vec2>& path : paths_) {
        if (path.size() < 3) continue;
        mapped.clear();
        // The offset is added before the transform, so toBody turns and scales it together with
        // the point.
        for (const Vec2& point : path) mapped.push_back(toBody.Apply(point + Offset()));
        for (std::vector<Vec2>& piece : DecomposeIntoConvexPieces(mapped, MAX_CONVEX_PIECE_POINTS)) {
            ShapePiece2D& shape = out.emplace_back();
            shape.points = std::move(piece);
        }
    }
}

}  // namespace engine
