#pragma once
/// A ribbon behind a moving object: the positions the object passed through in the last Time() seconds,
/// drawn as a strip that turns its face to the camera. Width and colour run along the ribbon, from the
/// object (0) to the oldest point (1). Points are recorded late in every frame, after everything has
/// moved; the buffer has a fixed size (MaxPoints), so recording allocates nothing.

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/render_component.h"

namespace engine {

class TrailRenderer : public RenderComponent {
public:
    static constexpr int DEFAULT_MAX_POINTS = 256;

    TrailRenderer();

    /// Seconds (scaled time) a point stays on the ribbon; above 0.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds > 0.0f ? seconds : time_; }
    /// World distance the object must move before a new point is recorded; the newest stretch follows the
    /// object continuously.
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance > 0.0f ? distance : 0.0f; }
    /// Width in world units = multiplier × curve(position along the ribbon). The curve defaults to 1.
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    const Curve& WidthCurve() const { return widthCurve_; }
    void SetWidthCurve(Curve curve) { widthCurve_ = std::move(curve); }
    /// Colour along the ribbon, multiplied by the material's _Color. White by default.
    const Gradient& ColorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    /// While false no new points are recorded; the ribbon fades out as its points expire.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    /// Most points kept (at least 2); the oldest are dropped first. Changing it clears the ribbon.
    int MaxPoints() const { return static_cast<int>(points_.size()); }
    void SetMaxPoints(int count);
    /// Forgets every point (for an object moved by a jump, as pools do).
    void Clear();
    /// Recorded points now on the ribbon.
    int PointCount() const { return count_; }

    void Collect(const CameraView& view, DrawList& list) override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vec3 position{0.0f};
        double birth = 0.0;
    };
    /// The k-th recorded point, 0 the oldest.
    const Point& At(int k) const { return points_[static_cast<std::size_t>((start_ + k) % MaxPoints())]; }
    void DropOldest();

    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float widthMultiplier_ = 1.0f;
    Curve widthCurve_;
    Gradient colorGradient_;
    bool emitting_ = true;
    std::vector<Point> points_;
    int start_ = 0;
    int count_ = 0;
};

}  // namespace engine
