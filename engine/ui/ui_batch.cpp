/*
 * Collects textured quads into a draw list, closing a draw item only when the material changes or
 * the frame ends. Between Begin and End a quad is tested against the visible rectangle, cut by the
 * current clip and appended as a triangle fan to the list's vertices and indices. The open run is
 * just a material pointer and the index where it began, so nothing else may append indices to the
 * list meanwhile.
 */
#include "engine/ui/ui_batch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr int MAX_CORNERS = 12;  // a quad cut by four planes has at most eight

// Sutherland-Hodgman against one half-plane; returns the new corner count.
template <typename Corner>
int ClipAgainst(const HalfPlane& plane, const Corner* in, int count, Corner* out) {
    // Corners on the plane count as inside. Cutting at x <= 4, an edge from x = 0 to x = 10 has da
    // = 4 and db = -6, so t = 0.4 puts the new corner at x = 4 and its uv 0.4 of the way along.
    // `out` must not be `in`, which is still being read.
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        const float da = glm::dot(plane.normal, a.position) + plane.distance;
        const float db = glm::dot(plane.normal, b.position) + plane.distance;
        if (da >= 0.0f) out[written++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) {
            const float t = da / (da - db);
            out[written++] = {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return written;
}

}  // namespace

void UiBatch::Begin(DrawList& list, const UiRect& visible) {
    list_ = &list;
    visible_ = visible;
    material_ = nullptr;
    runStart_ = list.IndexCount();
    clip_ = nullptr;
    items_ = 0;
}

void UiBatch::End() {
    // Must come before list_ is cleared: Flush does nothing without a list, and the last run would
    // be lost.
    Flush();
    list_ = nullptr;
}

void UiBatch::Quad(const Material& material, const UiRect& screen, const UiRect& uv, const Color& color) {
    if (color.a <= 0.0f || screen.max.x <= screen.min.x || screen.max.y <= screen.min.y) return;
    if (screen.max.x <= visible_.min.x || screen.min.x >= visible_.max.x || screen.max.y <= visible_.min.y ||
        screen.min.y >= visible_.max.y)
        return;
    const std::array<Corner, 4> quad{{{screen.min, uv.min},
                                      {{screen.max.x, screen.min.y}, {uv.max.x, uv.min.y}},
                                      {screen.max, uv.max},
                                      {{screen.min.x, screen.max.y}, {uv.min.x, uv.max.y}}}};
    if (!clip_ || !clip_->Active()) {
        Polygon(material, quad.data(), 4, color);
        return;
    }
    // The regions form a union, so the quad is cut afresh for each one and can yield several
    // polygons: a radial fill of 0.6 has three regions. Overlapping regions would blend their
    // common part twice.
    for (int r = 0; r < clip_->regionCount; ++r) {
        const UiClip::Region& region = clip_->regions[r];
        std::array<Corner, MAX_CORNERS> a{}, b{};
        std::copy(quad.begin(), quad.end(), a.begin());
        int count = 4;
        for (int p = 0; p < region.planeCount && count > 0; ++p) {
            count = ClipAgainst(region.planes[p], a.data(), count, b.data());
            std::swap(a, b);
        }
        if (count >= 3) Polygon(material, a.data(), count, color);
    }
}

void UiBatch::Polygon(const Material& material, const Corner* corners, int count, const Color& color) {
    // Materials are compared by address, and the pointer is read again in Flush, so a material
    // must stay alive until its run is closed.
    if (material_ != &material) {
        Flush();
        material_ = &material;
    }
    const std::uint32_t first = list_->VertexCount();
    StreamVertex* vertices = list_->AppendVertices(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) vertices[i] = {Vec3(corners[i].position, 0.0f), corners[i].uv, color};
    // A fan around the first corner, which needs a convex outline: five corners give the triangles
    // 0 1 2, 0 2 3 and 0 3 4, nine indices.
    std::uint32_t* indices = list_->AppendIndices(static_cast<std::uint32_t>(3 * (count - 2)));
    for (int i = 1; i + 1 < count; ++i) {
        *indices++ = first;
        *indices++ = first + static_cast<std::uint32_t>(i);
        *indices++ = first + static_cast<std::uint32_t>(i + 1);
    }
}

void UiBatch::Flush() {
    if (!material_ || !list_) return;
    const std::uint32_t end = list_->IndexCount();
    if (end > runStart_) {
        list_->AddStream(*material_, nullptr, runStart_, end - runStart_, Mat4(1.0f), Vec3(0.0f));
        ++items_;
    }
    runStart_ = end;
    material_ = nullptr;
}

}  // namespace engine
