#include "game/rover/ui_touch_handler.h"

#include "engine/core/object.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_world_3d.h"
#include "game/core/audio/controller.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/snap_point.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

// Needs a main camera, which OnPointerDown checks before it takes a selection.
engine::Ray CameraRay(const engine::UiPointerEvent& event) {
    return CameraController::MainCamera()->ScreenPointToRay(engine::Vec3(event.position, 0.0f));
}

// The collider on `layer` that the ray hits first within UITouchHandler::RAY_DISTANCE, or nullptr.
engine::Collider3D* FirstHit(const engine::Ray& ray, PhysicsLayer layer) {
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld3D::Current().Raycast(ray.origin, ray.direction, UITouchHandler::RAY_DISTANCE,
                                                   PhysicsHelper::GetLayerMask(layer), hit)) {
        return nullptr;
    }
    return hit.collider;
}

}  // namespace

void UITouchHandler::OnPointerDown(const engine::UiPointerEvent& event) {
    if (selected || !CameraController::MainCamera()) return;
    isMouseDown = true;
    if (!slotsController || !slotsController->IsOpen()) return;
    engine::Collider3D* hit = FirstHit(CameraRay(event), PhysicsLayer::Pickable);
    if (!hit) return;
    engine::Object& object = hit->GetObject();
    if (object.CompareTag(PhysicsHelper::TAG_VISUALS)) {
        selected = &object;
        pointerId_ = event.pointerId;
        layoutCount_ = slotsController->LayoutCount();
        slotsController->GetFromSlot(object);
        return;
    }
    // Anything else on the layer is the pick target of a part. One that is shrinking away after a tap, or
    // that the level placed, has no tray object to come back as, and would be handled as if it were one.
    auto* part = object.GetComponentInParent<RoverPartBehavior>();
    if (!part || !slotsController->IsPlayerMounted(*part)) return;
    selected = &part->GetObject();
    pointerId_ = event.pointerId;
    layoutCount_ = slotsController->LayoutCount();
    selectetIsPart = true;
}

bool UITouchHandler::SelectionStands() const {
    return slotsController && slotsController->LayoutCount() == layoutCount_;
}

void UITouchHandler::LetGo() {
    selectetIsPart = false;
    selected = nullptr;
    activeSnap = nullptr;
}

void UITouchHandler::OnDrag(const engine::UiPointerEvent& event) {
    if (!selected || event.pointerId != pointerId_) return;
    if (!SelectionStands()) {
        LetGo();
        return;
    }
    if (selectetIsPart) {
        // The mounted part vanishes and its tray object takes over, under the finger.
        selected = &slotsController->SwapToVisuals(*selected->GetComponent<RoverPartBehavior>(), true);
        selectetIsPart = false;
    }
    const engine::Ray ray = CameraRay(event);
    MovePickable(ray);
    CheckSnapPoint(ray);
}

void UITouchHandler::MovePickable(const engine::Ray& cameraRay) {
    // Straight to the finger: closing a share of the way per event left the part trailing far behind
    // a quick drag, and the trail grew with fewer events.
    engine::Transform& transform = selected->GetTransform();
    const engine::Vec3 position = RayPointAtDepthOffset(cameraRay, DRAG_DEPTH_OFFSET);
    transform.SetPosition(position);
    transform.SetRotation(FacingAwayFromCamera(position));
}

void UITouchHandler::CheckSnapPoint(const engine::Ray& cameraRay) {
    engine::Collider3D* hit = FirstHit(cameraRay, PhysicsLayer::Snap);
    if (!hit) {
        if (activeSnap) slotsController->DisactivateSnap(*activeSnap);
        activeSnap = nullptr;
        return;
    }
    // A collider on the Snap layer must belong to a SnapPoint, since the result is dereferenced
    // below.
    SnapPoint* snap = hit->GetObject().GetComponentInParent<SnapPoint>();
    // Staying over the same point ends here, so ActivateSnap runs once per entry and not on each
    // drag event.
    if (activeSnap.Get() == snap) return;
    if (activeSnap) {
        slotsController->DisactivateSnap(*activeSnap);
        activeSnap->MakeRed();
    }
    activeSnap = snap;
    slotsController->ActivateSnap(*snap);
}

void UITouchHandler::OnPointerUp(const engine::UiPointerEvent& event) {
    if (selected && event.pointerId != pointerId_) return;
    isMouseDown = false;
    if (!selected) return;
    if (!SelectionStands()) {
        LetGo();
        return;
    }
    if (!selectetIsPart) {
        if (activeSnap) {
            AudioController::PlaySound(AudioController::Sounds().assembleSound, 1.0f, 1.0f);
            slotsController->PlacePart(*selected, *activeSnap);
        } else {
            slotsController->ReturnToSlots(*selected);
        }
    } else {
        slotsController->RemovePart(*selected->GetComponent<RoverPartBehavior>(), event.position);
    }
    LetGo();
}

}  // namespace game
