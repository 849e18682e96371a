#pragma once
/// The input service (Context::input, GetInput()): what every pointer and key is doing in the current
/// frame, and the frame's events in the order they came, for the UI.
///
/// The Application feeds it before each frame: BeginFrame, then every pointer and key event the backend
/// delivered since the last frame, posted ones included (they take the very same path). An event that
/// arrives before frame N therefore belongs to frame N: its "this frame" flags and list entries stay set
/// while frame N runs and are cleared when frame N + 1 begins. The listeners (onPointer, onKey) hear each
/// event as it is fed, which is before the frame's call-ins run.
///
/// Input keeps each pointer's story well formed, whatever the platform or a script sends: a down, any
/// number of moves, then an up or a cancel. An up or cancel of a pointer that is not pressed is dropped; a
/// down of a pointer that is already pressed first cancels the old press. A key that goes down while held
/// is a repeat; the release of a key that is not held is dropped.
///
/// Once the lists have grown to the busiest frame's size, feeding and starting frames allocate nothing.

#include <array>
#include <cassert>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

struct PointerState {
    /// Screen pixels, origin bottom-left: where the pointer was last seen.
    Vec2 position{0.0f, 0.0f};
    /// Where the current (or last) press began.
    Vec2 pressPosition{0.0f, 0.0f};
    /// Between its down and its up or cancel.
    bool pressed = false;
    /// Went down in this frame (it may have gone up again in the same frame: a quick tap).
    bool pressedThisFrame = false;
    /// Went up or was cancelled in this frame.
    bool releasedThisFrame = false;
    /// The last press ended in a cancel rather than a release.
    bool cancelled = false;
};

class Input {
public:
    Input();

    /// The state of pointer `id` (MOUSE_POINTER_ID, or a finger's 1..MAX_TOUCH_POINTERS). An id outside
    /// 0..POINTER_CAPACITY - 1 answers a pointer that is never pressed.
    const PointerState& Pointer(int id) const;
    const PointerState& Mouse() const { return Pointer(MOUSE_POINTER_ID); }

    /// The key is down now.
    bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
    /// The key went down in this frame; auto-repeats do not count, so this is true for exactly one frame
    /// per press.
    bool KeyPressed(Key key) const { return keys_[Index(key)].pressed; }
    /// The key was released in this frame.
    bool KeyReleased(Key key) const { return keys_[Index(key)].released; }

    /// This frame's pointer events in arrival order, after the clean-up described above (valid until the
    /// next BeginFrame).
    std::span<const PointerEvent> FramePointerEvents() const { return framePointerEvents_; }
    /// This frame's key events in arrival order, repeats included.
    std::span<const KeyEvent> FrameKeyEvents() const { return frameKeyEvents_; }

    /// Called with every pointer event as it is fed, after the pointer's state took it in. Handlers must
    /// not feed events themselves (asserted).
    Event<const PointerEvent&> onPointer;
    /// Called with every key event as it is fed, after the key's state took it in.
    Event<const KeyEvent&> onKey;

    // Driven by the Application (and by tests that need no backend).

    /// Starts a frame: clears the "this frame" flags and the frame's event lists.
    void BeginFrame();
    /// Takes in one pointer event. An id out of range is dropped with one warning naming it.
    void Feed(const PointerEvent& event);
    /// Takes in one key event. A key outside the enum is dropped with one warning.
    void Feed(const KeyEvent& event);
    /// The window lost the input focus, so no release may follow: every press is cancelled at the
    /// pointer's last position and every held key is released (marked `cancelled`), as events like any
    /// other.
    void LoseFocus();

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    static int Index(Key key) {
        assert(static_cast<int>(key) >= 0 && static_cast<int>(key) < KEY_COUNT);
        return static_cast<int>(key);
    }
    void Deliver(const PointerEvent& event);
    void Deliver(const KeyEvent& event);

    std::array<PointerState, POINTER_CAPACITY> pointers_{};
    std::array<KeyState, KEY_COUNT> keys_{};
    std::vector<PointerEvent> framePointerEvents_;
    std::vector<KeyEvent> frameKeyEvents_;
    bool feeding_ = false;
};

/// The current context's input service.
Input& GetInput();

}  // namespace engine
