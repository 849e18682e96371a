#include "game/rover/slots_controller.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween/scale_cases.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/transform.h"
#include "game/look/model.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/snap_point.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

engine::Camera& MainCamera() {
    return *CameraController::MainCamera();
}

}  // namespace

// Needs a ray with a nonzero z direction. For a ray that starts at the camera's own z, the point
// lies depthOffset further along z: camera z -10, offset 5 and direction z 0.8 give t = 6.25 and a
// point at z -5.
engine::Vec3 RayPointAtDepthOffset(const engine::Ray& cameraRay, float depthOffset) {
    const engine::Vec3 camera = MainCamera().GetTransform().Position();
    const float t = (cameraRay.origin.z - (camera.z - depthOffset)) / cameraRay.direction.z;
    return cameraRay.GetPoint(t);
}

// The position must differ from the camera's, as a zero vector has no direction to normalize.
engine::Quat FacingAwayFromCamera(const engine::Vec3& position) {
    return engine::LookRotation(glm::normalize(position - MainCamera().GetTransform().Position()));
}

void SlotsController::InitSlots(const std::vector<RoverPartData>& partsData) {
    parts.clear();
    for (const RoverPartData& data : partsData) {
        if (data.IsPlacedAlready()) {
            rover->PlacePartPermanent(*data.Part(), data.Slot());
        } else {
            parts.push_back(&data);
        }
    }
    // The last lay-out's tray objects go back to their pools with nothing of theirs still to come.
    for (engine::Object* visuals : partVisuals) {
        if (visuals) Tween::KillTweensOf(*visuals);
    }
    partVisuals.clear();
    restPositions_.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->GetObject().SetActive(i < parts.size());
    if (engine::Object* strip = backdrop.Get()) strip->SetActive(!parts.empty());
    KillIfActive(spawnCase);
    KillIfActive(lateOfferCase);
    isOpen_ = true;
    ++layoutCount_;
    activeSnaps.clear();
    levelParts_ = &partsData;
    if (keptParts_ == levelParts_ && !kept_.empty()) {
        // A retry: the rover comes back as it left, with no wait for the tray to fly in.
        SpawnVisuals();
        RestoreAssembly();
        return;
    }
    spawnCase = Tween::DelayedCall(SPAWN_DELAY, [self = engine::Ref<SlotsController>(this)] {
        if (self) self->SpawnVisuals();
    });
}

void SlotsController::KeepAssembly() {
    keptParts_ = levelParts_;
    kept_.clear();
    for (const auto& [snap, part] : activeSnaps) {
        // Parts of one kind are interchangeable: each mounted one takes the first offered part of its kind
        // not yet taken.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const bool taken = std::any_of(kept_.begin(), kept_.end(),
                                           [i](const KeptPlacement& placement) { return placement.part == i; });
            if (!taken && parts[i]->Part() == part->Data()) {
                kept_.push_back({i, snap->Id()});
                break;
            }
        }
    }
}

void SlotsController::RestoreAssembly() {
    for (const KeptPlacement& placement : kept_) {
        SnapPoint* snap = rover->AvailableSnapPoint(placement.snapId);
        if (!snap || placement.part >= partVisuals.size()) continue;
        PlacePart(*partVisuals[placement.part], *snap);
    }
}

void SlotsController::SpawnVisuals() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::Object* visuals = visualsSource(*parts[i]->Part());
        partVisuals.push_back(visuals);
        restPositions_.emplace_back();
        // A pooled copy keeps the scale it was left at when the last level launched: RestInSlot sets it.
        RestInSlot(*visuals, static_cast<int>(i));
    }
}

void SlotsController::RestInSlot(engine::Object& visuals, int index) {
    const engine::Vec3 position = GetPositionInSlot(index);
    engine::Transform& transform = visuals.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(FacingAwayFromCamera(position));
    transform.SetLocalScale(engine::Vec3(RestScale(index, position)));
    restPositions_[static_cast<std::size_t>(index)] = position;
}

void SlotsController::OnStart() {
    screenSize_.Reset(engine::Context::Current().screen);
}

void SlotsController::OnLateUpdate() {
    if (!screenSize_.Changed(engine::Context::Current().screen)) return;
    constexpr float AT_REST = 1e-3f;
    for (std::size_t i = 0; i < partVisuals.size(); ++i) {
        engine::Object& visuals = *partVisuals[i];
        if (!visuals.ActiveSelf()) continue;  // mounted on the rover
        const bool goingHome = tweenVisuals.Get() == &visuals && moveCase && moveCase->isActive;
        if (goingHome) {
            ReturnToSlots(visuals);
        } else if (glm::distance(visuals.GetTransform().Position(), restPositions_[i]) < AT_REST) {
            RestInSlot(visuals, static_cast<int>(i));
        }
    }
}

