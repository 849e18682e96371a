/*
 * Checks the input state two ways: through a headless application that takes posted platform
 * events, and by feeding events straight into Input. In the first, events posted before a frame
 * are taken in when that frame runs, a probe's update copies what it sees, and the test compares
 * the copies once the frames are done. In the second the test calls BeginFrame itself, since the
 * per-frame flags and lists start afresh there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

using engine::Application;
using engine::Key;
using engine::KeyEvent;
using engine::PlatformEvent;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::PointerState;

namespace {

/// Calls `look` from inside every frame's update, so the tests see Input as game code does.
class FrameProbe : public engine::Behaviour {
public:
    explicit FrameProbe(std::function<void()> look) : Behaviour(engine::TickUpdate), look_(std::move(look)) {}

protected:
    void OnUpdate() override { look_(); }

private:
    std::function<void()> look_;
};

/// A headless run that posts events before chosen frames and takes a snapshot of Input in every update.
template <typename Snapshot>
class ScriptedRun {
public:
    // The probe's callback keeps this pointer, so a run must stay where it was built. It adds one
    // snapshot per update, so seen[0] belongs to the first call of Frame.
    explicit ScriptedRun(std::function<Snapshot(const engine::Input&)> take) : app_(context_, Headless()) {
        engine::Object::Create("probe")->AddComponent<FrameProbe>(
            [this, take] { seen.push_back(take(context_.input)); });
    }

    /// Posts `events`, then runs one frame.
    void Frame(std::initializer_list<PlatformEvent> events = {}) {
        for (const PlatformEvent& event : events) app_.GetBackend().Post(event);
        // A failed ASSERT leaves only this function, not the test that called it; the later checks
        // on seen catch a frame that did not run.
        ASSERT_EQ(app_.Run(1), Application::EXIT_OK);
    }

    engine::Context& Context() { return context_; }
    std::vector<Snapshot> seen;

private:
    static engine::BackendOptions Headless() {
        engine::BackendOptions options;
        options.headless = true;
        return options;
    }

    // Declared before app_, which is built from it; members are built in this order and destroyed
    // in reverse, so the context also outlives the application.
    engine::Context context_;
    Application app_;
};

PlatformEvent Pointer(int id, PointerPhase phase, float x, float y) {
    return PlatformEvent::MakePointer({id, phase, {x, y}});
}

PlatformEvent KeyDown(Key key, bool repeat = false) {
    return PlatformEvent::MakeKey({key, true, repeat});
}
PlatformEvent KeyUp(Key key) {
    return PlatformEvent::MakeKey({key, false, false});
}

/// The phases of this frame's pointer events, as "id:phase" words.
std::string Story(const engine::Input& input) {
    static const char* const NAMES[] = {"down", "move", "up", "cancel"};
    std::string story;
    for (const PointerEvent& event : input.FramePointerEvents()) {
        if (!story.empty()) story += " ";
        story += std::to_string(event.id) + ":" + NAMES[static_cast<int>(event.phase)];
    }
    return story;
}

struct MouseSnapshot {
    PointerState mouse;
    std::string story;
};

TEST(Input, PostedMouseEventsReachTheFrameTheyPrecede) {
    ScriptedRun<MouseSnapshot> run([](const engine::Input& input) {
        return MouseSnapshot{input.Mouse(), Story(input)};
    });
    std::vector<std::string> heard;
    run.Context().input.onPointer.Subscribe([&](const PointerEvent& event) {
        // Listeners hear an event after the state took it in.
        heard.push_back(std::to_string(static_cast<int>(event.phase)) +
                        (run.Context().input.Mouse().pressed ? " pressed" : " free"));
    });

    run.Frame({Pointer(0, PointerPhase::Move, 5, 6)});  // hovering
    run.Frame({Pointer(0, PointerPhase::Down, 100, 200)});
    run.Frame({Pointer(0, PointerPhase::Move, 110, 190), Pointer(0, PointerPhase::Move, 120, 180)});
    run.Frame({Pointer(0, PointerPhase::Up, 125, 175)});
    run.Frame();
    run.Frame({Pointer(0, PointerPhase::Down, 40, 50), Pointer(0, PointerPhase::Up, 41, 51)});  // a quick tap

    struct Expected {
        float x, y;
        bool pressed, pressedThisFrame, releasedThisFrame;
        const char* story;
    };
    // In the last frame the tap starts and ends at once: pressed is already false while both
    // per-frame flags are true, so code that looks at pressed alone would miss it. In the frame
    // with two moves only the last position remains, but the story keeps both.
    const Expected expected[] = {
        {5, 6, false, false, false, "0:move"},
        {100, 200, true, true, false, "0:down"},
        {120, 180, true, false, false, "0:move 0:move"},
        {125, 175, false, false, true, "0:up"},
        {125, 175, false, false, false, ""},
        {41, 51, false, true, true, "0:down 0:up"},
    };
    ASSERT_EQ(run.seen.size(), std::size(expected));
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        const PointerState& mouse = run.seen[frame].mouse;
        EXPECT_FLOAT_EQ(mouse.position.x, expected[frame].x);
        EXPECT_FLOAT_EQ(mouse.position.y, expected[frame].y);
        EXPECT_EQ(mouse.pressed, expected[frame].pressed);
        EXPECT_EQ(mouse.pressedThisFrame, expected[frame].pressedThisFrame);
        EXPECT_EQ(mouse.releasedThisFrame, expected[frame].releasedThisFrame);
        EXPECT_EQ(run.seen[frame].story, expected[frame].story);
    }
    // The fourth frame lets go at 125, but the press position is still where the button went down.
    EXPECT_FLOAT_EQ(run.seen[3].mouse.pressPosition.x, 100);
    // The digits are phase values: 0 down, 1 move, 2 up. The quick tap is heard as two calls,
    // pressed then free, though its snapshot shows pressed as false.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 free", "0 pressed", "1 pressed", "1 pressed", "2 free",
                                               "0 pressed", "2 free"}));
}

struct KeySnapshot {
    bool held, pressed, released;
    std::vector<bool> repeats;  // of this frame's key events
};

TEST(Input, KeyIsPressedForExactlyOneFrameAndRepeatsDoNotPressAgain) {
    ScriptedRun<KeySnapshot> run([](const engine::Input& input) {
        KeySnapshot snapshot{
            input.KeyHeld(Key::Space), input.KeyPressed(Key::Space), input.KeyReleased(Key::Space), {}};
        for (const KeyEvent& event : input.FrameKeyEvents()) snapshot.repeats.push_back(event.repeat);
        return snapshot;
    });
    run.Frame({KeyDown(Key::Space)});
    run.Frame({KeyDown(Key::Space, true), KeyDown(Key::Space, true)});
    run.Frame({KeyDown(Key::Space)});  // a down while held is a repeat, whatever its flag says
    run.Frame();
    run.Frame({KeyUp(Key::Space), KeyUp(Key::Space)});  // the second release is dropped
    run.Frame();
    run.Frame({KeyDown(Key::Space, true)});  // a key that was not held is pressed, not repeated

    // The columns are held, pressed and released, then one repeat flag per accepted key event; the
    // dropped second release leaves a single entry in frame five.
    const KeySnapshot expected[] = {
        {true, true, false, {false}}, {true, false, false, {true, true}}, {true, false, false, {true}},
        {true, false, false, {}},     {false, false, true, {false}},      {false, false, false, {}},
        {true, true, false, {false}},
    };
    ASSERT_EQ(run.seen.size(), std::size(expected));
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_EQ(run.seen[frame].held, expected[frame].held);
        EXPECT_EQ(run.seen[frame].pressed, expected[frame].pressed);
        EXPECT_EQ(run.seen[frame].released, expected[frame].released);
        EXPECT_EQ(run.seen[frame].repeats, expected[frame].repeats);
    }
    EXPECT_FALSE(run.Context().input.KeyHeld(Key::Enter));
}

TEST(Input, EveryPressEndsOnceInAnUpOrACancel) {
    engine::Context context;
    engine::LogCapture log;
    engine::Input& input = engine::GetInput();
    input.BeginFrame();
    input.Feed(PointerEvent{3, PointerPhase::Up, {1, 1}});  // never went down: dropped
    input.Feed(PointerEvent{3, PointerPhase::Down, {10, 10}});
    input.Feed(PointerEvent{3, PointerPhase::Down, {20, 20}});  // the lift was lost
    input.Feed(PointerEvent{0, PointerPhase::Down, {30, 30}});
    // POINTER_CAPACITY is 11, as the warning below shows, so it is the first id out of range: it
    // gives a log line and no event.
    input.Feed(PointerEvent{engine::POINTER_CAPACITY, PointerPhase::Down, {0, 0}});
    input.Feed(KeyEvent{Key::A, true, false});
    // The second down of pointer 3 first cancels the open press and then starts a new one, so each
    // down has its own end.
    EXPECT_EQ(Story(input), "3:down 3:cancel 3:down 0:down");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "pointer id 11 is outside 0..10"), 1);
    // Asking for an id out of range is allowed and gives a state that is not pressed.
    EXPECT_FALSE(input.Pointer(engine::POINTER_CAPACITY).pressed);

    // Losing the focus ends every press where its pointer was, and releases the keys.
    input.BeginFrame();
    // The frame's list is empty again after BeginFrame, but pointers 0 and 3 and key A are still
    // held.
    input.Feed(PointerEvent{3, PointerPhase::Move, {25, 26}});
    input.LoseFocus();
    // 0 is cancelled before 3 although 3 went down first: the order follows the id, not the time
    // of pressing.
    EXPECT_EQ(Story(input), "3:move 0:cancel 3:cancel");
    // The last event is the cancel of pointer 3, which takes its y of 26 from the move and not the
    // 20 of the press.
    EXPECT_FLOAT_EQ(input.FramePointerEvents().back().position.y, 26);
    EXPECT_TRUE(input.Pointer(3).cancelled);
    EXPECT_TRUE(input.Pointer(3).releasedThisFrame);
    EXPECT_FALSE(input.Pointer(0).pressed);
    EXPECT_TRUE(input.KeyReleased(Key::A));
    EXPECT_FALSE(input.KeyHeld(Key::A));
    EXPECT_TRUE(input.FrameKeyEvents().back().cancelled) << "a release the player never made";
    input.Feed(PointerEvent{0, PointerPhase::Up, {30, 30}});  // the late release from the platform
    // Still the move and two cancels: pointer 0 is no longer pressed, so its up is dropped.
    EXPECT_EQ(input.FramePointerEvents().size(), 3u);
}

TEST(Input, PostedFocusLossCancelsThePressAndDropsTheLateRelease) {
    ScriptedRun<std::string> run([](const engine::Input& input) { return Story(input); });
    run.Frame({Pointer(2, PointerPhase::Down, 1, 2)});
    // The posted order matters: the focus loss ends the press first, so the up in the same frame
    // finds nothing to end.
    run.Frame({PlatformEvent::MakeFocus(false), Pointer(2, PointerPhase::Up, 1, 2)});
    EXPECT_EQ(run.seen, (std::vector<std::string>{"2:down", "2:cancel"}));
    EXPECT_TRUE(run.Context().input.Pointer(2).cancelled);
}

}  // namespace
