#pragma once
/// The rest poses of a prop's loose pieces: recorded once when the prop is first made, put back each
/// time a level places the prop again, with the pieces held still (kinematic, no gravity, no velocity)
/// until the rover knocks them loose.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_3d.h"

namespace game {

struct RestPoses {
    std::vector<engine::Vec3> savePositions;
    std::vector<engine::Vec3> saveRotations;

    /// Each piece's local position and Euler angles, in list order.
    void Record(const std::vector<engine::Ref<engine::Rigidbody3D>>& pieces);
    /// Every piece held still at its recorded pose.
    void Restore(const std::vector<engine::Ref<engine::Rigidbody3D>>& pieces) const;
};

/// Lets a piece fall and fly: dynamic, with gravity.
void Release(engine::Rigidbody3D& piece);

}  // namespace game
