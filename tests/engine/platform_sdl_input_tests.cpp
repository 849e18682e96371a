/*
 * Builds SDL events by hand, passes them to an SdlInputTranslator and compares the PlatformEvents
 * that come out; no window is opened. Pointer events are folded into short strings by Translated,
 * while key events are compared field by field. The translator remembers the window geometry and
 * which finger holds which id, so the order of calls within a test matters and pointer tests set
 * the geometry first. The mouse reports as pointer 0 and fingers count from 1.
 */
#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/core/context.h"
#include "engine/platform/sdl_input.h"

using engine::Key;
using engine::PlatformEvent;
using engine::PointerPhase;
using engine::SdlInputTranslator;

namespace {

// Position is in window pixels from the top left. The default device number 0 stands for a real
// mouse; SDL_TOUCH_MOUSEID in its place marks a mouse event made from touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Unlike the mouse, x and y are fractions of the window from 0 to 1, with y running down. The
// touch device is part of a finger's identity, since two devices may use the same finger number.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyPress(SDL_Keycode sym, bool down = true, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

/// "id:phase@x,y" for a translated pointer event, "dropped" for an event the translator refused.
std::string Translated(SdlInputTranslator& translator, const SDL_Event& native) {
    PlatformEvent event;
    if (!translator.Translate(native, event)) return "dropped";
    EXPECT_EQ(event.type, PlatformEvent::Type::Pointer);
    // Indexed by the phase's numeric value, so the names must stay in the order of PointerPhase.
    static const char* const NAMES[] = {"down", "move", "up", "cancel"};
    char text[64];
    // %g drops trailing zeros, so a whole pixel prints as 540 and a half as 10.5.
    std::snprintf(text, sizeof text, "%d:%s@%g,%g", event.pointer.id,
                  NAMES[static_cast<int>(event.pointer.phase)], event.pointer.position.x,
                  event.pointer.position.y);
    return text;
}

/// The translator needs no context; the fixture gives each test a fresh one all the same.
class SdlInput : public testing::Test {
protected:
    engine::Context context;
};

TEST_F(SdlInput, WindowAndTouchPositionsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        int windowWidth, windowHeight, drawableWidth, drawableHeight;
        SDL_Event native;
        const char* expected;
    };
    // Mouse positions are moved to the pixel's centre, scaled, then flipped: (270, 480) gives
    // 270.5 x 2 = 541 and 1920 - 480.5 x 2 = 959. Touch fractions get no half pixel: 0.25 down
    // gives 1920 - 480 = 1440, and 1.0 lands right on the edge.
    const Case cases[] = {
        // One window pixel is 2 x 2 drawable pixels: the centre of the top-left one is at (1, 1919).
        {"high-DPI top-left", 540, 960, 1080, 1920, MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), "0:down@1,1919"},
        {"high-DPI bottom-right", 540, 960, 1080, 1920, MouseMotion(539, 959), "0:move@1079,1"},
        {"high-DPI middle", 540, 960, 1080, 1920, MouseButton(SDL_MOUSEBUTTONUP, 270, 480), "0:up@541,959"},
        {"one to one", 90, 160, 90, 160, MouseMotion(0, 159), "0:move@0.5,0.5"},
        {"touch top-left", 540, 960, 1080, 1920, Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f), "1:down@0,1920"},
        {"touch quarter", 540, 960, 1080, 1920, Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), "1:down@540,1440"},
        {"touch bottom-right", 90, 160, 90, 160, Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f), "1:down@90,0"},
    };
    for (const Case& c : cases) {
        SdlInputTranslator translator;
        translator.SetGeometry(c.windowWidth, c.windowHeight, c.drawableWidth, c.drawableHeight);
        translator.SetGeometry(0, 0, 0, 0);  // a minimised window keeps the last good geometry
        EXPECT_EQ(Translated(translator, c.native), c.expected) << c.name;
    }
}

TEST_F(SdlInput, MouseEventsSynthesisedFromTouchAreDropped) {
    SdlInputTranslator translator;
    translator.SetGeometry(100, 200, 100, 200);
    // What SDL sends for one tap: the finger, and a mouse made up from it.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f)), "1:down@50,100");
    // Let through, the made-up mouse would turn one tap into two presses, pointer 0 beside pointer
    // 1.
    EXPECT_EQ(Translated(translator, MouseMotion(50, 100, SDL_TOUCH_MOUSEID)), "dropped");
    EXPECT_EQ(Translated(translator, MouseButton(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID)),
              "dropped");
    EXPECT_EQ(Translated(translator, MouseButton(SDL_MOUSEBUTTONUP, 50, 100, SDL_TOUCH_MOUSEID)), "dropped");
    // The dropped mouse events in between have not disturbed the finger's id.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERUP, 42, 0.5f, 0.5f)), "1:up@50,100");
    // And the other way round: touch made up from the mouse, while the real mouse goes through.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)), "dropped");
    // Pixel centres again: 10 + 0.5 across and 200 - 20.5 = 179.5 up.
    EXPECT_EQ(Translated(translator, MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)), "0:down@10.5,179.5");
    // Only the left button presses.
    EXPECT_EQ(Translated(translator, MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT)),
              "dropped");
}

