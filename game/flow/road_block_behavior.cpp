/*
 * Switches a road block between its intact look and its flying pieces. OnCreate records the poses
 * that each Init restores, so the parts list has to be filled by then and keep its order
 * afterwards.
 */
#include "game/flow/road_block_behavior.h"

#include "engine/core/object.h"
#include "game/flow/finish_behavior.h"
#include "game/flow/knock.h"

namespace game {

void RoadBlockBehavior::OnCreate() {
    ShowPiecesToHide(false);
    restPoses.Record(parts);
}

void RoadBlockBehavior::Init() {
    if (engine::Collider2D* collider = trigger.Get()) collider->SetEnabled(true);
    for (const auto& look : visuals) {
        if (engine::Object* object = look.Get()) object->SetActive(true);
    }
    ShowPiecesToHide(false);
    restPoses.Restore(parts);
}

void RoadBlockBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
    RoverBehavior* rover = FinishBehavior::RoverOf(other);
    // Colliders for which no rover is found are ignored.
    if (!rover) return;
    for (const auto& look : visuals) {
        if (engine::Object* object = look.Get()) object->SetActive(false);
    }
    const Knock knock = Knock::Brake(*rover, other, HIT_BELOW, HIT_BELOW);
    for (const auto& piece : parts) {
        engine::Rigidbody3D* body = piece.Get();
        if (!body) continue;
        // On the first hit the half boards are still switched off, so each piece is activated
        // before it is thrown.
        body->GetObject().SetActive(true);
        knock.Throw(*body, SCATTER);
    }
}

void RoadBlockBehavior::ShowPiecesToHide(bool shown) {
    for (const auto& piece : partsToHide) {
        if (engine::Rigidbody3D* body = piece.Get()) body->GetObject().SetActive(shown);
    }
}

}  // namespace game
