#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiClip::AddRect(const UiRect& rect) {
    Region& region = regions[regionCount++];
    region.planes = {HalfPlane{{1, 0}, -rect.min.x}, HalfPlane{{-1, 0}, rect.max.x},
                     HalfPlane{{0, 1}, -rect.min.y}, HalfPlane{{0, -1}, rect.max.y}};
    region.planeCount = 4;
}

UiClip UiClip::Horizontal(const UiRect& rect, float amount) {
    UiClip clip;
    Region& region = clip.regions[clip.regionCount++];
    const float edge = rect.min.x + (rect.max.x - rect.min.x) * std::clamp(amount, 0.0f, 1.0f);
    region.planes[region.planeCount++] = HalfPlane{{-1, 0}, edge};
    return clip;
}

UiClip UiClip::Radial(const Vec2& centre, float amount) {
    UiClip clip;
    const float total = std::clamp(amount, 0.0f, 1.0f) * 2.0f * 3.14159265f;
    const float quarter = 0.5f * 3.14159265f;
    // Each piece spans at most a quarter turn, so the two planes through the centre bound it exactly.
    for (float start = 0.0f; start < total && clip.regionCount < 4; start += quarter) {
        const float end = std::min(start + quarter, total);
        Region& region = clip.regions[clip.regionCount++];
        const Vec2 after(std::cos(start), -std::sin(start));  // clockwise of the ray at `start`
        const Vec2 before(-std::cos(end), std::sin(end));     // anticlockwise of the ray at `end`
        region.planes[region.planeCount++] = HalfPlane{after, -glm::dot(after, centre)};
        region.planes[region.planeCount++] = HalfPlane{before, -glm::dot(before, centre)};
    }
    if (clip.regionCount == 0) {
        // An empty fill keeps nothing: one region no point satisfies.
        Region& region = clip.regions[clip.regionCount++];
        region.planes[region.planeCount++] = HalfPlane{{0, 0}, -1.0f};
    }
    return clip;
}

}  // namespace engine
