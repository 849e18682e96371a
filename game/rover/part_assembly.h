#pragma once
// What the part templates share: pieces of a model hung on an object and listed as the part's visuals,
// the pick target of a mounted part, the loose body a part flies off with.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/material.h"
#include "game/look/model.h"

namespace game {

class RoverPartBehavior;

/// The model's pieces as children of `parent`, each appended to `visuals`.
void AttachVisuals(engine::Object& parent, const look::Model& model, std::vector<engine::Ref<engine::Object>>& visuals);
/// A child on the Pickable layer with a sphere that drag rays hit; returns its collider's object.
engine::Object& AddPickTarget(engine::Object& parent, const engine::Vec3& centre, float radius);
/// A child "Shell" holding a rigid body of `mass` out of the simulation, with a box of `size` (on the
/// Default layer) that it lands on when the part flies apart.
engine::Object& AddShell(engine::Object& parent, float mass, const engine::Vec2& size, const engine::Vec2& offset);
/// A model placed within a part.
struct PlacedModel {
    const look::Model* model;
    engine::Vec3 position{0.0f};
    engine::Vec3 rotation{0.0f};  ///< Euler angles
};
/// How wide a part looks in the tray, where it floats close in front of the camera (world units).
inline constexpr float TRAY_SIZE = 0.32f;
/// A tray object: the models, shrunk from `span` units across to TRAY_SIZE and centred on the root over
/// `centre` (a point of the part's own frame), under a root tagged as part visuals on the Pickable layer
/// with a pick sphere as wide as the tray size; `turn` (Euler angles) shows the part from its best side.
engine::Object* BuildVisualsObject(const std::string& name, const std::vector<PlacedModel>& models,
                                   const engine::Vec3& centre, float span, const engine::Vec3& turn = engine::Vec3(0.0f));
/// Turns a copy of a tray object into a ghost of its part: its models back in the part's own frame (without
/// the tray's shrink, centring and turn), every piece drawn with `material`, taking no touch (off the
/// Pickable layer, untagged, its pick sphere off).
void TurnIntoGhost(engine::Object& visuals, const std::shared_ptr<engine::Material>& material);
}  // namespace game
