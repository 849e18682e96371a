/*
 * Samples cubic segments, sweeps a four-corner cross-section along a polyline, and finds nearest
 * points on such a line. BuildTrackGeometry sizes the arrays first; its loop then fills
 * cross-sections, texture coordinates and outline, WriteStripTriangles fills the front of the
 * index array, and WriteCaps fills the last eight vertices and last twelve indices. WriteCaps must
 * come after the loop, since it copies finished cross-sections and reads the final lengthU.
 */
#include "game/track/track_geometry.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/track/bezier.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

int SamplesPerSegment(float steps) {
    // Written as !(steps > 0) so that NaN is rejected too; converting NaN or infinity to int would
    // be undefined.
    if (!(steps > 0.0f) || !std::isfinite(steps))
        return 0;
    return static_cast<int>(std::ceil(steps));
}

void AppendSegmentSamples(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float steps,
                          std::vector<Vec3>& out) {
    const int count = SamplesPerSegment(steps);
    for (int s = 0; s < count; ++s) {
        // Dividing by steps, not by count, makes the last gap shorter for a fractional value: 2.5
        // steps give t = 0, 0.4 and 0.8, which leaves 0.2 up to the next anchor.
        out.push_back(Bezier::EvaluateCubic(p0, p1, p2, p3, static_cast<float>(s) / steps));
    }
}

namespace {

// Direction of the chord between a sample's neighbours; the ends stand upright so a strip meets the
// floor or the next strip square.
float TiltRadians(std::span<const Vec3> points, std::size_t i) {
    if (i == 0 || i + 1 >= points.size())
        return 0.0f;
    const Vec3& before = points[i - 1];
    const Vec3& after = points[i + 1];
    // When both neighbours coincide, atan2(0, 0) gives 0 and the section stands upright.
    return std::atan2(after.y - before.y, after.x - before.x);
}

void WriteStripTriangles(std::size_t sampleCount, std::vector<std::uint32_t>& triangles) {
    std::size_t at = 0;
    // Joins each section to the next, so it stops one section early: for 3 samples a is 0, then 4.
    // A single sample gives no strip triangles.
    for (std::uint32_t a = 0; a + 4 < 4 * sampleCount; a += 4) {
        const std::uint32_t strip[18] = {
            a,     a + 7, a + 4,  // top
            a + 7, a,     a + 3,  // top
            a,     a + 4, a + 5,  // -z side
            a + 5, a + 1, a,      // -z side
            a + 2, a + 1, a + 6,  // bottom
            a + 1, a + 5, a + 6,  // bottom
        };
        for (std::uint32_t index : strip) triangles[at++] = index;
    }
}

void WriteCaps(const TrackProfile& profile, TrackGeometry& geometry) {
    const std::size_t last = geometry.vertices.size();  // L
    const std::size_t startCap = last - 8;
    const std::size_t endCap = last - 4;
    // The start cap's u is initialU unscaled, unlike the strip's initialU / uScale; the two agree for the
    // usual initialU = 0.
    const float startU = profile.initialU;
    const float endU = geometry.lengthU / profile.uScale;
    // Both caps use the v band of the -z side: 0.5 at the top corners, 0.25 at the bottom ones.
    constexpr float CAP_V[4] = {0.5f, 0.25f, 0.25f, 0.5f};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        geometry.vertices[startCap + corner] = geometry.vertices[corner];
        // last - 12 equals 4(n - 1), the first vertex of the last section. With one sample that is
        // 0, so both caps copy the same section.
        geometry.vertices[endCap + corner] = geometry.vertices[last - 12 + corner];
        geometry.uv[startCap + corner] = Vec2(startU, CAP_V[corner]);
        geometry.uv[endCap + corner] = Vec2(endU, CAP_V[corner]);
    }
    const auto l = static_cast<std::uint32_t>(last);
    const std::uint32_t caps[12] = {
        l - 8, l - 7, l - 6, l - 6, l - 5, l - 8,  // start cap, facing back along the track
        l - 3, l - 4, l - 2, l - 1, l - 2, l - 4,  // end cap, facing forwards
    };
    const std::size_t first = geometry.triangles.size() - 12;
    for (std::size_t k = 0; k < 12; ++k) geometry.triangles[first + k] = caps[k];
}

}  // namespace

