/*
 * Turns raw pointer and key events into per-frame state. Each Feed checks an event against the
 * stored pointer or key, drops or adjusts what does not fit, updates the state and only then
 * passes the result to Deliver, which lists it and calls the listeners. LoseFocus ends open
 * presses through the same path. BeginFrame has to come before a frame's events, because it wipes
 * the flags and lists they fill.
 */
#include "engine/input/input.h"

#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Enough for a frame of fast mouse movement with a few fingers down; busier frames grow the lists once.
constexpr std::size_t EXPECTED_EVENTS_PER_FRAME = 64;

// Pointer() returns a reference, so its answer for an out-of-range id needs an object that
// outlives the call.
const PointerState IDLE_POINTER{};
}  // namespace

Input::Input() {
    framePointerEvents_.reserve(EXPECTED_EVENTS_PER_FRAME);
    frameKeyEvents_.reserve(EXPECTED_EVENTS_PER_FRAME);
}

const PointerState& Input::Pointer(int id) const {
    return id >= 0 && id < POINTER_CAPACITY ? pointers_[static_cast<std::size_t>(id)] : IDLE_POINTER;
}

// Positions, `pressed`, `held` and `cancelled` carry over, so a press can span many frames.
void Input::BeginFrame() {
    for (PointerState& pointer : pointers_) {
        pointer.pressedThisFrame = false;
        pointer.releasedThisFrame = false;
    }
    for (KeyState& key : keys_) {
        key.pressed = false;
        key.released = false;
    }
    framePointerEvents_.clear();
    frameKeyEvents_.clear();
}

void Input::Feed(const PointerEvent& event) {
    if (event.id < 0 || event.id >= POINTER_CAPACITY) {
        GetLog().Warning("[Input]: pointer id " + std::to_string(event.id) + " is outside 0.." +
                         std::to_string(POINTER_CAPACITY - 1) + "; the event is dropped");
        return;
    }
    PointerState& pointer = pointers_[static_cast<std::size_t>(event.id)];
    switch (event.phase) {
        case PointerPhase::Down:
            if (pointer.pressed) {
                // The release of the old press was lost; end it before the new one begins.
                Feed(PointerEvent{event.id, PointerPhase::Cancel, pointer.position});
            }
            // A nested cancel has been fully delivered by now, so listeners hear it before this
            // down, and the pointer shows both a release and a press this frame.
            pointer.pressed = true;
            pointer.pressedThisFrame = true;
            pointer.cancelled = false;
            pointer.pressPosition = event.position;
            break;
        case PointerPhase::Move:
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // Leaves before the position is stored, so a stray release does not move the pointer
            // either.
            if (!pointer.pressed) return;
            pointer.pressed = false;
            pointer.releasedThisFrame = true;
            pointer.cancelled = event.phase == PointerPhase::Cancel;
            break;
    }
    pointer.position = event.position;
    Deliver(event);
}

void Input::Feed(const KeyEvent& event) {
    const int index = static_cast<int>(event.key);
    if (index < 0 || index >= KEY_COUNT) {
        GetLog().Warning("[Input]: key number " + std::to_string(index) +
                         " is not a key; the event is dropped");
        return;
    }
    KeyState& key = keys_[static_cast<std::size_t>(index)];
    KeyEvent taken = event;
    if (event.down) {
        // The stored state decides what is a repeat, whatever the sender claimed; a repeat is
        // still delivered but leaves `pressed` alone.
        taken.repeat = key.held;
        if (!key.held) {
            key.held = true;
            key.pressed = true;
        }
    } else {
        if (!key.held) return;
        taken.repeat = false;
        key.held = false;
        key.released = true;
    }
    Deliver(taken);
}

void Input::LoseFocus() {
    for (int id = 0; id < POINTER_CAPACITY; ++id) {
        const PointerState& pointer = pointers_[static_cast<std::size_t>(id)];
        if (pointer.pressed) Feed(PointerEvent{id, PointerPhase::Cancel, pointer.position});
    }
    for (int index = 0; index < KEY_COUNT; ++index) {
        if (keys_[static_cast<std::size_t>(index)].held)
            Feed(KeyEvent{static_cast<Key>(index), false, false, true});
    }
}

void Input::Deliver(const PointerEvent& event) {
    assert(!feeding_ && "an input handler fed an event");
    feeding_ = true;
    // Listed before the listeners run, so a handler that reads FramePointerEvents finds its own
    // event last.
    framePointerEvents_.push_back(event);
    onPointer.Invoke(event);
    feeding_ = false;
}

void Input::Deliver(const KeyEvent& event) {
    assert(!feeding_ && "an input handler fed an event");
    feeding_ = true;
    frameKeyEvents_.push_back(event);
    onKey.Invoke(event);
    feeding_ = false;
}

Input& GetInput() {
    return Context::Current().input;
}

}  // namespace engine
