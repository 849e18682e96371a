/*
 * Maps native mouse, finger and key events to engine events, answering false for those it drops.
 * Positions pass through the stored geometry, so SetGeometry has to run before they mean screen
 * pixels. Fingers also need state: a small slot table ties each SDL touch and finger pair to a
 * pointer id from its press to its lift, and ForgetFingers clears that table when lifts may be
 * lost.
 */
#include "engine/platform/sdl_input.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <optional>

namespace engine {

namespace {

// The range cases add an offset to the first key of a run, so Key must keep its letters and its
// digits consecutive and in order. For example SDLK_c is SDLK_a + 2 and gives Key::A + 2. Keys
// without an engine name give nullopt, which Translate turns into false.
std::optional<Key> KeyFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
    // The keypad's 1..9 are consecutive in SDL's order, with 0 after them.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_KP_0:
            return Key::Digit0;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInputTranslator::SetGeometry(int windowWidth, int windowHeight, int drawableWidth,
                                     int drawableHeight) {
    // All four sides are replaced together or not at all. This keeps the window sides above zero,
    // and WindowToScreen divides by them.
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
}

Vec2 SdlInputTranslator::WindowToScreen(float windowX, float windowY) const {
    const float scaleX = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // With a 540 x 960 window on a 1080 x 1920 drawable, both scales are 2: window pixel (0, 0)
    // has its centre at (0.5, 0.5) and lands on (1, 1919), near the top of the y-up screen.
    return {(windowX + 0.5f) * scaleX, static_cast<float>(drawableHeight_) - (windowY + 0.5f) * scaleY};
}

Vec2 SdlInputTranslator::TouchToScreen(float normalisedX, float normalisedY) const {
    // No half-pixel shift here, as a touch is already a continuous position: y 0.25 on a
    // 1920-pixel drawable gives 1440.
    return {normalisedX * static_cast<float>(drawableWidth_),
            (1.0f - normalisedY) * static_cast<float>(drawableHeight_)};
}

bool SdlInputTranslator::Translate(const SDL_Event& native, PlatformEvent& event) {
    switch (native.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (native.button.which == SDL_TOUCH_MOUSEID || native.button.button != SDL_BUTTON_LEFT)
                return false;
            event = PlatformEvent::MakePointer(
                {MOUSE_POINTER_ID, native.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                 WindowToScreen(static_cast<float>(native.button.x), static_cast<float>(native.button.y))});
            return true;
        case SDL_MOUSEMOTION:
            if (native.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Motion is passed on whether or not a button is held.
            event = PlatformEvent::MakePointer(
                {MOUSE_POINTER_ID, PointerPhase::Move,
                 WindowToScreen(static_cast<float>(native.motion.x), static_cast<float>(native.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(native, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = KeyFromSdl(native.key.keysym.sym);
            if (!key) return false;
            event = PlatformEvent::MakeKey({*key, native.type == SDL_KEYDOWN, native.key.repeat != 0});
            return true;
        }
        default:
            return false;
    }
}

// The finger's slot is looked up first, then the phase decides: a press claims a slot, a move
// needs a known one, and a lift frees it. Dropped events leave the table untouched.
bool SdlInputTranslator::TranslateFinger(const SDL_Event& native, PlatformEvent& event) {
    const SDL_TouchFingerEvent& touch = native.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return false;
    int id = FindFinger(touch.touchId, touch.fingerId);
    PointerPhase phase = PointerPhase::Move;
    if (native.type == SDL_FINGERDOWN) {
        phase = PointerPhase::Down;
        // A finger already known lost its lift; it keeps its id and Input ends the old press.
        for (int slot = 0; id < 0 && slot < MAX_TOUCH_POINTERS; ++slot) {
            // The lowest free slot wins, so ids are reused: with fingers 1 and 3 down, the next
            // press gets id 2.
            if (!fingers_[static_cast<std::size_t>(slot)].down) id = slot + 1;
        }
        if (id < 0) return false;  // more fingers than the engine follows
        fingers_[static_cast<std::size_t>(id - 1)] = Finger{true, touch.touchId, touch.fingerId};
    } else if (id < 0) {
        return false;  // a finger that touched before the window was listening
    } else if (native.type == SDL_FINGERUP) {
        phase = PointerPhase::Up;
        // The id is already held in a local, so the Up event still carries it while the slot
        // becomes free for the next press.
        fingers_[static_cast<std::size_t>(id - 1)] = Finger{};
    }
    event = PlatformEvent::MakePointer({id, phase, TouchToScreen(touch.x, touch.y)});
    return true;
}

int SdlInputTranslator::FindFinger(std::int64_t touch, std::int64_t finger) const {
    for (int slot = 0; slot < MAX_TOUCH_POINTERS; ++slot) {
        const Finger& known = fingers_[static_cast<std::size_t>(slot)];
        // Both ids are compared, so equal finger ids on two touch devices stay apart. Testing
        // `down` keeps a cleared slot, whose ids are 0, from matching a real finger.
        if (known.down && known.touch == touch && known.finger == finger) return slot + 1;
    }
    return -1;
}

}  // namespace engine
