/*
 * Runs the application with the headless backend and checks what a run promises: fixed frame
 * times, screen setup, event delivery, ways of stopping and refusal of bad options. Each test
 * builds a context first, then an Application on it, and attaches behaviours that act or take
 * notes from inside the frames. Afterwards it compares the exit code, the frame count and the
 * notes. The context outlives a run, so its frame count carries on when Run is called again.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "tests/engine/call_in_recorder.h"

using engine::Application;
using engine::BackendOptions;
using engine::Object;
using engine::PlatformEvent;

namespace {

BackendOptions Headless() {
    BackendOptions options;
    options.headless = true;
    return options;
}

/// Calls `action` on every update with the 1-based update number and the frame time it saw.
class UpdateProbe : public engine::Behaviour {
public:
    explicit UpdateProbe(std::function<void(int, float)> action)
        : Behaviour(engine::TickUpdate), action_(action) {}

protected:
    // The counter goes up before the call, so the first update is number 1. It belongs to the
    // probe and is not reset between runs.
    void OnUpdate() override { action_(++updates_, engine::Context::Current().time.DeltaTime()); }

private:
    // The tests pass lambdas that capture locals by reference, so those locals must still exist
    // while frames run.
    std::function<void(int, float)> action_;
    int updates_ = 0;
};

struct FixedStepCase {
    // Also becomes the suffix of the generated test's name, where GoogleTest allows no spaces or
    // punctuation.
    const char* name;
    int frames;
    float frameTime;
    double seconds;
    // Counts whole steps only: 7 frames of 0.05 s make 0.35 s, which is 17.5 steps, so 17 are run.
    // 60 frames at 60 Hz make 1 s and exactly 50 steps.
    long long physicsSteps;  // at the default 0.02 s step
};

class HeadlessFixedStep : public testing::TestWithParam<FixedStepCase> {};

TEST_P(HeadlessFixedStep, EveryFrameStandsForTheFixedTime) {
    const FixedStepCase& run = GetParam();
    engine::Context context;
    BackendOptions options = Headless();
    options.fixedFrameTime = run.frameTime;
    std::vector<float> seen;
    Object::Create("probe")->AddComponent<UpdateProbe>([&](int, float seconds) { seen.push_back(seconds); });

    Application app(context, options);
    // Two runs in a row: the second goes on from where the first stopped.
    ASSERT_EQ(app.Run(run.frames / 2), Application::EXIT_OK);
    // Takes what the integer division left over, so odd counts add up too: 7 frames run as 3 and
    // then 4.
    ASSERT_EQ(app.Run(run.frames - run.frames / 2), Application::EXIT_OK);

    EXPECT_EQ(context.time.FrameCount(), run.frames);
    EXPECT_NEAR(context.time.SceneTime(), run.seconds, 1e-5);
    EXPECT_NEAR(context.time.UnscaledTimeSinceStart(), run.seconds, 1e-5);
    EXPECT_EQ(context.loop.StepCount(), run.physicsSteps);
    // Must hold before the loop below means anything, as an empty list would pass it.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(run.frames));
    for (float seconds : seen) EXPECT_FLOAT_EQ(seconds, run.frameTime);
}

INSTANTIATE_TEST_SUITE_P(Platform, HeadlessFixedStep,
                         testing::Values(FixedStepCase{"SixtyFramesAt60Hz", 60, 1.0f / 60.0f, 1.0, 50},
                                         FixedStepCase{"SevenFramesAt20Hz", 7, 0.05f, 0.35, 17}),
                         [](const testing::TestParamInfo<FixedStepCase>& run) { return run.param.name; });

TEST(HeadlessBackend, ScreenTakesTheRequestedSizeAndSafeAreaOrThePortraitDefault) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
        std::optional<engine::SafeAreaInsets> safeArea;
    };
    // The last case gives a width without a height, and the whole default size is expected, not
    // 640 with a default height.
    for (const Case& size : {Case{0, 0, 1080, 1920, std::nullopt},
                             Case{720, 1280, 720, 1280, engine::SafeAreaInsets{90, 60, 0, 0}},
                             Case{640, 0, 1080, 1920, std::nullopt}}) {
        engine::Context context;
        // Odd starting values make sure the expected size and insets come from the run. With no
        // safe area requested, the insets set here must be gone afterwards.
        context.screen.SetSize(1, 1);
        context.screen.SetSafeArea({1, 2, 3, 4});
        BackendOptions options = Headless();
        options.width = size.width;
        options.height = size.height;
        options.safeArea = size.safeArea;
        Application app(context, options);
        ASSERT_EQ(app.Run(1), Application::EXIT_OK);
        EXPECT_EQ(context.screen.Width(), size.expectedWidth) << size.width << "x" << size.height;
        EXPECT_EQ(context.screen.Height(), size.expectedHeight) << size.width << "x" << size.height;
        EXPECT_EQ(context.screen.SafeArea(), size.safeArea.value_or(engine::SafeAreaInsets{}));
        EXPECT_EQ(context.screen.RefreshRate(), 60);
    }
}

TEST(HeadlessBackend, PostedFocusEventsReachBehavioursBeforeTheFrame) {
    std::vector<std::string> journal;
    engine::Context context;
    Object* parent = Object::Create("parent");
    Object::Create("child", parent)
        ->AddComponent<testing_support::CallInRecorder>(journal, "child", engine::TickUpdate);
    Object* asleep = Object::Create("asleep");
    // Asks for no ticks and is inactive, so an "asleep" entry in the journal could only come from
    // an event or call that should have skipped it.
    asleep->AddComponent<testing_support::CallInRecorder>(journal, "asleep", engine::TickNone);
    asleep->SetActive(false);
    // Drops whatever building and deactivating the objects noted, leaving only what the run itself
    // causes.
    journal.clear();

    Application app(context, Headless());
    // Both events are posted before Run, so they have to wait in the backend until the first frame
    // is due.
    app.GetBackend().Post(PlatformEvent::MakeFocus(false));
    app.GetBackend().Post(PlatformEvent::MakeFocus(true));
    ASSERT_EQ(app.Run(2), Application::EXIT_OK);

    // Inactive objects hear nothing; events come in posting order, before the frame they precede.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.blur", "child.focus", "child.start", "child.update",
                                                 "child.update"}));
}

TEST(HeadlessBackend, QuitEndsTheRunBeforeTheNextFrame) {
    // With 10 the quit must cut the count short; with 0 there is no frame limit, and the quit is
    // what ends the run.
    for (int frames : {10, 0}) {  // a counted run and a run until quit
        engine::Context context;
        Application app(context, Headless());
        Object::Create("quitter")->AddComponent<UpdateProbe>([&](int update, float) {
            if (update == 3)
                app.RequestQuit();
        });
        EXPECT_EQ(app.Run(frames), Application::EXIT_OK);
        // The quit is asked for during the third update, and that frame still completes and
        // counts.
        EXPECT_EQ(context.time.FrameCount(), 3) << "frames " << frames;
    }
}

// A headless run ignored SIGTERM and SIGINT, and SIGHUP ended any run at once with nothing written.
TEST(HeadlessBackend, AStopSignalEndsTheRunAfterTheFrameItCameInAndOnlyThatRun) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        engine::Context context;
        Application app(context, Headless());
        bool frameFinished = false;
        Object::Create("signaller")->AddComponent<UpdateProbe>([&](int update, float) {
            if (update == 4) {
                // raise returns only after the handler has run. With the signal's default action
                // the process would end here and the next line would never be reached.
                std::raise(signal);
                frameFinished = true;  // the frame goes on after the handler
            }
        });
        EXPECT_EQ(app.Run(0), Application::EXIT_OK) << signal;
        EXPECT_TRUE(frameFinished);
        EXPECT_EQ(context.time.FrameCount(), 4) << signal;
        // The probe has already passed update 4, so these two frames raise nothing. A stop left
        // over from the first run would keep the count below 4 + 2 = 6.
        EXPECT_EQ(app.Run(2), Application::EXIT_OK) << "a new run starts with no stop pending";
        EXPECT_EQ(context.time.FrameCount(), 6) << signal;
    }
}

TEST(HeadlessBackend, BadOptionsFailWithOneLineAndRunNothing) {
    struct Case {
        std::string name;
        // Breaks one setting in otherwise valid headless options, so the failure can be put down
        // to that setting.
        std::function<void(BackendOptions&)> spoil;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"zero frame time", [](BackendOptions& o) { o.fixedFrameTime = 0.0f; }, "fixed frame time"},
        {"negative frame time", [](BackendOptions& o) { o.fixedFrameTime = -0.01f; }, "fixed frame time"},
    };
    for (const Case& bad : cases) {
        engine::Context context;
        engine::LogCapture log;
        BackendOptions options = Headless();
        bad.spoil(options);
        Application app(context, options);
        EXPECT_EQ(app.Run(5), Application::EXIT_FAILED) << bad.name;
        // Together with the next check this means exactly one error was logged, and that it is the
        // one naming the bad option.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, bad.mentions), 1) << bad.name;
        // The options are refused before any of the five requested frames starts.
        EXPECT_EQ(context.time.FrameCount(), 0) << bad.name;
    }
}

}  // namespace
