#pragma once
/// Ear clipping for the convex decomposition (convex_decomposition.h), in time close to linear in the
/// outline's points for outlines such as the tracks' strips.
///
/// The cut is always the same: the ear clipped next is the first of the ring, in outline order, whose
/// corner is convex and whose triangle holds no other point of the ring; when none is, the sharpest convex
/// corner (the first of them on a tie), which keeps a self-touching outline going. Instead of testing every
/// corner against every point at every cut, each corner's verdict is kept and tested again only when it can
/// change: when a neighbour is clipped (its triangle changes) or when the point found inside its triangle
/// is clipped. A test looks only at the points in the grid cells its triangle covers.

#include <vector>

namespace engine::ear_clipping {

struct Point {
    double x, y;
};

/// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
double Cross(const Point& o, const Point& a, const Point& b);

/// Triangles of a counter-clockwise outline of at least three points, as index triples into `points`,
/// in the order they are clipped. An outline that runs out of convex corners gives the triangles so far.
std::vector<std::vector<int>> Triangulate(const std::vector<Point>& points);

}  // namespace engine::ear_clipping
