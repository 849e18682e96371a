#pragma once
/// Pointer and key events as the engine sees them, whatever the platform sent.
///
/// Pointer positions are in screen pixels with (0, 0) at the bottom-left corner of the screen, x to the
/// right and y up: the camera's screen space, so a position goes straight into Camera::ScreenPointToRay.
/// Positions are continuous; a mouse position is the centre of the window pixel the mouse is in, scaled to
/// drawable pixels (on a high-DPI display one window pixel covers several drawable ones).
///
/// The mouse and every finger on a touch screen are pointers in one stream. The mouse is pointer
/// MOUSE_POINTER_ID; a finger gets the lowest free id from 1 to MAX_TOUCH_POINTERS when it touches and keeps
/// it until it lifts, so ids stay small and a finger is never taken for the mouse.

#include "engine/core/math.h"

namespace engine {

inline constexpr int MOUSE_POINTER_ID = 0;
inline constexpr int MAX_TOUCH_POINTERS = 10;
/// Pointer ids run from 0 to POINTER_CAPACITY - 1.
inline constexpr int POINTER_CAPACITY = 1 + MAX_TOUCH_POINTERS;

enum class PointerPhase {
    /// The mouse's left button went down, or a finger touched.
    Down,
    /// The pointer moved; the mouse moves without a button too (hovering).
    Move,
    /// The button was released or the finger lifted.
    Up,
    /// The press ended without a release the game should act on (the window lost the focus mid-press).
    Cancel,
};

struct PointerEvent {
    int id = MOUSE_POINTER_ID;
    PointerPhase phase = PointerPhase::Move;
    /// Screen pixels, origin bottom-left (see the top of this file).
    Vec2 position{0.0f, 0.0f};
};

/// The keys the engine names. Letters follow the keyboard layout (the key that types "A" is Key::A);
/// the keypad's digits and Enter count as the main ones.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F11,
};
// clang-format on
inline constexpr int KEY_COUNT = static_cast<int>(Key::F11) + 1;

struct KeyEvent {
    Key key = Key::Space;
    /// True when the key went down (or repeats while held), false when it was released.
    bool down = true;
    /// A down event sent again by the keyboard's auto-repeat while the key is held.
    bool repeat = false;
    /// A release sent because the window lost the focus (Input::LoseFocus): the key came up unseen, so
    /// it should end what its press began without acting, as a cancelled pointer press does.
    bool cancelled = false;
};

}  // namespace engine
