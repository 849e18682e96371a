#pragma once
/// The part of a level's ground point that the track builder reads: an anchor and its two handles.

#include "engine/core/math.h"

namespace game {

/// One control point of a track, in the track object's frame (offsets from its position).
struct TrackPoint {
    engine::Vec3 position{0.0f};  ///< anchor
    engine::Vec3 leftKey{0.0f};   ///< incoming handle, as an offset from position
    engine::Vec3 rightKey{0.0f};  ///< outgoing handle, as an offset from position
};

}  // namespace game
