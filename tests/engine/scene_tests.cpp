/*
 * Checks how loading a registered scene swaps the world's objects, when a frame renderer is told
 * to prepare for it, and what an unset template does. A scene is a builder function kept under a
 * name; LoadNow runs it at once, while Load and LoadCovered wait for the end of the next RunFrame.
 * So the tests queue a load, run a frame, then read the active name, the world or a journal of
 * callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "tests/engine/call_in_recorder.h"

using engine::Object;
using testing_support::CallInRecorder;

namespace {

using Journal = std::vector<std::string>;

TEST(Scenes, LoadingReplacesTheSceneButKeepsSurvivorsAndRestartsSceneTime) {
    Journal journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
    context.scenes.Register("first", [&] {
        Object::Create("keeper")->SurviveSceneChanges();
        Object::Create("scenery")->AddComponent<CallInRecorder>(journal, "scenery", engine::TickNone);
    });
    context.scenes.Register("second", [&] {
        Object::Create("fresh")->AddComponent<CallInRecorder>(journal, "fresh", engine::TickNone);
    });
    std::vector<std::pair<std::string, std::string>> changes;
    context.scenes.ActiveSceneChanged.Subscribe(
        [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });

    ASSERT_TRUE(context.scenes.LoadNow("first"));
    context.loop.RunFrame(0.25f);
    EXPECT_NEAR(context.time.SceneTime(), 0.25, 1e-6);

    ASSERT_TRUE(context.scenes.Load("second"));
    EXPECT_EQ(context.scenes.ActiveSceneName(), "first") << "a load waits for the end of the frame";
    // Drops what building the first scene wrote, leaving only the switch: the old objects go
    // before the new builder runs.
    journal.clear();
    context.loop.RunFrame(0.25f);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "second");
    EXPECT_EQ(journal, (Journal{"scenery.disable", "scenery.destroy", "fresh.create", "fresh.enable"}));
    // Not 0.5: the load comes after the frame's own step and restarts the clock.
    EXPECT_DOUBLE_EQ(context.time.SceneTime(), 0.0);
    EXPECT_NE(context.world.Find("keeper"), nullptr);
    EXPECT_EQ(context.world.Find("scenery"), nullptr);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "first"}, {"first", "second"}}));
}

TEST(Scenes, AnUnknownSceneIsAnErrorAndChangesNothing) {
    engine::Context context;
    context.scenes.Register("only", [] { Object::Create("thing"); });
    context.scenes.LoadNow("only");
    // Opened after the good load, so the count of 1 covers only the failed request and the frame
    // that follows.
    engine::LogCapture capture;
    EXPECT_FALSE(context.scenes.Load("missing"));
    context.loop.RunFrame(0.1f);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "only");
    EXPECT_NE(context.world.Find("thing"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "missing"), 1);
}

/// Notes what the loop asks of it, and in which scene.
class JournalRenderer : public engine::FrameRenderer {
public:
    explicit JournalRenderer(Journal& journal) : journal_(journal) {}
    void Render() override {}
    // Reads the active name during the call, so "prepare second" can only be written once the
    // switch is done.
    void Prepare() override { journal_.push_back("prepare " + engine::Context::Current().scenes.ActiveSceneName()); }

private:
    Journal& journal_;
};

// A renderer that cannot spread the work over frames makes a covered load ready at once, after it, as it
// does a plain one.
TEST(Scenes, ALoadIsMadeReadyAfterItCoveredOrNotByARendererWithoutSteps) {
    Journal journal;
    engine::Context context;
    JournalRenderer renderer(journal);
    context.loop.SetRenderer(&renderer);
    context.scenes.Register("first", [] {});
    context.scenes.Register("second", [] {});
    ASSERT_TRUE(context.scenes.Load("first"));
    context.loop.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(context.scenes.LoadCovered("second"));
    EXPECT_TRUE(context.scenes.PendingLoadCovered());
    context.loop.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(context.loop.Preparing());
    EXPECT_EQ(journal, (Journal{"prepare first", "prepare second"}));
    // The renderer is declared after the context and so dies first; the loop must let go of it
    // before that.
    context.loop.SetRenderer(nullptr);
}

TEST(Templates, AnUnsetTemplateLogsAndMakesNothing) {
    engine::Context context;
    engine::LogCapture capture;
    EXPECT_EQ(context.templates.Get("nothing").Instantiate(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

}  // namespace