void SlotsController::HideSlots() {
    KeepAssembly();
    KillIfActive(spawnCase);  // a launch before the spawn leaves the tray empty
    KillIfActive(lateOfferCase);
    isOpen_ = false;
    ++layoutCount_;
    for (const engine::Ref<engine::UIImage>& slot : slots) slot->GetObject().SetActive(false);
    if (engine::Object* strip = backdrop.Get()) strip->SetActive(false);
    for (engine::Object* visuals : partVisuals) {
        // A tapped-off part's tray object would fly home after the launch and offer its point again.
        Tween::KillTweensOf(*visuals);
        visuals->SetActive(false);
    }
    // The markers go with the tray, and a part hidden as the preview of a drag drives along.
    for (SnapPoint* snap : rover->AvailableSnapPoints()) {
        if (RoverPartBehavior* part = PartOn(*snap)) part->GetObject().SetActive(true);
        snap->SetActive(false);
    }
}

engine::Vec3 SlotsController::SlotViewportPoint(int slotId, engine::Vec2 offset) const {
    const float panelHeight = slotsParent->sizeDelta.y;
    const engine::RectTransform& slot =
        *slots[static_cast<std::size_t>(slotId)]->GetComponent<engine::RectTransform>();
    const engine::Vec2 anchored = slot.anchoredPosition;
    // From the settings, not the last layout: the tray objects spawn while the in-game page may be off.
    const float slotHeight = engine::Canvas::PlannedRect(slot.GetObject()).Size().y;
    const engine::Vec2 canvas = engine::Canvas::PlannedRect(mainCanvas->GetObject()).Size();
    // The tray stands in its page, which the canvas lays out in its safe rectangle, off the screen's corner.
    const engine::Object* page = slotsParent->GetObject().Parent();
    const engine::Vec2 origin = page ? engine::Canvas::PlannedRect(*page).min : engine::Vec2(0.0f);
    // The tray's own anchored y lifts it off the bottom edge (above a docked banner).
    const float trayLift = slotsParent->anchoredPosition.y;
    return {(origin.x + anchored.x + offset.x) / canvas.x,
            (origin.y + trayLift + anchored.y + panelHeight + 0.5f * slotHeight + offset.y) / canvas.y, 0.0f};
}

engine::Vec3 SlotsController::GetPositionInSlot(int slotId) const {
    const engine::Vec3 centre = SlotViewportPoint(slotId, engine::Vec2(0.0f));
    return RayPointAtDepthOffset(MainCamera().ViewportPointToRay(centre), TRAY_DEPTH_OFFSET);
}

float SlotsController::RestScale(int slotId, const engine::Vec3& rest) const {
    const engine::Camera& camera = MainCamera();
    const engine::Quat turn = FacingAwayFromCamera(rest);
    const engine::Vec2 centre(camera.WorldToViewportPoint(rest));
    // How far the models reach from the centre at scale 1, left and down, and right and up (viewport units).
    engine::Vec2 below(0.0f), above(0.0f);
    look::ForEachModelVertex(*partVisuals[static_cast<std::size_t>(slotId)], engine::Mat4(1.0f),
                             [&](const engine::Vec3& vertex) {
                                 const engine::Vec2 seen(camera.WorldToViewportPoint(rest + turn * vertex));
                                 below = glm::max(below, centre - seen);
                                 above = glm::max(above, seen - centre);
                             });
    const engine::Vec2 half =
        0.5f * engine::Canvas::PlannedRect(slots[static_cast<std::size_t>(slotId)]->GetObject()).Size() /
        engine::Canvas::PlannedRect(mainCanvas->GetObject()).Size();
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = std::max(below[axis], above[axis]);
        if (reach > 0.0f) scale = std::min(scale, SLOT_FILL * half[axis] / reach);
    }
    return scale;
}

void SlotsController::TrackTweenVisuals(engine::Object& pickable) {
    // Not only the tracked object's three: a tray object grabbed while it grew back at the finger would
    // otherwise fly home out of the hand when the grow ends.
    Tween::KillTweensOf(pickable);
    tweenVisuals = &pickable;
}

bool SlotsController::EveryPointFilled() const {
    return activeSnaps.size() == rover->AvailableSnapPoints().size();
}

bool SlotsController::ReadyToLaunch() {
    if (EveryPointFilled()) return true;
    ShowWhatIsMissing();
    return false;
}

