/*
 * Turns ground points into a sampled polyline and feeds the mesh filter and the collider from it.
 * A rebuild runs as one chain: the overload taking ground points stores them, the one without
 * arguments samples them into points, and the span overload builds mesh and outline from the
 * samples. Nearest-point queries read the stored samples, while CalculateNormal and the anchor
 * getters read groundPoints, so after SetGroundPoints the two can disagree until the next rebuild.
 * Samples stay in the object's frame and the queries add its world position.
 */
#include "game/track/ground_renderer.h"

#include <cassert>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/track/bezier.h"
#include "game/track/track_geometry.h"

namespace game {

using engine::Vec3;

GroundRenderer::GroundRenderer() : GroundRenderer(Settings{}) {}

GroundRenderer::GroundRenderer(const Settings& settings)
    : width(settings.width),
      height(settings.height),
      uScale(settings.uScale),
      initialU(settings.initialU),
      steps(settings.steps) {}

void GroundRenderer::RecalculateGround() {
    std::vector<Vec3> samples;
    if (groundPoints.empty()) {
        engine::GetLog().Error("[GroundRenderer]: track \"" + GetObject().Name() +
                               "\" has no ground points; built an empty track");
    } else {
        // Non-finite steps make SamplesPerSegment return 0, so the loop below adds nothing and
        // only the closing anchor remains.
        if (!std::isfinite(steps)) {
            engine::GetLog().Error("[GroundRenderer]: track \"" + GetObject().Name() + "\" has steps = " +
                                   std::to_string(steps) + "; built it from its last anchor alone");
        }
        const std::size_t segments = groundPoints.size() - 1;
        // One extra place for the closing anchor: 3 ground points at 10 steps give 2 * 10 + 1 = 21
        // samples.
        samples.reserve(segments * static_cast<std::size_t>(SamplesPerSegment(steps)) + 1);
        for (std::size_t i = 0; i < segments; ++i) {
            const GroundPoint& from = groundPoints[i];
            const GroundPoint& to = groundPoints[i + 1];
            AppendSegmentSamples(from.position, from.position + from.rightKey, to.position + to.leftKey,
                                 to.position, steps, samples);
        }
        // Each segment leaves out t = 1, so without this point the strip would stop short of the
        // last anchor.
        samples.push_back(groundPoints.back().position);
    }
    points = std::move(samples);
    RecalculateGround(std::span<const Vec3>(points));
}

void GroundRenderer::RecalculateGround(std::vector<GroundPoint> value) {
    groundPoints = std::move(value);
    RecalculateGround();
}

void GroundRenderer::RecalculateGround(std::span<const Vec3> samples) {
    TrackGeometry geometry = BuildTrackGeometry(samples, TrackProfile{width, height, uScale, initialU});
    lengthU = geometry.lengthU;

    auto built = std::make_shared<engine::Mesh>();
    built->SetVertices(std::move(geometry.vertices));
    built->SetUv(std::move(geometry.uv));
    built->SetTriangles(std::move(geometry.triangles));
    built->RecalculateNormals();
    // Copied rather than moved, because built is still handed to the filter below.
    mesh = built;

    if (engine::MeshFilter* filter = GetMeshFilter()) {
        filter->SetMesh(std::move(built));
    } else {
        engine::GetLog().Error("[GroundRenderer]: track \"" + GetObject().Name() +
                               "\" has no MeshFilter; the strip is built but not shown");
    }
    if (engine::PolygonCollider2D* collider = GetPolygonCollider()) {
        collider->SetPoints(std::move(geometry.outline));
    } else {
        engine::GetLog().Error("[GroundRenderer]: track \"" + GetObject().Name() +
                               "\" has no PolygonCollider2D; nothing can drive on it");
    }
}

// All four control points contain the object's position, which cancels out in b - a, so only the
// curve's shape matters. Near an end the window shrinks: at t = 0 it spans 0 to 0.05.
Vec3 GroundRenderer::CalculateNormal(int groundPointIndex, float t) const {
    const Vec3 p0 = GetGroundPointPos(groundPointIndex);
    const Vec3 p1 = GetGroundPointRight(groundPointIndex);
    const Vec3 p2 = GetGroundPointLeft(groundPointIndex + 1);
    const Vec3 p3 = GetGroundPointPos(groundPointIndex + 1);
    const Vec3 a = Bezier::EvaluateCubic(p0, p1, p2, p3, t - 0.05f);
    const Vec3 b = Bezier::EvaluateCubic(p0, p1, p2, p3, t + 0.05f);
    const Vec3 turned(-(b.y - a.y), b.x - a.x, 0.0f);
    const float length = glm::length(turned);
    // Without this test a segment of zero length would divide by zero and return NaN.
    return length > 0.0f ? turned / length : Vec3(0.0f);
}

// The samples are offsets, so the object's current position goes along with them; moving the
// object needs no rebuild for this query.
Vec3 GroundRenderer::GetNearestPoint(const Vec3& point) const {
    return NearestPointOnPolyline(points, GetTransform().Position(), point);
}

Vec3 GroundRenderer::FindNearestPointOnLine(const Vec3& origin, const Vec3& end, const Vec3& point) {
    return NearestPointOnLine(origin, end, point);
}

Vec3 GroundRenderer::GetGroundPointPos(int index) const {
    assert(index >= 0 && static_cast<std::size_t>(index) < groundPoints.size());
    return GetTransform().Position() + groundPoints[static_cast<std::size_t>(index)].position;
}

Vec3 GroundRenderer::GetGroundPointRight(int index) const {
    return GetGroundPointPos(index) + groundPoints[static_cast<std::size_t>(index)].rightKey;
}

Vec3 GroundRenderer::GetGroundPointLeft(int index) const {
    return GetGroundPointPos(index) + groundPoints[static_cast<std::size_t>(index)].leftKey;
}

// While the reference is unset each call looks again, so a filter added after a failed lookup can
// still be found.
engine::MeshFilter* GroundRenderer::GetMeshFilter() {
    if (!meshFilter)
        meshFilter = GetComponent<engine::MeshFilter>();
    return meshFilter.Get();
}

engine::PolygonCollider2D* GroundRenderer::GetPolygonCollider() {
    if (!polygonCollider)
        polygonCollider = GetComponent<engine::PolygonCollider2D>();
    return polygonCollider.Get();
}

}  // namespace game
