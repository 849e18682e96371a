/*
 * Turns an outline into convex pieces in four steps: clean it, cut it into triangles, merge
 * neighbours, and drop pieces with too little area. Pieces are lists of indices into the cleaned
 * points until the last step, so shared edges are matched by exact index rather than by
 * coordinates. CleanOutline fixes the winding as counter-clockwise, and the sign tests in every
 * later step depend on that.
 */
#include "engine/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

// Box2D welds points closer than half its linear slop (0.005) and rejects pieces without area.
constexpr double WELD_DISTANCE = 0.0025;
constexpr double MIN_PIECE_AREA = 1e-6;

// Doubles, because the tolerances below go down to 1e-12, beyond what float can resolve near 1.
struct Point {
    double x, y;
};

// Twice the signed area of triangle o, a, b: positive for a left turn, negative for a right turn,
// zero on a line. (0,0), (1,0), (0,1) gives 1.
double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with j trailing i and starting at the last point to close the outline. A unit
// square gives 1 counter-clockwise and -1 clockwise; an empty list gives 0, as the loop never
// runs.
double SignedArea(const std::vector<Point>& points) {
    double twice = 0.0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        twice += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return 0.5 * twice;
}

/// The outline with repeated points and straight-through points removed, counter-clockwise.
std::vector<Point> CleanOutline(std::span<const Vec2> outline) {
    std::vector<Point> points;
    for (const Vec2& v : outline) {
        const Point p{v.x, v.y};
        // The distance is to the last point kept, not the last one read, so a run of tiny steps
        // still advances: of x = 0, 0.001, 0.002, 0.003 the first and last stay.
        if (!points.empty() && std::hypot(p.x - points.back().x, p.y - points.back().y) < WELD_DISTANCE)
            continue;
        points.push_back(p);
    }
    // Closes the seam: an outline that repeats its first point at the end loses the copy.
    while (points.size() > 1 && std::hypot(points.front().x - points.back().x,
                                           points.front().y - points.back().y) < WELD_DISTANCE) {
        points.pop_back();
    }
    // Removing a point gives its neighbours a new corner to be judged by, so passes repeat until
    // one removes nothing. That also covers the point that slides into slot i after an erase and
    // is skipped in this pass.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Point& prev = points[(i + points.size() - 1) % points.size()];
            const Point& next = points[(i + 1) % points.size()];
            const double span = std::hypot(next.x - prev.x, next.y - prev.y);
            // The tolerance grows with the squared distance between the neighbours, as the cross
            // product does, with a floor for short spans. A spike whose neighbours coincide has a
            // cross product of zero and goes too.
            if (std::abs(Cross(prev, points[i], next)) <= 1e-12 * std::max(span * span, 1.0)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (points.size() >= 3 && SignedArea(points) < 0.0) std::reverse(points.begin(), points.end());
    return points;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so they block an ear.
bool InsideTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

/// Ear clipping of a counter-clockwise outline; triangles as index triples into `points`.
std::vector<std::vector<int>> Triangulate(const std::vector<Point>& points) {
    // Corners not yet cut off, as indices into `points`. Each ear removes one, so a complete run
    // on n points gives at most n - 2 triangles.
    std::vector<int> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        std::size_t ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            const Point& a = points[ring[(i + n - 1) % n]];
            const Point& b = points[ring[i]];
            const Point& c = points[ring[(i + 1) % n]];
            if (Cross(a, b, c) <= 0.0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                const Point& p = points[ring[k]];
                // Only points that coincide with none of the corners can block the ear.
                const bool corner = (p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y);
                // Coincidence is tested against a and c; a point lying on the tip b counts as
                // inside.
                if (!corner && InsideTriangle(p, a, b, c)) empty = false;
            }
            if (empty) ear = i;
        }
        // A self-touching outline can leave no clean ear; clipping the flattest convex corner keeps going.
        if (ear == n) {
            double best = -1.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double turn =
                    Cross(points[ring[(i + n - 1) % n]], points[ring[i]], points[ring[(i + 1) % n]]);
                // The largest cross product wins, which is the convex corner with the largest
                // triangle.
                if (turn > best) {
                    best = turn;
                    ear = i;
                }
            }
            // No convex corner is left, so the rest of the ring stays uncut; the triangles found
            // so far are kept.
            if (best <= 0.0) break;
        }
        // Previous, ear, next keeps the ring's counter-clockwise order.
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0.0)
        triangles.push_back(ring);
    return triangles;
}