void SlotsController::ShowWhatIsMissing() {
    for (SnapPoint* snap : rover->AvailableSnapPoints()) {
        if (!activeSnaps.contains(snap)) snap->Pulse(MISSING_PULSE_SCALE, NUDGE_UP_TIME, NUDGE_DOWN_TIME);
    }
    engine::RectTransform* panel = slotsParent.Get();
    if (!panel) return;
    engine::Transform& transform = panel->GetTransform();
    Tween::KillTweensOf(transform.GetObject());
    transform.SetLocalScale(engine::Vec3(1.0f));
    DOPushScale(transform, NUDGE_SCALE, 1.0f, NUDGE_UP_TIME, NUDGE_DOWN_TIME, Ease::Type::SineOut,
                Ease::Type::SineInOut);
}

bool SlotsController::IsPlayerMounted(const RoverPartBehavior& part) const {
    return std::any_of(activeSnaps.begin(), activeSnaps.end(),
                       [&part](const auto& entry) { return entry.second == &part; });
}

void SlotsController::GetFromSlot(engine::Object& pickable) {
    TrackTweenVisuals(pickable);
    scaleCase =
        DOScale(pickable.GetTransform(), PICKED_SCALE, PICK_DURATION)->SetEasing(Ease::Type::SineInOut);
    SetUpAvailableSlots(pickable);
}

void SlotsController::SetUpAvailableSlots(engine::Object& pickable) {
    if (parts.size() == partVisuals.size()) {
        OfferSnapsFor(pickable);
        return;
    }
    // The tray objects of a fresh level are not all there yet: offer once they are.
    KillIfActive(lateOfferCase);
    lateOfferCase = Tween::DelayedCall(LATE_OFFER_DELAY, [self = engine::Ref<SlotsController>(this),
                                          visuals = engine::Ref<engine::Object>(&pickable)] {
        if (self && visuals) self->OfferSnapsFor(*visuals);
    });
}

void SlotsController::OfferSnapsFor(const engine::Object& pickable) {
    const int index = IndexOf(pickable);
    if (index < 0) return;
    const std::vector<int>& allowed = parts[static_cast<std::size_t>(index)]->AlowedSlots();
    for (SnapPoint* snap : rover->AvailableSnapPoints()) {
        const bool holdsPart = activeSnaps.contains(snap);
        const bool isAllowed = std::find(allowed.begin(), allowed.end(), snap->Id()) != allowed.end();
        if (isAllowed) {
            // The collider follows the allowed list on occupied points too, so a part can be
            // dropped on a mounted one to replace it. The marker of an occupied point is left
            // alone.
            snap->EnableCollider();
        } else {
            snap->DisableCollider();
        }
        if (holdsPart) continue;
        snap->SetActive(isAllowed);
        if (isAllowed) snap->MakeRed();
    }
}

void SlotsController::ReturnToSlots(engine::Object& pickable) {
    const int index = IndexOf(pickable);
    // A tray object of an earlier lay-out (a part tapped off, whose grow-back at the finger ended after the
    // level was laid out again) has no slot left to go to: it is back in its pool.
    if (index < 0) return;
    TrackTweenVisuals(pickable);
    engine::Transform& transform = pickable.GetTransform();
    const engine::Vec3 target = GetPositionInSlot(index);
    restPositions_[static_cast<std::size_t>(index)] = target;
    moveCase = DOMove(transform, target, RETURN_DURATION)->SetEasing(Ease::Type::SineInOut);
    scaleCase = DOScale(transform, RestScale(index, target), RETURN_DURATION)->SetEasing(Ease::Type::SineInOut);
    rotationCase =
        DORotate(transform, FacingAwayFromCamera(target), RETURN_DURATION)->SetEasing(Ease::Type::SineInOut);
    ResetAvailableSnaps();
}

void SlotsController::ResetAvailableSnaps() {
    const std::vector<SnapPoint*>& available = rover->AvailableSnapPoints();
    for (SnapPoint* snap : available) {
        if (activeSnaps.contains(snap)) continue;
        snap->EnableCollider();
        snap->SetActive(true);
        snap->MakeRed();
    }
    // With no available point there is nothing to fill, and the button is never asked for.
    if (!available.empty() && EveryPointFilled()) showPlayButton();
}

