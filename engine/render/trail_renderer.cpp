/*
 * Records an object's path in a ring buffer and turns it into a triangle strip for each camera.
 * OnLateUpdate expires old points and appends new ones; Collect reads them without changing them,
 * so several views can draw the same trail. Live points occupy count_ slots from start_, wrapping
 * at the end of points_.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <climits>

#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"

namespace engine {

TrailRenderer::TrailRenderer()
    : RenderComponent(TickLateUpdate, INT_MAX), widthCurve_({{0.0f, 1.0f, 0.0f, 0.0f}}) {
    points_.resize(DEFAULT_MAX_POINTS);
}

void TrailRenderer::SetMaxPoints(int count) {
    points_.assign(static_cast<std::size_t>(std::max(count, 2)), Point{});
    Clear();
}

void TrailRenderer::Clear() {
    start_ = 0;
    count_ = 0;
}

void TrailRenderer::DropOldest() {
    // Needs count_ above 0; both callers make sure of it.
    start_ = (start_ + 1) % MaxPoints();
    --count_;
}

void TrailRenderer::OnLateUpdate() {
    const double now = Context::Current().time.TimeSinceStart();
    while (count_ > 0 && now - At(0).birth > time_) DropOldest();
    if (!emitting_) return;
    const Vec3 position = GetTransform().Position();
    if (count_ > 0 && glm::distance(position, At(count_ - 1).position) < minVertexDistance_) return;
    // Dropping first frees the slot written next. With 4 slots, start_ 3 and count_ 4, the drop
    // leaves start_ 0 and count_ 3, so the new point goes into slot 3.
    if (count_ == MaxPoints()) DropOldest();
    points_[static_cast<std::size_t>((start_ + count_) % MaxPoints())] = {position, now};
    ++count_;
}

void TrailRenderer::Collect(const CameraView& view, DrawList& list) {
    // The ribbon runs from the object (while emitting) through the recorded points, newest first.
    const Vec3 head = GetTransform().Position();
    // A head equal to the newest point is left out, as it would add a segment of no length.
    const bool withHead = emitting_ && (count_ == 0 || At(count_ - 1).position != head);
    const int total = count_ + (withHead ? 1 : 0);
    if (total < 2) return;
    auto pointAt = [&](int i) {
        return withHead ? (i == 0 ? head : At(count_ - i).position) : At(count_ - 1 - i).position;
    };

    float length = 0.0f;
    for (int i = 1; i < total; ++i) length += glm::distance(pointAt(i - 1), pointAt(i));
    // t divides by length below, so a ribbon whose points coincide stops here.
    if (length <= 0.0f) return;

    const std::uint32_t base = list.VertexCount();
    StreamVertex* vertices = list.AppendVertices(static_cast<std::uint32_t>(total) * 2);
    float along = 0.0f;
    for (int i = 0; i < total; ++i) {
        const Vec3 p = pointAt(i);
        if (i > 0) along += glm::distance(pointAt(i - 1), p);
        // Runs from the older neighbour to the newer one; at the two ends the clamped index makes
        // the point its own neighbour.
        const Vec3 tangent = pointAt(std::max(i - 1, 0)) - pointAt(std::min(i + 1, total - 1));
        Vec3 side = glm::cross(tangent, view.position - p);
        const float sideLength = glm::length(side);
        // The cross product vanishes when the ribbon points straight at the camera, and
        // normalising it would divide by zero.
        side = sideLength > 1e-6f ? side / sideLength : view.up;
        const float t = along / length;
        const Vec3 half = side * (0.5f * widthMultiplier_ * widthCurve_.Evaluate(t));
        const Color color = colorGradient_.Evaluate(t);
        vertices[2 * i] = {p - half, Vec2(t, 0.0f), color};
        vertices[2 * i + 1] = {p + half, Vec2(t, 1.0f), color};
    }
    const std::uint32_t firstIndex = list.IndexCount();
    const auto segments = static_cast<std::uint32_t>(total - 1);
    std::uint32_t* indices = list.AppendIndices(segments * 6);
    for (std::uint32_t s = 0; s < segments; ++s) {
        // base skips vertices already in the list. With base 10, segment 1 has v = 12 and
        // triangles 12, 13, 15 and 15, 14, 12.
        const std::uint32_t v = base + 2 * s;
        const std::uint32_t quad[6] = {v, v + 1, v + 3, v + 3, v + 2, v};
        std::copy(quad, quad + 6, indices + 6 * s);
    }
    list.AddStream(*MaterialOr(materials::DefaultTrail()), &PropertyBlock(), firstIndex, segments * 6,
                   Mat4(1.0f), head);
}

}  // namespace engine