// Checks the turn at each corner. The small negative limit forgives rounding, and straight corners
// pass.
bool IsConvex(const std::vector<int>& piece, const std::vector<Point>& points) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(points[piece[i]], points[piece[(i + 1) % n]], points[piece[(i + 2) % n]]) < -1e-12)
            return false;
    }
    return true;
}

/// `a` and `b` glued along the edge that `a` runs from `from` to `to` (and `b` from `to` to `from`).
std::vector<int> Glue(const std::vector<int>& a, const std::vector<int>& b, int from, int to) {
    // Both ends of the shared edge come from `a`, and `b` adds only its other corners. Gluing {0,
    // 1, 2} and {0, 2, 3} along 2 to 0 takes 0, 1, 2 from `a`, then 3 from `b`.
    std::vector<int> merged;
    const auto at = static_cast<std::size_t>(std::find(a.begin(), a.end(), to) - a.begin());
    for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(a[(at + k) % a.size()]);  // to ... from
    const auto start = static_cast<std::size_t>(std::find(b.begin(), b.end(), from) - b.begin());
    for (std::size_t k = 1; k + 1 < b.size(); ++k) merged.push_back(b[(start + k) % b.size()]);
    return merged;
}

// `from` fills the upper 32 bits, so the two directions of an edge get different keys.
std::uint64_t EdgeKey(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
           static_cast<std::uint32_t>(to);
}

/// Hertel-Mehlhorn: merge pieces across shared edges while the result stays convex and within `maxPoints`.
void MergePieces(std::vector<std::vector<int>>& pieces, const std::vector<Point>& points, int maxPoints) {
    // Counter-clockwise neighbours run their shared edge in opposite directions, so the piece
    // across an edge is found under the reversed key.
    std::unordered_map<std::uint64_t, std::size_t> owner;  // directed edge -> piece
    auto claim = [&](std::size_t index) {
        const std::vector<int>& piece = pieces[index];
        for (std::size_t k = 0; k < piece.size(); ++k)
            owner[EdgeKey(piece[k], piece[(k + 1) % piece.size()])] = index;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) claim(i);
    std::vector<bool> alive(pieces.size(), true);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bool merged = true;
        // Each merge restarts the walk over the edges, since the piece has new corners; it ends
        // when no neighbour fits.
        while (merged && alive[i]) {
            merged = false;
            const std::vector<int>& piece = pieces[i];
            for (std::size_t k = 0; k < piece.size() && !merged; ++k) {
                const int from = piece[k];
                const int to = piece[(k + 1) % piece.size()];
                const auto found = owner.find(EdgeKey(to, from));
                if (found == owner.end() || found->second == i || !alive[found->second]) continue;
                const std::size_t other = found->second;
                // The two shared corners are counted once: two triangles make 3 + 3 - 2 = 4
                // points, and with a limit of 8 two pentagons still fit.
                if (static_cast<int>(piece.size() + pieces[other].size()) - 2 > maxPoints) continue;
                std::vector<int> glued = Glue(piece, pieces[other], from, to);
                if (!IsConvex(glued, points)) continue;
                owner.erase(EdgeKey(from, to));
                owner.erase(EdgeKey(to, from));
                pieces[i] = std::move(glued);
                // The absorbed piece keeps its slot so the indices in `owner` stay valid; dead
                // slots are dropped at the end.
                alive[other] = false;
                // Hands the absorbed piece's outer edges to i; otherwise lookups would still find
                // the dead piece and skip it.
                claim(i);
                merged = true;
            }
        }
    }
    std::vector<std::vector<int>> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (alive[i]) kept.push_back(std::move(pieces[i]));
    }
    pieces = std::move(kept);
}

}  // namespace

std::vector<std::vector<Vec2>> DecomposeIntoConvexPieces(std::span<const Vec2> outline, int maxPoints) {
    std::vector<std::vector<Vec2>> result;
    const std::vector<Point> points = CleanOutline(outline);
    if (points.size() < 3) return result;
    std::vector<std::vector<int>> pieces = Triangulate(points);
    // A limit below 3 is raised to 3, which leaves the triangles unmerged.
    MergePieces(pieces, points, std::max(3, maxPoints));
    for (const std::vector<int>& piece : pieces) {
        std::vector<Point> corners;
        for (int index : piece) corners.push_back(points[static_cast<std::size_t>(index)]);
        // Tested before the output piece is added, so a dropped sliver leaves no empty entry.
        if (SignedArea(corners) < MIN_PIECE_AREA) continue;
        std::vector<Vec2>& out = result.emplace_back();
        for (const Point& p : corners) out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    return result;
}

}  // namespace engine
