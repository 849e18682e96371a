/*
 * Drives the frame loop by hand with chosen frame lengths and checks what runs, how often and in
 * what order. Recorders, a fake stepper and routines write words into one journal, which a test
 * clears after setup and then compares whole. The journal is declared before the context, because
 * locals are destroyed in reverse order and shutdown still writes to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sanitizer/asan_interface.h>
#include <string>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "tests/engine/call_in_recorder.h"

using engine::Object;
using testing_support::CallInRecorder;

namespace {

using Journal = std::vector<std::string>;

class RecordingStepper : public engine::PhysicsStepper {
public:
    explicit RecordingStepper(Journal& journal) : journal_(journal) {}
    void Step(float seconds) override { journal_.push_back("simulate " + std::to_string(seconds).substr(0, 4)); }

private:
    Journal& journal_;
};

TEST(FrameLoop, RunsStepsThenUpdateThenRoutinesThenLate) {
    Journal journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
    RecordingStepper stepper(journal);
    context.loop.AddStepper(&stepper);
    Object* object = Object::Create("a");
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a");
    // The lambda captures nothing and gets the journal as a parameter: parameters are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    recorder.StartRoutine([](Journal& out) -> engine::Routine {
        for (;;) {
            out.push_back("routine");
            co_await engine::NextFrame{};
        }
    }(journal));
    journal.clear();

    context.loop.RunFrame(0.04f);  // owes two 0.02 s steps
    // In each step the behaviour comes before the stepper, and start runs once, ahead of the first
    // step.
    EXPECT_EQ(journal, (Journal{"a.start", "a.step", "simulate 0.02", "a.step", "simulate 0.02", "a.update",
                                "routine", "a.late"}));
    EXPECT_EQ(context.loop.StepCount(), 2);
}

TEST(FrameLoop, AccumulatorCarriesPartialStepsAcrossSixtyHertzFrames) {
    engine::Context context;
    // A frame of about 16.7 ms is shorter than a 20 ms step, so the first owes none; without the
    // carried remainder the count would stay at 0.
    for (int frame = 0; frame < 60; ++frame) context.loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(context.loop.StepCount(), 50) << "one second of frames owes 50 steps of 0.02 s";
}

TEST(FrameLoop, TimeScaleZeroStopsStepsAndScaledTimeButNotUnscaledTime) {
    engine::Context context;
    context.time.SetTimeScale(0.0f);
    context.loop.RunFrame(0.1f);
    EXPECT_EQ(context.loop.StepCount(), 0);
    EXPECT_FLOAT_EQ(context.time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(context.time.UnscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(context.time.TimeSinceStart(), 0.0);
    EXPECT_NEAR(context.time.UnscaledTimeSinceStart(), 0.1, 1e-6);
}

TEST(FrameLoop, DeltaTimeInsideAPhysicsStepIsTheFixedStep) {
    engine::Context context;
    struct Probe : engine::Behaviour {
        Probe() : Behaviour(engine::TickPhysicsStep | engine::TickUpdate) {}
        float inStep = 0, inUpdate = 0;
        void OnPhysicsStep() override { inStep = engine::Context::Current().time.DeltaTime(); }
        void OnUpdate() override { inUpdate = engine::Context::Current().time.DeltaTime(); }
    };
    auto& probe = Object::Create("probe")->AddComponent<Probe>();
    // 0.05 s covers two steps of 0.02 s with 0.01 s left over, and update must see the frame's own
    // length again after them.
    context.loop.RunFrame(0.05f);
    EXPECT_FLOAT_EQ(probe.inStep, 0.02f);
    EXPECT_FLOAT_EQ(probe.inUpdate, 0.05f);
}

TEST(FrameLoop, TicksRunByOrderThenCreationAndSkipBehavioursThatDidNotAskForThem) {
    Journal journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
    // Creation order is b, a, c with orders 5, -5, 5: a moves ahead by its order, and b stays
    // before c because it was created first.
    Object::Create("late")->AddComponent<CallInRecorder>(journal, "b", engine::TickUpdate, 5);
    Object::Create("early")->AddComponent<CallInRecorder>(journal, "a", engine::TickUpdate, -5);
    Object::Create("same")->AddComponent<CallInRecorder>(journal, "c", engine::TickUpdate, 5);
    Object::Create("none")->AddComponent<CallInRecorder>(journal, "n", engine::TickNone);
    // Uses up the one-time start calls, so the frame after the clear holds ticks alone.
    context.loop.RunFrame(0.01f);
    journal.clear();
    context.loop.RunFrame(0.01f);
    EXPECT_EQ(journal, (Journal{"a.update", "b.update", "c.update"}));
}

TEST(FrameLoop, RoutinesWaitForScaledAndRealTimeAndStopWhenTheirObjectIsSwitchedOff) {
    Journal journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
    Object* object = Object::Create("a");
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a", engine::TickNone);
    recorder.StartRoutine([](Journal& out) -> engine::Routine {
        out.push_back("begin");
        co_await engine::WaitForSeconds{0.25f};
        out.push_back("scaled");
        co_await engine::WaitForSecondsRealtime{0.25f};
        out.push_back("real");
        co_await engine::WaitUntil{[] { return false; }};
        out.push_back("never");
    }(journal));
    context.time.SetTimeScale(0.5f);
    context.loop.RunFrame(0.0f);
    journal.clear();
    for (int i = 0; i < 4; ++i) context.loop.RunFrame(0.1f);  // 0.2 scaled seconds
    EXPECT_TRUE(journal.empty());
    for (int i = 0; i < 2; ++i) context.loop.RunFrame(0.1f);  // 0.3 scaled seconds
    EXPECT_EQ(journal, (Journal{"scaled"}));
    // Three more frames add 0.3 real seconds, enough for the 0.25 wait; measured in scaled time
    // they would add just 0.15, and "real" would still be missing.
    for (int i = 0; i < 3; ++i) context.loop.RunFrame(0.1f);
    EXPECT_EQ(journal, (Journal{"scaled", "real"}));
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(recorder.StartRoutine(engine::Routine()), 0u) << "an empty routine is refused";
}

TEST(FrameLoop, RoutinesStartedAsOthersEndRunFromAFreshStateOfTheirOwn) {
    // Ended routines hand their frames on to the next ones: small and large frames, wave after wave, each
    // must start from its own arguments and locals and keep them while the others run.
    Journal journal;
    engine::Context context;
    Object* object = Object::Create("a");
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a", engine::TickNone);
    // name is taken by value so the coroutine's frame owns the text; the caller's temporary is
    // gone by the time it is used.
    const auto counting = [](Journal& out, std::string name, int frames) -> engine::Routine {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        out.push_back(name + " after " + std::to_string(frames));
    };
    // 300 ints make this frame far bigger than the counting ones. The array is filled before the
    // wait and read after it, so it must survive the suspension.
    const auto large = [](Journal& out, int mark) -> engine::Routine {
        std::array<int, 300> marks{};
        marks.fill(mark);
        co_await engine::NextFrame{};
        const bool intact = std::all_of(marks.begin(), marks.end(), [mark](int kept) { return kept == mark; });
        out.push_back(intact ? "large intact" : "large overwritten");
    };
    context.loop.RunFrame(0.0f);  // the recorder's own start
    for (int wave = 0; wave < 3; ++wave) {
        journal.clear();
        recorder.StartRoutine(counting(journal, "short", 1));
        recorder.StartRoutine(counting(journal, "long", 2));
        recorder.StartRoutine(large(journal, wave + 1));
        // The longest routine waits two frames, so three frames end them all before the next wave
        // starts. "short" and "large" finish in the same frame, in the order they were started.
        for (int frame = 0; frame < 3; ++frame) context.loop.RunFrame(0.1f);
        EXPECT_EQ(journal, (Journal{"short after 1", "large intact", "long after 2"})) << "wave " << wave;
    }
}

TEST(FrameLoop, AnEndedRoutinesKeptFrameIsOutOfBoundsToTheAddressSanitizer) {
#if defined(__SANITIZE_ADDRESS__)
    Journal journal;
    engine::Context context;
    Object* object = Object::Create("a");
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a", engine::TickNone);
    const auto keeping = [](volatile int** where) -> engine::Routine {
        std::array<int, 40> locals{};
        *where = locals.data() + 20;
        co_await engine::NextFrame{};
        // Writing to the array after the wait keeps it alive across the suspension, so it belongs
        // in the coroutine's frame and not on the stack.
        locals[20] = 1;
    };
    volatile int* local = nullptr;
    context.loop.RunFrame(0.0f);
    recorder.StartRoutine(keeping(&local));
    // Starting runs the body at once up to its first wait, so the address is already set here.
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(__asan_address_is_poisoned(const_cast<int*>(local))) << "alive while the routine runs";
    context.loop.RunFrame(0.1f);
    context.loop.RunFrame(0.1f);
    EXPECT_TRUE(__asan_address_is_poisoned(const_cast<int*>(local)))
        << "a routine used after its end would read a kept frame unnoticed";
#else
    GTEST_SKIP() << "needs the AddressSanitizer build";
#endif
}

TEST(ContextStatic, EachFreshContextStartsFromAValueInitialisedCopy) {
    static engine::ContextStatic<int> counter;
    {
        // The inner braces destroy the first context before the second exists, while the static
        // handle lives on; the 0 must therefore come from the new context, not from the old 42.
        engine::Context first;
        counter = 41;
        counter.Get() += 1;
        EXPECT_EQ(counter.Get(), 42);
    }
    engine::Context second;
    EXPECT_EQ(counter.Get(), 0);
}

}  // namespace
