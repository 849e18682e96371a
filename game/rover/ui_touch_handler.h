#pragma once
/// UITouchHandler: the build phase's gestures, from the pointer events of a screen element. Press a tray
/// object to take it, drag it over the body (the snap point under the finger turns green), release to
/// mount the part there or to send the tray object home; press a mounted part and release to take it
/// off, or drag it to move it elsewhere. The tray (SlotsController) does the work.
///
/// Put it on a full-screen element of the in-game page that catches input, behind the page's buttons so
/// that they keep their presses; it takes the drags that start on it, and needs no event camera. Rays come
/// from the main camera (CameraController) through the pointer and test one layer within RAY_DISTANCE. A
/// mounted part is hit through its pick target, a child of the part; `selected` is then the part's own
/// object.
///
/// One finger at a time: while one holds a selection, the presses, drags and releases of the others are
/// ignored, so a second finger cannot strand the first one's part in mid-air.
///
/// Only the build phase: presses count while the tray is open, a part only while the player has it
/// mounted (not a level's fixed part, nor one already leaving), and a held selection is let go, with
/// nothing done, once the tray is laid out again or the rover launched under the finger.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/ray.h"
#include "engine/ui/pointer_handler.h"
#include "game/rover/slots_controller.h"

namespace game {

class SnapPoint;

class UITouchHandler : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr float RAY_DISTANCE = 10.0f;
    /// A dragged object floats this far in front of the camera.
    static constexpr float DRAG_DEPTH_OFFSET = 2.0f;

    bool isMouseDown = false;
    /// The tray object or mounted part being handled; empty when none.
    engine::Ref<engine::Object> selected;
    /// The snap point under the dragged object; empty when none.
    engine::Ref<SnapPoint> activeSnap;
    engine::Ref<SlotsController> slotsController;
    /// `selected` is a mounted part rather than a tray object.
    bool selectetIsPart = false;

    /// Moves the selected object onto `cameraRay` at DRAG_DEPTH_OFFSET, facing away from the camera: it
    /// stays under the finger at every drag event.
    void MovePickable(const engine::Ray& cameraRay);
    /// Whether an object is in hand (held by a finger that has not let go).
    bool IsHolding() const { return selected.Get() != nullptr; }
    /// Lights the offered snap point that `cameraRay` hits (the nearest) and puts out the one it left.
    void CheckSnapPoint(const engine::Ray& cameraRay);

    void OnPointerDown(const engine::UiPointerEvent& event) override;
    void OnDrag(const engine::UiPointerEvent& event) override;
    void OnPointerUp(const engine::UiPointerEvent& event) override;
    bool TakesDrag() const override { return true; }

private:
    /// Whether the tray is still in the lay-out the selection was taken under.
    bool SelectionStands() const;
    void LetGo();

    // The finger that holds the selection.
    int pointerId_ = 0;
    int layoutCount_ = 0;
};

}  // namespace game
