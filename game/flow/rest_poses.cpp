/*
 * Saves and puts back piece poses by list index, so Restore needs the same list in the same order
 * that Record was given. Restore also freezes the pieces, and Release undoes that freeze for one
 * piece.
 */
#include "game/flow/rest_poses.h"

#include "engine/core/transform.h"

namespace game {

void RestPoses::Record(const std::vector<engine::Ref<engine::Rigidbody3D>>& pieces) {
    savePositions.clear();
    saveRotations.clear();
    for (const auto& piece : pieces) {
        engine::Rigidbody3D* body = piece.Get();
        // An empty reference still takes a slot, filled with zeros, so later pieces keep their
        // index.
        savePositions.push_back(body ? body->GetTransform().LocalPosition() : engine::Vec3(0.0f));
        saveRotations.push_back(body ? body->GetTransform().LocalEulerAngles() : engine::Vec3(0.0f));
    }
}

void RestPoses::Restore(const std::vector<engine::Ref<engine::Rigidbody3D>>& pieces) const {
    // Stops at the shorter list, so pieces without a recorded pose are left alone.
    for (std::size_t i = 0; i < pieces.size() && i < savePositions.size(); ++i) {
        engine::Rigidbody3D* body = pieces[i].Get();
        if (!body) continue;
        body->SetKinematic(true);
        body->SetUseGravity(false);
        body->SetVelocity(engine::Vec3(0.0f));
        body->SetAngularVelocity(engine::Vec3(0.0f));
        body->GetTransform().SetLocalPosition(savePositions[i]);
        body->GetTransform().SetLocalEulerAngles(saveRotations[i]);
    }
}

void Release(engine::Rigidbody3D& piece) {
    piece.SetKinematic(false);
    piece.SetUseGravity(true);
}

}  // namespace game
