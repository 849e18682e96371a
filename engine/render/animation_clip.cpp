/*
 * Fills a clip with curves and timed events and keeps its length up to date.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, Curve curve) {
    // Must come before the moves below, which take the curve's keys away.
    if (!curve.Keys().empty()) length_ = std::max(length_, curve.Keys().back().time);
    for (Track& track : tracks_) {
        if (track.path == path && track.property == property) {
            track.curve = std::move(curve);
            return;
        }
    }
    tracks_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string name) {
    // upper_bound places a new event after those of equal time, so ties keep the order they were
    // added in.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const AnimationEvent& event) { return t < event.time; });
    events_.insert(at, {time, std::move(name)});
    length_ = std::max(length_, time);
}

}  // namespace engine
