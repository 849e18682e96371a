#pragma once
/// A half-line in world space, as camera picking hands it to the physics ray tests.

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  ///< unit length

    /// The point `distance` world units along the ray.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
