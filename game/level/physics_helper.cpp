/*
 * Tests an object's layer by comparing its number with the enum's value; the component overload
 * asks about the object it sits on.
 */
#include "game/level/physics_helper.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

bool PhysicsHelper::CompareLayer(const engine::Component& behaviour, PhysicsLayer layer) {
    return CompareLayer(behaviour.GetObject(), layer);
}

bool PhysicsHelper::CompareLayer(const engine::Object& object, PhysicsLayer layer) {
    return object.Layer() == static_cast<int>(layer);
}

}  // namespace game
