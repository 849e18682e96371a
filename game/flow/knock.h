#pragma once
/// What a rover driving into a prop does: it is braked a little, the slower it goes the more, and the
/// prop's loose pieces fly off it, the faster it goes the harder and the nearer the harder.
///
/// With v the rover's velocity and s its speed: brake = 1 for a standing rover down to 0 at speed 10 or
/// more; the rover gets the impulse -5 × brake × (v normalised) at the point of the entering collider
/// nearest to a point `below` under its centre of mass; each piece gets the impulse
/// s × (d normalised) × near × boost, with d from the knock's centre to the piece, near falling from 1 at
/// the centre to 0 at 5 units, boost from 1 (standing rover) to 2 (fast rover), at the hit point (at the
/// rover's depth) plus a random point within `scatter` of it. A standing rover moves nothing: its velocity
/// gives no direction and no strength.

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_3d.h"

namespace game {

class RoverBehavior;

struct Knock {
    static constexpr float FULL_SPEED = 10.0f;
    static constexpr float BRAKE_IMPULSE = 5.0f;
    static constexpr float REACH = 5.0f;

    float speed = 0.0f;
    float brake = 0.0f;
    /// The hit point at the rover's depth, and the centre the pieces fly from.
    engine::Vec3 hit{0.0f};
    engine::Vec3 centre{0.0f};

    /// Brakes `rover` for its collider `entering` and tells how the pieces fly. The centre is the rover's
    /// centre of mass lowered by `centreDrop`.
    static Knock Brake(RoverBehavior& rover, const engine::Collider2D& entering, float below, float centreDrop);
    /// Throws `piece` off.
    void Throw(engine::Rigidbody3D& piece, float scatter) const;
};

}  // namespace game
