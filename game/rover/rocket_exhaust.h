#pragma once
/// The rocket's exhaust: the flames and smoke that burn while the rocket fires, made and driven here so the
/// rocket's behaviour and template only start and stop it.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A child of `parent` at `position` with the exhaust's particle system, not playing, flames along +x.
engine::Ref<engine::ParticleSystem> AddRocketExhaust(engine::Object& parent, const engine::Vec3& position);
/// Starts the exhaust and the systems on its children.
void PlayExhaust(engine::ParticleSystem& exhaust);
/// Stops the exhaust and the systems on its children emitting; what they emitted lives on.
void StopExhaust(engine::ParticleSystem& exhaust);

}  // namespace game
