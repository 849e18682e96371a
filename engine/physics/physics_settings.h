#pragma once
/// The project's physics configuration, read from content/physics.json (format in docs/content-format.md):
/// gravity of the 2D and 3D worlds, the names of the physics layers, and the pairs of layers that never
/// collide. Read once at start-up.

#include <filesystem>

#include "engine/content/content_reader.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct PhysicsSettings {
    Vec2 gravity2D{0.0f, -9.81f};
    Vec3 gravity3D{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix collisions;
};

/// Reads the settings from `file`; each problem becomes one "<file>: <path>: <problem>" line in the file's
/// errors, and the defaults stand in for what could not be read.
PhysicsSettings ReadPhysicsSettings(ContentFile& file);

/// Gives both physics worlds of the current context their gravity and collision matrix.
void ApplyPhysicsSettings(const PhysicsSettings& settings);

}  // namespace engine
