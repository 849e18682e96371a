/*
 * Resolves a touching collider to its rover and ends the run through it; coins and cup pyramids
 * use the same lookup.
 */
#include "game/flow/finish_behavior.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/flow/game_controller.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"

namespace game {

RoverBehavior* FinishBehavior::RoverOf(const engine::Collider2D& collider) {
    if (!PhysicsHelper::CompareLayer(collider.GetObject(), PhysicsLayer::Rover)) return nullptr;
    // The collider's own object is tried before its rigid body's, so a Rover-layer collider with
    // no body and no RoverBehavior beside it yields nullptr.
    if (auto* rover = collider.GetObject().GetComponent<RoverBehavior>()) return rover;
    engine::Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? body->GetObject().GetComponent<RoverBehavior>() : nullptr;
}

void FinishBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
    RoverBehavior* rover = RoverOf(other);
    if (!rover) return;
    engine::Object* point = finishPoint.Get();
    engine::Transform& target = point ? point->GetTransform() : GetTransform();
    if (rover->Finish(target)) GameController::OnLevelCompleted();
}

}  // namespace game