void SlotsController::PlacePart(engine::Object& pickable, SnapPoint& snap) {
    const RoverPart& data = *parts[static_cast<std::size_t>(IndexOf(pickable))]->Part();
    if (RoverPartBehavior* previous = PartOn(snap)) {
        // The replaced part's tray object takes over the pose of the dragged one, so it flies home
        // from where the player let go.
        engine::Object& returned = SwapToVisuals(*previous, true);
        const engine::Transform& from = pickable.GetTransform();
        engine::Transform& to = returned.GetTransform();
        to.SetPosition(from.Position());
        to.SetRotation(from.Rotation());
        to.SetLocalScale(from.LocalScale());
        ReturnToSlots(returned);
        activeSnaps.erase(&snap);
        // ReturnToSlots has just offered this point again as a free one, so it is switched off for
        // the part about to be mounted.
        snap.SetActive(false);
    }
    // Must come after the swap, which searches for an inactive tray object of the same record.
    // Hidden earlier, the dragged object could be found in place of the replaced part's own.
    pickable.SetActive(false);
    // The entry is made before the reset below, so that the new part counts as filling its point.
    activeSnaps[&snap] = rover->PlacePart(data, snap);
    ResetAvailableSnaps();
}

engine::Object& SlotsController::SwapToVisuals(RoverPartBehavior& pickablePart, bool immediately) {
    int index = -1;
    for (std::size_t i = 0; i < parts.size() && i < partVisuals.size(); ++i) {
        // Two parts of one kind share a record, so the first hidden tray object of that record is
        // used; they are interchangeable.
        if (parts[i]->Part() == pickablePart.Data() && !partVisuals[i]->ActiveSelf()) {
            index = static_cast<int>(i);
            break;
        }
    }
    // No tray object stands for this part, so it stays mounted and its own object is returned.
    if (index < 0) return pickablePart.GetObject();
    engine::Object& visuals = *partVisuals[static_cast<std::size_t>(index)];
    visuals.SetActive(true);
    // The snap point is read before Disconect, which clears it on the part.
    if (SnapPoint* snap = pickablePart.SnapPoint()) {
        snap->SetActive(true);
        snap->MakeRed();
        activeSnaps.erase(snap);
    }
    pickablePart.Disconect(immediately);
    SetUpAvailableSlots(visuals);
    return visuals;
}

void SlotsController::RemovePart(RoverPartBehavior& part, const engine::Vec2& presPosition) {
    if (IsPlayerMounted(part)) {
        engine::Object& visuals = SwapToVisuals(part, false);
        TrackTweenVisuals(visuals);
        engine::Transform& transform = visuals.GetTransform();
        const engine::Ray ray = MainCamera().ScreenPointToRay(engine::Vec3(presPosition, 0.0f));
        const engine::Vec3 position = RayPointAtDepthOffset(ray, TRAY_DEPTH_OFFSET);
        transform.SetPosition(position);
        transform.SetRotation(FacingAwayFromCamera(position));
        transform.SetLocalScale(engine::Vec3(0.0f));
        DOScale(transform, PICKED_SCALE, REMOVED_GROW_DURATION)
            ->SetEasing(Ease::Type::SineOut)
            ->OnComplete([self = engine::Ref<SlotsController>(this),
                          visualsRef = engine::Ref<engine::Object>(&visuals)] {
                // Sending it home offers the snap point again, unless the player has meanwhile mounted
                // another part there, which then keeps the point and its entry in activeSnaps.
                if (self && visualsRef) self->ReturnToSlots(*visualsRef);
            });
    }
    ResetAvailableSnaps();
}

void SlotsController::ActivateSnap(SnapPoint& snap) {
    snap.MakeGreen();
    // On an occupied point the mounted part is hidden so that the marker shows while a replacement
    // hovers over it. DisactivateSnap must follow if nothing is placed, or the part stays hidden.
    if (RoverPartBehavior* part = PartOn(snap)) {
        snap.SetActive(true);
        part->GetObject().SetActive(false);
    }
}

void SlotsController::DisactivateSnap(SnapPoint& snap) {
    snap.MakeRed();
    if (RoverPartBehavior* part = PartOn(snap)) {
        snap.SetActive(false);
        part->GetObject().SetActive(true);
    }
}

int SlotsController::IndexOf(const engine::Object& pickable) const {
    // Compares addresses, so an object that is not from the tray, or any object before the spawn,
    // gives -1.
    const auto found = std::find(partVisuals.begin(), partVisuals.end(), &pickable);
    return found == partVisuals.end() ? -1 : static_cast<int>(found - partVisuals.begin());
}

RoverPartBehavior* SlotsController::PartOn(SnapPoint& snap) const {
    const auto found = activeSnaps.find(&snap);
    return found == activeSnaps.end() ? nullptr : found->second;
}

}  // namespace game
