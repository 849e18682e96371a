#include "game/flow/road_block_behavior.h"

#include "engine/core/object.h"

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

void RoadBlockBehavior::ShowPiecesToHide(bool shown) {
    for (const auto& piece : partsToHide) {
        if (engine::Rigidbody3D* body = piece.Get()) body->GetObject().SetActive(shown);
    }
}

}  // namespace game
