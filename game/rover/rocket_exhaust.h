#pragma once
/// The rocket's exhaust: the flames that burn while the rocket fires. The rocket starts and stops it (Play,
/// Stop) as it burns.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A child of `parent` at `position` with the exhaust's particle system, not playing, flames along +x.
engine::Ref<engine::ParticleSystem> AddRocketExhaust(engine::Object& parent, const engine::Vec3& position);

}  // namespace game
