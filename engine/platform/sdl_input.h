#pragma once
/// Turns SDL's mouse, touch and keyboard events into the engine's pointer and key events (see
/// engine/input/input_event.h for the screen space and the pointer ids). The window backend owns one and
/// hands it every SDL event it reads; it needs no window, so tests drive it with constructed events.
///
/// SDL reports the mouse in window coordinates (top-left origin, logical units), touch in coordinates
/// normalised to the window (0..1, top-left origin), and synthesises mouse events from touch and, where
/// asked, touch events from the mouse. The synthesised ones are dropped, so one tap is one press.

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/platform/platform_event.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
public:
    /// The window's size in logical units and its drawable size in pixels (larger on high-DPI displays).
    /// Sides of 0 or less are ignored, keeping the last good geometry (a minimised window).
    void SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    /// A mouse position in window coordinates to screen pixels: the centre of the window pixel, scaled
    /// to drawable pixels, with y counted up from the bottom.
    Vec2 WindowToScreen(float windowX, float windowY) const;
    /// A touch position normalised to the window (0..1, y down) to screen pixels.
    Vec2 TouchToScreen(float normalisedX, float normalisedY) const;

    /// Translates one SDL event. True with `event` filled for the left mouse button, mouse motion, fingers
    /// and the keys the engine names (Key); false for everything else, synthesised events included.
    bool Translate(const SDL_Event& native, PlatformEvent& event);

    /// Forgets the fingers on the screen (the window lost the focus, so their lifts may never come).
    void ForgetFingers() { fingers_.fill(Finger{}); }

private:
    struct Finger {
        bool down = false;
        std::int64_t touch = 0;
        std::int64_t finger = 0;
    };

    bool TranslateFinger(const SDL_Event& native, PlatformEvent& event);
    /// The pointer id of a finger on the screen, or -1 when it is not known.
    int FindFinger(std::int64_t touch, std::int64_t finger) const;

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    std::array<Finger, MAX_TOUCH_POINTERS> fingers_{};
};

}  // namespace engine
