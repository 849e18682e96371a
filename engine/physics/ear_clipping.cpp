#include "engine/physics/ear_clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine::ear_clipping {

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

namespace {

bool InsideTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

/// Whether `p` keeps a, b, c from being an ear: only points that coincide with neither end of the cut
/// can, so an outline touching itself at a point still has ears there.
bool Blocks(const Point& p, const Point& a, const Point& b, const Point& c) {
    const bool corner = (p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y);
    return !corner && InsideTriangle(p, a, b, c);
}

/// Every point of the outline filed by square cells about as wide as its mean edge.
class PointGrid {
public:
    explicit PointGrid(const std::vector<Point>& points) : count_(points.size()) {
        double perimeter = 0.0;
        minX_ = points[0].x;
        minY_ = points[0].y;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& next = points[(i + 1) % points.size()];
            perimeter += std::hypot(next.x - points[i].x, next.y - points[i].y);
            minX_ = std::min(minX_, points[i].x);
            minY_ = std::min(minY_, points[i].y);
        }
        cell_ = std::max(perimeter / static_cast<double>(points.size()), 1e-9);
        for (std::size_t i = 0; i < points.size(); ++i)
            cells_[Key(Column(points[i].x), Row(points[i].y))].push_back(static_cast<int>(i));
    }

    /// Calls `visit` with the index of every point that can lie in the box (and some that do not) until
    /// it answers true; answers whether it did. A box over more cells than there are points visits them all.
    template <typename Visit>
    bool Any(const Point& low, const Point& high, Visit visit) const {
        // A little room round the box: a point on its edge must not fall in a cell left out.
        const double room = 1e-9 * cell_;
        const std::int64_t left = Column(low.x - room), right = Column(high.x + room);
        const std::int64_t bottom = Row(low.y - room), top = Row(high.y + room);
        if (static_cast<double>(right - left + 1) * static_cast<double>(top - bottom + 1) >
            static_cast<double>(count_)) {
            for (std::size_t i = 0; i < count_; ++i) {
                if (visit(static_cast<int>(i))) return true;
            }
            return false;
        }
        for (std::int64_t column = left; column <= right; ++column) {
            for (std::int64_t row = bottom; row <= top; ++row) {
                const auto found = cells_.find(Key(column, row));
                if (found == cells_.end()) continue;
                for (int index : found->second) {
                    if (visit(index)) return true;
                }
            }
        }
        return false;
    }

private:
    std::int64_t Column(double x) const { return static_cast<std::int64_t>(std::floor((x - minX_) / cell_)); }
    std::int64_t Row(double y) const { return static_cast<std::int64_t>(std::floor((y - minY_) / cell_)); }
    static std::uint64_t Key(std::int64_t column, std::int64_t row) {
        return (static_cast<std::uint64_t>(column) << 32) ^ static_cast<std::uint32_t>(row);
    }

    std::size_t count_;
    double minX_ = 0.0, minY_ = 0.0, cell_ = 1.0;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

class EarClipper {
public:
    explicit EarClipper(const std::vector<Point>& points)
        : points_(points),
          grid_(points),
          prev_(points.size()),
          next_(points.size()),
          alive_(points.size(), true),
          blockedBy_(points.size()),
          turn_(points.size(), 0.0),
          remaining_(static_cast<int>(points.size())) {
        const int n = remaining_;
        for (int i = 0; i < n; ++i) {
            prev_[static_cast<std::size_t>(i)] = (i + n - 1) % n;
            next_[static_cast<std::size_t>(i)] = (i + 1) % n;
        }
        for (int i = 0; i < n; ++i) Judge(i);
    }

    std::vector<std::vector<int>> Run() {
        std::vector<std::vector<int>> triangles;
        while (remaining_ > 3) {
            int ear = -1;
            if (!ears_.empty()) {
                ear = *ears_.begin();
            } else {
                // A self-touching outline can leave no clean ear; clipping the sharpest convex corner keeps going.
                if (turns_.empty() || -turns_.begin()->first <= 0.0) break;
                ear = turns_.begin()->second;
            }
            triangles.push_back({Prev(ear), ear, Next(ear)});
            Clip(ear);
        }
        if (remaining_ == 3) {
            std::vector<int> last;
            for (std::size_t i = 0; i < alive_.size(); ++i) {
                if (alive_[i]) last.push_back(static_cast<int>(i));
            }
            if (Cross(At(last[0]), At(last[1]), At(last[2])) > 0.0) triangles.push_back(std::move(last));
        }
        return triangles;
    }

private:
    static constexpr int EAR = -1;
    static constexpr int NOT_CONVEX = -2;

    const Point& At(int i) const { return points_[static_cast<std::size_t>(i)]; }
    int Prev(int i) const { return prev_[static_cast<std::size_t>(i)]; }
    int Next(int i) const { return next_[static_cast<std::size_t>(i)]; }

    /// EAR, NOT_CONVEX, or a point of the ring inside the corner's triangle.
    int Test(int corner) const {
        const int before = Prev(corner), after = Next(corner);
        const Point &a = At(before), &b = At(corner), &c = At(after);
        if (Cross(a, b, c) <= 0.0) return NOT_CONVEX;
        const Point low{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
        const Point high{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
        int inside = EAR;
        grid_.Any(low, high, [&](int k) {
            if (!alive_[static_cast<std::size_t>(k)] || k == corner || k == before || k == after) return false;
            if (!Blocks(At(k), a, b, c)) return false;
            inside = k;
            return true;
        });
        return inside;
    }

    /// Tests the corner again and files the verdict: an ear, or a wait for the point found inside.
    void Judge(int corner) {
        const auto at = static_cast<std::size_t>(corner);
        ears_.erase(corner);
        turns_.erase({-turn_[at], corner});
        const int verdict = Test(corner);
        if (verdict == EAR) ears_.insert(corner);
        if (verdict >= 0) blockedBy_[static_cast<std::size_t>(verdict)].push_back(corner);
        turn_[at] = Cross(At(Prev(corner)), At(corner), At(Next(corner)));
        turns_.insert({-turn_[at], corner});
    }

    void Clip(int ear) {
        const auto at = static_cast<std::size_t>(ear);
        const int before = Prev(ear), after = Next(ear);
        next_[static_cast<std::size_t>(before)] = after;
        prev_[static_cast<std::size_t>(after)] = before;
        alive_[at] = false;
        --remaining_;
        ears_.erase(ear);
        turns_.erase({-turn_[at], ear});
        Judge(before);
        Judge(after);
        const std::vector<int> waiting = std::move(blockedBy_[at]);
        for (int corner : waiting) {
            if (alive_[static_cast<std::size_t>(corner)] && corner != before && corner != after) Judge(corner);
        }
    }

    const std::vector<Point>& points_;
    PointGrid grid_;
    std::vector<int> prev_, next_;
    std::vector<bool> alive_;
    /// blockedBy_[k]: corners whose last test found point k inside their triangle.
    std::vector<std::vector<int>> blockedBy_;
    std::vector<double> turn_;
    int remaining_;
    /// The ears by outline order, and the corners by turn, sharpest first, then by outline order.
    std::set<int> ears_;
    std::set<std::pair<double, int>> turns_;
};

}  // namespace

std::vector<std::vector<int>> Triangulate(const std::vector<Point>& points) {
    return EarClipper(points).Run();
}

}  // namespace engine::ear_clipping
