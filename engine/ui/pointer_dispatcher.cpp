/*
 * Turns raw pointer events into handler calls by keeping one press record per pointer id. Down
 * stores what was hit, Move may promote the press to a drag, and Release reports the end and
 * clears the record. Move and Release ignore a pointer whose Down hit nothing. The record refers
 * to components through Refs, which are looked up again before each handler call, because a
 * handler may change the scene.
 */
#include "engine/ui/pointer_dispatcher.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

ContextStatic<std::unique_ptr<PointerDispatcher>> currentDispatcher;

// A cross-cast from the component to its other base. A null component gives null, so callers need
// only test the result.
PointerHandler* HandlerOf(const Ref<Component>& component) {
    return dynamic_cast<PointerHandler*>(component.Get());
}

}  // namespace

PointerDispatcher::PointerDispatcher()
    : input_(&GetInput()),
      token_(input_->onPointer.Subscribe([this](const PointerEvent& event) { Handle(event); })) {}

// The subscribed lambda holds `this`, so it must not outlive the dispatcher.
PointerDispatcher::~PointerDispatcher() {
    input_->onPointer.Unsubscribe(token_);
}

// False once a drag has gone to another handler, even with the pointer still down, because Move
// clears `press` then.
bool PointerDispatcher::IsPressing(int id) const {
    return id >= 0 && id < POINTER_CAPACITY && presses_[id].active && presses_[id].press;
}

void PointerDispatcher::Handle(const PointerEvent& event) {
    Press& press = presses_[event.id];
    switch (event.phase) {
        case PointerPhase::Down:
            Down(event, press);
            break;
        case PointerPhase::Move:
            Move(event, press);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            Release(event, press);
            break;
    }
}

Canvas* PointerDispatcher::Hit(const Vec2& position, Canvas::Hit& hit) const {
    const Screen& screen = Context::Current().screen;
    const std::vector<Canvas*>& roots = Canvas::Roots();
    for (Canvas* canvas : roots) canvas->Layout(screen.Width(), screen.Height());
    // On top: the highest sort order, and among equals the canvas enabled last, as the renderer draws them.
    Canvas* top = nullptr;
    Canvas::Hit candidate;
    for (Canvas* canvas : roots) {
        // `>=` lets a later root win a tie: with orders 0, 5, 5 all hit, the third is returned.
        // `hit` is written only on success, since a failed raycast may touch `candidate`.
        if ((!top || canvas->sortOrder >= top->sortOrder) && canvas->Raycast(position, candidate)) {
            top = canvas;
            hit = candidate;
        }
    }
    return top;
}

UiPointerEvent PointerDispatcher::MakeEvent(const PointerEvent& event, const Press& press,
                                            const Canvas* canvas) const {
    UiPointerEvent out;
    out.pointerId = event.id;
    out.position = event.position;
    out.pressPosition = press.pressPosition;
    // Measured from `last`, so Move must update `last` only after its handler calls.
    out.delta = event.position - press.last;
    out.interactable = press.interactable;
    if (canvas) {
        out.canvasPosition = event.position / canvas->ScaleFactor();
        if (const Camera* camera = canvas->eventCamera.Get()) {
            out.worldRay = camera->ScreenPointToRay(Vec3(event.position, 0.0f));
        }
    }
    return out;
}

void PointerDispatcher::Down(const PointerEvent& event, Press& press) {
    press = Press{};
    Canvas::Hit hit;
    Canvas* canvas = Hit(event.position, hit);
    if (!canvas) return;
    press.active = true;
    press.interactable = hit.interactable;
    press.press = hit.pressComponent;
    press.drag = hit.dragComponent;
    press.canvas = canvas;
    // Set before MakeEvent reads them, which makes the first delta zero.
    press.pressPosition = press.last = event.position;
    if (PointerHandler* handler = HandlerOf(press.press))
        handler->OnPointerDown(MakeEvent(event, press, canvas));
}

void PointerDispatcher::Move(const PointerEvent& event, Press& press) {
    if (!press.active) return;
    const Canvas* canvas = press.canvas.Get();
    // Distance counts from the press point, so slow moves add up: steps of 4 pixels in one
    // direction start the drag on the third event, at 12.
    if (!press.dragging && press.drag &&
        glm::length(event.position - press.pressPosition) >= DRAG_THRESHOLD) {
        press.dragging = true;
        // A drag taken by another handler (a swiped strip around a button) ends the press without a click.
        if (press.press && press.press != press.drag) {
            if (PointerHandler* handler = HandlerOf(press.press))
                handler->OnPointerUp(MakeEvent(event, press, canvas));
            // Keeps Release from sending a second OnPointerUp or a click.
            press.press = nullptr;
        }
    }
    // Tested afresh, so the move that crosses the threshold already sends OnDrag.
    if (press.dragging) {
        if (PointerHandler* handler = HandlerOf(press.drag)) handler->OnDrag(MakeEvent(event, press, canvas));
    }
    press.last = event.position;
}

void PointerDispatcher::Release(const PointerEvent& event, Press& press) {
    if (!press.active) return;
    const Canvas* canvas = press.canvas.Get();
    const UiPointerEvent out = MakeEvent(event, press, canvas);
    if (PointerHandler* handler = HandlerOf(press.press)) {
        handler->OnPointerUp(out);
        Canvas::Hit hit;
        // Hit runs after OnPointerUp, so it sees what that handler changed. A Cancel never gets
        // this far.
        if (event.phase == PointerPhase::Up && Hit(event.position, hit) &&
            hit.pressComponent == press.press.Get()) {
            // A group that stopped taking input during the press (a button locked while its advert is
            // pending) takes the click away, as it would a new press.
            UiPointerEvent click = out;
            click.interactable = out.interactable && hit.interactable;
            // Up may have destroyed or switched off the handler; ask again.
            if (PointerHandler* still = HandlerOf(press.press)) still->OnPointerClick(click);
        }
    }
    if (press.dragging) {
        if (PointerHandler* handler = HandlerOf(press.drag)) handler->OnEndDrag(out);
    }
    // Cleared last: IsPressing can still be true inside the handlers above.
    press = Press{};
}

PointerDispatcher& GetPointerDispatcher() {
    std::unique_ptr<PointerDispatcher>& dispatcher = currentDispatcher.Get();
    if (!dispatcher) dispatcher = std::make_unique<PointerDispatcher>();
    return *dispatcher;
}

}  // namespace engine
