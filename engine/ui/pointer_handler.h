#pragma once
/// What an element hears from the pointer. Put a behaviour that also derives from PointerHandler on an
/// object under a canvas; the press goes to the nearest handler at or above the topmost element hit that
/// catches input (a graphic with `raycastTarget`, in a group that blocks raycasts).
///
/// Sequence for one pointer: OnPointerDown on the press handler; then, once the pointer has moved
/// DRAG_THRESHOLD pixels from where it went down, OnDrag on every move, sent to the nearest handler at or
/// above the element hit that takes drags (which may be an ancestor, such as a swiped strip of pages: the
/// press handler then hears OnPointerUp at once and gets no click); on release OnPointerUp on the press
/// handler, OnPointerClick when the pointer is released over the element that was pressed, and OnEndDrag
/// if a drag was running. A cancelled press (the window lost focus) ends like a release without a click.

#include <optional>

#include "engine/core/math.h"
#include "engine/render/ray.h"

namespace engine {

struct UiPointerEvent {
    int pointerId = 0;
    /// Screen pixels, origin bottom-left.
    Vec2 position{0.0f, 0.0f};
    /// Where the press began.
    Vec2 pressPosition{0.0f, 0.0f};
    /// Movement since the previous event of this press, pixels.
    Vec2 delta{0.0f, 0.0f};
    /// The pointer in the canvas's units.
    Vec2 canvasPosition{0.0f, 0.0f};
    /// Every group above the pressed element allows interaction (CanvasGroup::interactable).
    bool interactable = true;
    /// The ray from the canvas's event camera through the pointer, in world space (no event camera: none).
    std::optional<Ray> worldRay;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent& /*event*/) {}
    virtual void OnPointerUp(const UiPointerEvent& /*event*/) {}
    virtual void OnPointerClick(const UiPointerEvent& /*event*/) {}
    virtual void OnDrag(const UiPointerEvent& /*event*/) {}
    virtual void OnEndDrag(const UiPointerEvent& /*event*/) {}
    /// Whether this handler wants the press (buttons do; a handler that only swipes says no).
    virtual bool TakesPress() const { return true; }
    /// Whether drags that start on it (or on what lies inside it) come here.
    virtual bool TakesDrag() const { return false; }
};

/// Pixels the pointer must travel from its press before a drag begins.
inline constexpr float DRAG_THRESHOLD = 10.0f;

}  // namespace engine
