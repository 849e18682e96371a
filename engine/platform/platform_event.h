#pragma once
/// What the platform tells the game between frames, in one platform-neutral form. Backends translate
/// their native events into these; tests and input playback post them directly (Backend::Post), so a
/// scripted run goes through the same dispatch as a real one.

namespace engine {

struct PlatformEvent {
    enum class Type {
        /// The player closed the window (or a run asked to stop): the run ends before the next frame.
        Quit,
        /// The window gained or lost the input focus; reaches every behaviour's OnFocusChanged.
        FocusChanged,
    };

    Type type = Type::Quit;
    bool focused = false;  // FocusChanged only

    static constexpr PlatformEvent MakeQuit() { return {Type::Quit, false}; }
    static constexpr PlatformEvent MakeFocus(bool hasFocus) { return {Type::FocusChanged, hasFocus}; }
};

}  // namespace engine
