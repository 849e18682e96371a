#pragma once
/// What the platform tells the game between frames, in one platform-neutral form. Backends translate
/// their native events into these; tests and input playback post them directly (Backend::Post), so a
/// scripted run goes through the same dispatch as a real one.

#include "engine/input/input_event.h"

namespace engine {

struct PlatformEvent {
    enum class Type {
        /// The player closed the window (or a run asked to stop): the run ends before the next frame.
        Quit,
        /// The window gained or lost the input focus; reaches every behaviour's OnFocusChanged, and a loss
        /// cancels the presses and releases the keys held (Input::LoseFocus).
        FocusChanged,
        /// A mouse or touch pointer went down, moved or went up; goes to Context::input.
        Pointer,
        /// A key went down, repeated or went up; goes to Context::input.
        Key,
    };

    Type type = Type::Quit;
    bool focused = false;  // FocusChanged only
    PointerEvent pointer;  // Pointer only
    KeyEvent key;          // Key only

    static constexpr PlatformEvent MakeQuit() { return {}; }
    static constexpr PlatformEvent MakeFocus(bool hasFocus) {
        PlatformEvent event;
        event.type = Type::FocusChanged;
        event.focused = hasFocus;
        return event;
    }
    static constexpr PlatformEvent MakePointer(const PointerEvent& pointer) {
        PlatformEvent event;
        event.type = Type::Pointer;
        event.pointer = pointer;
        return event;
    }
    static constexpr PlatformEvent MakeKey(const KeyEvent& key) {
        PlatformEvent event;
        event.type = Type::Key;
        event.key = key;
        return event;
    }
};

}  // namespace engine
