#pragma once
/// A cardboard track: a chain of cubic Bezier segments turned into a drawn strip, a polygon collider and a
/// polyline that the rover and the level loader query.
///
/// Segment i runs from ground point i to ground point i + 1 with the control points position(i),
/// position(i) + rightKey(i), position(i + 1) + leftKey(i + 1), position(i + 1). Ground points and samples
/// are offsets from the object's world position; the object's rotation and scale are never applied to them.
/// Rebuilding happens once per level load, never per frame. The strip's layout is in track_geometry.h.
///
/// The object needs an engine::MeshFilter (shows the strip) and an engine::PolygonCollider2D (the outline the
/// wheels roll on). A rebuild without them still samples and builds, and says which one is missing.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "game/level/level_records.h"

namespace game {

class GroundRenderer : public engine::Behaviour {
public:
    /// The strip's shape and sampling, set by the track template from content. Lengths in world units.
    struct Settings {
        float width = 1.0f;     ///< depth of the strip along z, centred on the curve
        float height = 0.1f;    ///< thickness, from the top surface along the downward normal
        float uScale = 1.0f;    ///< track length that one repetition of the texture covers; above 0
        float initialU = 0.0f;  ///< length offset at which the texture coordinate along the track starts
        float steps = 10.0f;    ///< samples per segment (ceil(steps); none for steps <= 0)
    };

    /// A track with the default Settings.
    GroundRenderer();
    explicit GroundRenderer(const Settings& settings);

    /// Samples the ground points into a new polyline (Points()), then builds mesh and collider from it.
    /// A segment gives ceil(steps) samples at t = s / steps, s = 0, 1, ...; the last anchor closes the line.
    void RecalculateGround();
    /// Stores `groundPoints`, then rebuilds as RecalculateGround() does.
    void RecalculateGround(std::vector<GroundPoint> groundPoints);
    /// Builds mesh and collider from `samples` (local frame) without storing them as Points(). Sets
    /// LengthU() to InitialU() plus the polyline's length and makes a new mesh every time.
    void RecalculateGround(std::span<const engine::Vec3> samples);

    /// Unit normal of segment `groundPointIndex` near t (world orientation): the chord from t - 0.05 to
    /// t + 0.05 (each clamped to [0, 1]) turned a quarter turn counter-clockwise, so up for a track running
    /// towards +x; (0, 0, 0) where the segment has no length. The index must have a next ground point.
    engine::Vec3 CalculateNormal(int groundPointIndex, float t) const;
    /// Nearest point of the sampled polyline to `point`, both in world coordinates; the earlier segment wins
    /// a tie; (+inf, +inf, +inf) with fewer than two samples. Allocates nothing (runs every physics step).
    engine::Vec3 GetNearestPoint(const engine::Vec3& point) const;
    /// Nearest point of the segment origin-end to `point`; origin when the two ends coincide.
    static engine::Vec3 FindNearestPointOnLine(const engine::Vec3& origin, const engine::Vec3& end,
                                               const engine::Vec3& point);

    /// World anchor of ground point `index` (inside the array): object position + position.
    engine::Vec3 GetGroundPointPos(int index) const;
    /// World end of the outgoing handle: object position + position + rightKey.
    engine::Vec3 GetGroundPointRight(int index) const;
    /// World end of the incoming handle: object position + position + leftKey.
    engine::Vec3 GetGroundPointLeft(int index) const;

    const std::vector<GroundPoint>& GroundPoints() const { return groundPoints; }
    void SetGroundPoints(std::vector<GroundPoint> value) { groundPoints = std::move(value); }
    /// The sampled top surface of the last rebuild, in the object's frame.
    const std::vector<engine::Vec3>& Points() const { return points; }
    bool StartTape() const { return startTape; }
    void SetStartTape(bool value) { startTape = value; }
    bool EndTape() const { return endTape; }
    void SetEndTape(bool value) { endTape = value; }
    float InitialU() const { return initialU; }
    void SetInitialU(float value) { initialU = value; }
    float Width() const { return width; }
    float Height() const { return height; }
    float Steps() const { return steps; }
    /// After a rebuild: InitialU() plus the total 3D length of the polyline that was built.
    float LengthU() const { return lengthU; }
    /// The mesh of the last rebuild (nullptr before the first).
    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }

    /// The object's mesh filter, looked up on first use while unset; nullptr when the object has none.
    engine::MeshFilter* GetMeshFilter();
    /// The object's polygon collider, looked up on first use while unset; nullptr when the object has none.
    engine::PolygonCollider2D* GetPolygonCollider();

private:
    std::vector<GroundPoint> groundPoints;
    std::vector<engine::Vec3> points;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;
    float width;
    float height;
    float uScale;
    float initialU;
    float steps;
    bool startTape = false;
    bool endTape = false;
    float lengthU = 0.0f;
    std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace game
