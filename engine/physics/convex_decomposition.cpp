#include "engine/physics/convex_decomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/physics/ear_clipping.h"

namespace engine {

namespace {

// Box2D welds points closer than half its linear slop (0.005) and rejects pieces without area.
constexpr double WELD_DISTANCE = 0.0025;
constexpr double MIN_PIECE_AREA = 1e-6;

using ear_clipping::Cross;
using ear_clipping::Point;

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

/// Drops the points that lie on the line through their neighbours, pass after pass until none does. A pass
/// walks the ring in order and steps over the point after one it dropped; the ring is linked, so a long
/// straight run costs a few passes rather than one erase of the array per point.
void DropStraightThroughPoints(std::vector<Point>& points) {
    const std::size_t n = points.size();
    std::vector<std::size_t> prev(n), next(n);
    for (std::size_t i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    std::vector<bool> kept(n, true);
    std::size_t count = n, first = 0;
    // The ring's next point further along the array, or n past its end.
    const auto further = [&](std::size_t i) { return next[i] > i ? next[i] : n; };
    bool removed = true;
    while (removed && count >= 3) {
        removed = false;
        for (std::size_t i = first; i < n && count >= 3;) {
            const Point& before = points[prev[i]];
            const Point& after = points[next[i]];
            const double span = std::hypot(after.x - before.x, after.y - before.y);
            if (std::abs(Cross(before, points[i], after)) > 1e-12 * std::max(span * span, 1.0)) {
                i = further(i);
                continue;
            }
            const std::size_t skipped = further(i);
            next[prev[i]] = next[i];
            prev[next[i]] = prev[i];
            kept[i] = false;
            --count;
            removed = true;
            if (i == first) first = next[i];
            i = skipped < n ? further(skipped) : n;
        }
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (kept[i]) points[at++] = points[i];
    }
    points.resize(at);
}

/// The outline with repeated points and straight-through points removed, counter-clockwise.
std::vector<Point> CleanOutline(std::span<const Vec2> outline) {
    std::vector<Point> points;
    for (const Vec2& v : outline) {
        const Point p{v.x, v.y};
        if (!points.empty() && std::hypot(p.x - points.back().x, p.y - points.back().y) < WELD_DISTANCE)
            continue;
        points.push_back(p);
    }
    while (points.size() > 1 && std::hypot(points.front().x - points.back().x,
                                           points.front().y - points.back().y) < WELD_DISTANCE) {
        points.pop_back();
    }
    if (points.size() >= 3) DropStraightThroughPoints(points);
    if (points.size() >= 3 && SignedArea(points) < 0.0) std::reverse(points.begin(), points.end());
    return points;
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
    std::vector<std::vector<int>> pieces = ear_clipping::Triangulate(points);
    MergePieces(pieces, points, std::max(3, maxPoints));
    for (const std::vector<int>& piece : pieces) {
        std::vector<Point> corners;
        for (int index : piece) corners.push_back(points[static_cast<std::size_t>(index)]);
        if (SignedArea(corners) < MIN_PIECE_AREA) continue;
        std::vector<Vec2>& out = result.emplace_back();
        for (const Point& p : corners) out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    return result;
}

}  // namespace engine
