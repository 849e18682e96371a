/*
 * Moves a rover part between mounted, shrinking away and blown loose. OnCreate records the rigid
 * body's local pose and parent, and Connect writes them back. Connect, Disconect and SettleOnPoint
 * first end the tweens held in scaleCase and moveCase, so two animations never compete for the
 * transform. The body's overrides run the base step, then switch its own collider and snap points.
 */
#include "game/rover/rover_part_behavior.h"

#include "engine/core/object.h"
#include "game/core/tween/transform.h"
#include "game/rover/rover_behavior.h"

namespace game {

void RoverPartBehavior::SetMaster(RoverBehavior* value) {
    master = value;
}

void RoverPartBehavior::OnCreate() {
    if (!rigidbodyRef) return;
    const engine::Transform& body = rigidbodyRef->GetTransform();
    rigidbodyStartPosition = body.LocalPosition();
    rigidbodyStartRotation = body.LocalRotation();
    rigidbodyParent = body.Parent() ? &body.Parent()->GetObject() : nullptr;
}

void RoverPartBehavior::Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point) {
    data = newData;
    master = newMaster;
    snapPoint = point;
    KillAnimations();
    if (pickableCollidier) pickableCollidier->SetEnabled(true);
    engine::Transform& transform = GetTransform();
    if (point) {
        const engine::Transform& target = point->GetTransform();
        // The offset follows the point's own up axis, so a tilted point gives a tilted rise. With
        // up (0, 1, 0) and the point at y = 1.0, the part starts at 0.8 and climbs back to 1.0.
        transform.SetPosition(target.Position() - target.Up() * SPAWN_DEPTH);
        transform.SetRotation(target.Rotation());
        transform.SetLocalScale(engine::Vec3(0.0f));
        scaleCase = DOScale(transform, 1.0f, SPAWN_DURATION);
        scaleCase->EnableCustomEasing(partSpawnCurve);
        moveCase = DOMove(transform, target.Position(), SPAWN_DURATION);
        moveCase->SetEasing(Ease::Type::SineOut);
    }
    if (!rigidbodyRef) return;
    rigidbodyRef->SetSimulated(false);
    engine::Transform& body = rigidbodyRef->GetTransform();
    // The parent goes first because the recorded pose is relative to it.
    body.SetParent(rigidbodyParent ? &rigidbodyParent->GetTransform() : nullptr, false);
    body.SetLocalPosition(rigidbodyStartPosition);
    body.SetLocalRotation(rigidbodyStartRotation);
    // Motion left over from an explosion must not carry into the next launch.
    rigidbodyRef->SetVelocity(engine::Vec2(0.0f));
    rigidbodyRef->SetAngularVelocity(0.0f);
}

void RoverPartBehavior::Disconect(bool immediately) {
    // The rover is told before the fields below are cleared, so it can still read this part's data
    // and snap point.
    if (RoverBehavior* rover = master.Get()) rover->Disconect(*this);
    master = nullptr;
    data = nullptr;
    snapPoint = nullptr;
    KillAnimations();
    engine::Transform& transform = GetTransform();
    transform.SetParent(nullptr);
    if (immediately) {
        GetObject().SetActive(false);
        return;
    }
    scaleCase = DOScale(transform, 0.0f, DISAPPEAR_DURATION);
    scaleCase->EnableCustomEasing(partDissapearCurve);
    scaleCase->OnComplete([self = engine::Ref<RoverPartBehavior>(this)] {
        if (!self) return;
        self->GetTransform().SetLocalScale(engine::Vec3(0.0f));
        self->GetObject().SetActive(false);
    });
}

void RoverPartBehavior::Explode() {
    if (!rigidbodyRef) return;
    rigidbodyRef->SetSimulated(true);
    // Without a master the part's own position stands in, the distance comes out zero, and the
    // body is let loose without a push.
    const engine::Vec3 roverPosition =
        master ? master->GetTransform().Position() : GetTransform().Position();
    GetTransform().SetParent(nullptr);
    const engine::Vec3 away = GetTransform().Position() - roverPosition;
    const float length = glm::length(away);
    if (length <= 0.0f) return;
    const engine::Vec3 direction = away / length;
    // Scaling by mass gives light and heavy parts the same change of speed: mass 0.5 gets an
    // impulse of 1.0, mass 2 gets 4.0, and both gain 2 units per second. The z component is
    // dropped, so a part offset in depth is pushed less within the plane.
    rigidbodyRef->AddForce(engine::Vec2(direction) * (EXPLOSION_IMPULSE_PER_MASS * rigidbodyRef->Mass()),
                           engine::ForceMode::Impulse);
}

void RoverPartBehavior::SettleOnPoint() {
    KillAnimations();
    if (!snapPoint) return;
    // Writes the end values of both tweens, so the result does not depend on how far they had got.
    GetTransform().SetPosition(snapPoint->GetTransform().Position());
    GetTransform().SetLocalScale(engine::Vec3(1.0f));
}

void RoverPartBehavior::SetLayer(PhysicsLayer layer) {
    for (const engine::Ref<engine::Object>& object : visualsObjects) {
        if (object) object->SetLayer(static_cast<int>(layer));
    }
}

void RoverPartBehavior::DisablePickableCollider() {
    if (pickableCollidier) pickableCollidier->SetEnabled(false);
}

void RoverPartBehavior::KillAnimations() {
    for (std::shared_ptr<TweenCase>* running : {&scaleCase, &moveCase}) {
        if (*running && (*running)->isActive) (*running)->Kill();
        running->reset();
    }
}

void BodyPartBehavior::Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point) {
    RoverPartBehavior::Connect(newData, newMaster, point);
    // A body that exploded in an earlier run comes back from its pool without it.
    if (roverCollider) roverCollider->SetEnabled(true);
    for (const engine::Ref<game::SnapPoint>& snap : snapPoints) {
        snap->Init();
        snap->MakeRed();
        snap->SetActive(true);
        snap->EnableCollider();
    }
}

// The base step can return early, with no rigid body or at zero distance; the collider is switched
// off in those cases too.
void BodyPartBehavior::Explode() {
    RoverPartBehavior::Explode();
    if (roverCollider) roverCollider->SetEnabled(false);
}

void BodyPartBehavior::HideSlots() {
    for (const engine::Ref<game::SnapPoint>& snap : snapPoints) snap->DisableCollider();
}

// Acts on the objects directly, where HideSlots goes through the snap point's own DisableCollider.
void BodyPartBehavior::DisableSnapPoints() {
    for (const engine::Ref<game::SnapPoint>& snap : snapPoints) snap->GetObject().SetActive(false);
}

}  // namespace game
