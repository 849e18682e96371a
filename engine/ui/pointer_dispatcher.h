#pragma once
/// Sends the pointer to the canvases: listens to the Input service and, for every pointer event, finds the
/// element hit on the topmost root canvas and calls its handlers (see pointer_handler.h for the sequence).
/// Events are handled as they are fed, before the frame's call-ins, against a fresh layout of every root
/// canvas for the current screen size. Started by the first root canvas that is enabled; one per context.

#include <array>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

class PointerDispatcher {
public:
    PointerDispatcher();
    ~PointerDispatcher();
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    /// Whether pointer `id` is holding down an element that takes presses.
    bool IsPressing(int id) const;

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        bool interactable = true;
        Ref<Component> press;
        Ref<Component> drag;
        Ref<Canvas> canvas;
        Vec2 pressPosition{0.0f, 0.0f};
        Vec2 last{0.0f, 0.0f};
    };

    void Handle(const PointerEvent& event);
    void Down(const PointerEvent& event, Press& press);
    void Move(const PointerEvent& event, Press& press);
    void Release(const PointerEvent& event, Press& press);
    UiPointerEvent MakeEvent(const PointerEvent& event, const Press& press, const Canvas* canvas) const;
    /// Lays out every root canvas and finds the topmost hit; nullptr when nothing catches the point.
    Canvas* Hit(const Vec2& position, Canvas::Hit& hit) const;

    Input* input_;
    Event<const PointerEvent&>::Token token_;
    std::array<Press, POINTER_CAPACITY> presses_{};
};

PointerDispatcher& GetPointerDispatcher();

}  // namespace engine
