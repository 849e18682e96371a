#pragma once
/// The cardboard strip as plain data: sampling a Bezier segment, turning a polyline into the strip's mesh
/// arrays and collider outline, and the nearest-point queries over the polyline. GroundRenderer wraps these
/// for a scene object; they keep no state of their own.
///
/// Layout for n samples p0 ... p(n-1): 4n + 8 vertices and texture coordinates, 18n - 6 triangle indices,
/// 2n outline points. Sample i owns the cross-section vertices 4i ... 4i+3 (top -z, bottom -z, bottom +z,
/// top +z); the last eight vertices are the start cap (4n ... 4n+3) and the end cap (4n+4 ... 4n+7), copies
/// of the first and last cross-sections so the caps keep flat normals. The top, the -z side and the bottom
/// get triangles; the +z side, which faces away from the camera, gets none. Along v the texture holds the
/// bottom face in 0 ... 0.25, the -z side in 0.25 ... 0.5 and the top in 0.5 ... 1.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// The cross-section and texture mapping of a strip. Lengths are world units.
struct TrackProfile {
    float width = 1.0f;     ///< depth along z, centred on the curve
    float height = 0.1f;    ///< thickness below the top surface, along the downward normal
    float uScale = 1.0f;    ///< track length one repetition of the texture covers
    float initialU = 0.0f;  ///< length offset at which u starts
};

/// The arrays of one built strip, each at its exact final size.
struct TrackGeometry {
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<std::uint32_t> triangles;
    std::vector<engine::Vec2> outline;  ///< top from first to last sample, then bottom back: clockwise (y up)
    float lengthU = 0.0f;               ///< initialU plus the polyline's total 3D length
};

/// How many samples one segment gives for `steps`: ceil(steps) for positive finite steps, else none.
int SamplesPerSegment(float steps);

/// Appends the samples of one cubic segment at t = s / steps for s = 0, 1, ... while s < steps. The end
/// point t = 1 is left out: it is the first sample of the next segment.
void AppendSegmentSamples(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                          const engine::Vec3& p3, float steps, std::vector<engine::Vec3>& out);

/// Builds the strip around `points` (the top surface). The first and last cross-sections stand upright;
/// every inner one is perpendicular to the chord between its neighbours. No points give empty arrays.
TrackGeometry BuildTrackGeometry(std::span<const engine::Vec3> points, const TrackProfile& profile);

/// Nearest point of the segment origin-end to `point`; origin when the two ends coincide.
engine::Vec3 NearestPointOnLine(const engine::Vec3& origin, const engine::Vec3& end,
                                const engine::Vec3& point);

/// Nearest point to `point` of the polyline `points` moved by `offset`; the earlier segment wins a tie.
/// (+inf, +inf, +inf) for fewer than two points. Allocates nothing: it runs every physics step.
engine::Vec3 NearestPointOnPolyline(std::span<const engine::Vec3> points, const engine::Vec3& offset,
                                    const engine::Vec3& point);

}  // namespace game