TEST_F(SdlInput, FingersTakeTheLowestFreeIdUntilTheyLift) {
    SdlInputTranslator translator;
    translator.SetGeometry(100, 100, 100, 100);
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f)), "dropped");  // never touched
    // SDL's finger numbers can be large and in no order, so 900 and then 0 are given the small ids
    // 1 and 2 as they land.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f)), "1:down@10,90");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 0, 0.2f, 0.2f)), "2:down@20,80");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 0, 0.3f, 0.3f, 2)),
              "3:down@30,70");  // other device
    // Still id 2: the finger with the same number on device 2 holds 3 and is not mistaken for this
    // one.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERMOTION, 0, 0.25f, 0.25f)), "2:move@25,75");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERUP, 900, 0.1f, 0.1f)), "1:up@10,90");
    // The first lift gave the id back, so a second one belongs to no known finger.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERUP, 900, 0.1f, 0.1f)), "dropped");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 7, 0.4f, 0.4f)), "1:down@40,60");  // id 1 is free
    // A finger that lands again without having lifted keeps its id. Giving it a new one would
    // leave id 1 held for good.
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)),
              "1:down@50,50");  // lift was lost

    // Ids 1, 2 and 3 are held by finger 7 and the two fingers numbered 0, so this many more fill
    // the table exactly. Numbers from 100 up clash with none of them.
    for (int finger = 100; finger < 100 + engine::MAX_TOUCH_POINTERS - 3; ++finger)
        EXPECT_NE(Translated(translator, Finger(SDL_FINGERDOWN, finger, 0, 0)), "dropped");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 999, 0, 0)), "dropped");  // one too many

    // Empties the table in one go: the old finger's lift is now unknown, and finger 999, refused a
    // moment ago, gets the lowest id.
    translator.ForgetFingers();
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERUP, 0, 0.2f, 0.2f)), "dropped");
    EXPECT_EQ(Translated(translator, Finger(SDL_FINGERDOWN, 999, 0.6f, 0.6f)), "1:down@60,40");
}

TEST_F(SdlInput, NamedKeysTranslateWithTheirRepeatFlag) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // clang-format off
    const Case cases[] = {
        {SDLK_a, Key::A},          {SDLK_m, Key::M},           {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},     {SDLK_9, Key::Digit9},      {SDLK_KP_0, Key::Digit0},
        {SDLK_KP_1, Key::Digit1},  {SDLK_KP_9, Key::Digit9},   {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab}, {SDLK_LEFT, Key::LeftArrow},
        {SDLK_RIGHT, Key::RightArrow}, {SDLK_UP, Key::UpArrow}, {SDLK_DOWN, Key::DownArrow},
        {SDLK_F11, Key::F11},
    };
    // clang-format on
    SdlInputTranslator translator;
    // Several SDL keys may share one Key: the keypad digits match the digit row, and both enter
    // keys give Enter.
    for (const Case& c : cases) {
        for (const bool down : {true, false}) {
            PlatformEvent event;
            // Passing `down` as the repeat flag as well covers a repeated press and then a plain
            // release, so the flag is seen both set and clear.
            ASSERT_TRUE(translator.Translate(KeyPress(c.sym, down, down), event)) << SDL_GetKeyName(c.sym);
            EXPECT_EQ(event.type, PlatformEvent::Type::Key);
            EXPECT_EQ(event.key.key, c.key) << SDL_GetKeyName(c.sym);
            EXPECT_EQ(event.key.down, down);
            EXPECT_EQ(event.key.repeat, down);
        }
    }
    PlatformEvent event;
    // Keys without a name in the engine are refused, not passed on as some unknown key. F11 has a
    // name but F1 has none.
    for (const SDL_Keycode unnamed : {SDLK_F1, SDLK_LSHIFT, SDLK_KP_PLUS, SDLK_UNKNOWN})
        EXPECT_FALSE(translator.Translate(KeyPress(unnamed), event)) << SDL_GetKeyName(unnamed);
}

}  // namespace
