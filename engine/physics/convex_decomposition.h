#pragma once
/// Cutting a simple polygon (one closed outline, either winding) into convex pieces for Box2D, whose
/// polygons must be convex with at most 8 points and whose chain shapes are solid on one side only.
///
/// Ear clipping cuts the outline into triangles; neighbouring pieces are then merged across their shared
/// edge while the union stays convex and small enough (Hertel-Mehlhorn). Each piece comes back
/// counter-clockwise. Repeated points and slivers thinner than Box2D can weld are dropped, so every piece
/// is one Box2D accepts. Runs when a shape changes, never per step; it allocates freely.

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Box2D 2.4's b2_maxPolygonVertices.
inline constexpr int MAX_CONVEX_PIECE_POINTS = 8;

/// The convex pieces whose union is the area inside `outline` (at most `maxPoints` points each).
/// An outline of fewer than three distinct points, or one that encloses no area, gives none.
std::vector<std::vector<Vec2>> DecomposeIntoConvexPieces(std::span<const Vec2> outline, int maxPoints);

}  // namespace engine