TrackGeometry BuildTrackGeometry(std::span<const Vec3> points, const TrackProfile& profile) {
    TrackGeometry geometry;
    geometry.lengthU = profile.initialU;
    const std::size_t n = points.size();
    if (n == 0)
        return geometry;

    geometry.vertices.resize(4 * n + 8);
    geometry.uv.resize(4 * n + 8);
    // 18 indices for each of the n - 1 gaps plus 12 for the caps: n = 3 gives 36 + 12 = 48.
    geometry.triangles.resize(18 * n - 6);
    geometry.outline.resize(2 * n);

    const float halfWidth = profile.width * 0.5f;
    constexpr float SECTION_V[4] = {0.5f, 0.25f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& p = points[i];
        const float tilt = TiltRadians(points, i);
        // The cross-section turned by the tilt about z: its downward direction is (sin, -cos).
        const Vec2 bottom(p.x + profile.height * std::sin(tilt), p.y - profile.height * std::cos(tilt));
        Vec3* section = &geometry.vertices[4 * i];
        section[0] = Vec3(p.x, p.y, p.z - halfWidth);
        section[1] = Vec3(bottom.x, bottom.y, p.z - halfWidth);
        section[2] = Vec3(bottom.x, bottom.y, p.z + halfWidth);
        section[3] = Vec3(p.x, p.y, p.z + halfWidth);

        // The length grows before u is worked out, so the first section gets initialU / uScale and
        // each later one includes the gap just crossed.
        if (i > 0)
            geometry.lengthU += glm::distance(p, points[i - 1]);
        const float u = geometry.lengthU / profile.uScale;
        for (std::size_t corner = 0; corner < 4; ++corner)
            geometry.uv[4 * i + corner] = Vec2(u, SECTION_V[corner]);

        geometry.outline[i] = Vec2(p.x, p.y);
        // Bottom points are written from the back so the outline runs round as one loop: for n = 3
        // the tops take places 0, 1, 2 and the bottoms 5, 4, 3.
        geometry.outline[2 * n - 1 - i] = bottom;
    }
    WriteStripTriangles(n, geometry.triangles);
    WriteCaps(profile, geometry);
    return geometry;
}

Vec3 NearestPointOnLine(const Vec3& origin, const Vec3& end, const Vec3& point) {
    const Vec3 d = end - origin;
    const float length = glm::length(d);
    if (!(length > 0.0f))
        return origin;
    const Vec3 direction = d / length;
    // direction has unit length, so the dot product is a distance along the line, and the clamp
    // keeps the result on the segment. From (0, 0, 0) to (4, 0, 0), the point (6, 1, 0) gives 6,
    // clamped to 4.
    const float s = glm::clamp(glm::dot(point - origin, direction), 0.0f, length);
    return origin + direction * s;
}

Vec3 NearestPointOnPolyline(std::span<const Vec3> points, const Vec3& offset, const Vec3& point) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    Vec3 best(INF, INF, INF);
    float bestDistanceSquared = INF;
    if (points.size() < 2)
        return best;
    Vec3 origin = points[0] + offset;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 end = points[i] + offset;
        const Vec3 candidate = NearestPointOnLine(origin, end, point);
        const Vec3 away = point - candidate;
        const float distanceSquared = glm::dot(away, away);
        if (distanceSquared < bestDistanceSquared) {  // strictly: on a tie the earlier segment stays
            bestDistanceSquared = distanceSquared;
            best = candidate;
        }
        origin = end;
    }
    return best;
}

}  // namespace game
