#include "engine/physics/polygon_collider_2d.h"

namespace engine {

void PolygonCollider2D::SetOffset(const Vec2& offset) {
    offset_ = offset;
    ++changeCount_;
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    ++changeCount_;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= paths_.size())
        paths_.resize(slot + 1);
    paths_[slot] = std::move(points);
    ++changeCount_;
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths_.resize(1);
    paths_[0] = std::move(points);
    ++changeCount_;
}

}  // namespace engine
