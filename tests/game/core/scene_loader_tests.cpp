/*
 * Plays scene loads frame by frame in a started game and checks the fade panel, the scene names
 * and the calls to subscribers. The fixture registers three scenes and loads "Init", whose
 * start-up object brings in the tween and scene loader modules. The load tests then ask for a
 * scene through SceneLoader's static functions and run frames, because the load happens in a later
 * frame and not inside the call. Callbacks write to one journal, so their order can be compared as
 * a list.
 */
#include "game/core/startup/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/initialiser.h"
#include "game/core/startup/initialiser_content.h"
#include "game/core/tween/tween.h"

namespace game {
namespace {

using Transition = SceneLoader::SceneTransition;

/// A started game: the start-up object with the tween and scene loader modules (no first scene), in "Init".
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto settings = std::make_shared<ProjectInitSettings>();
        settings->initModules = {std::make_shared<TweenInitModule>(),
                                 std::make_shared<SceneLoaderInitModule>()};
        // Scenes must be registered before LoadNow names them. The builder holds the settings by
        // shared_ptr, which keeps them alive after SetUp returns.
        context.scenes.Register("Init", [settings] { BuildStartupObject({settings, 1000}); });
        for (const char* name : {"Menu", "Game"}) {
            context.scenes.Register(name, [name] { engine::Object::Create(std::string(name) + "Root"); });
        }
        context.scenes.LoadNow("Init");
        Frames(2);
        ASSERT_NE(SceneLoader::Instance(), nullptr);
        ASSERT_EQ(context.scenes.ActiveSceneName(), "Init") << "no first scene is configured";
        // Subscribed only once Init is active, so that first load leaves no entry in the journal.
        SceneLoader::OnSceneChanged().Subscribe([this] { journal.push_back("changed"); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.loop.RunFrame(1.0f / 60.0f);
    }
    engine::UIImage& Panel() const { return *SceneLoader::Instance()->FadePanelImage(); }
    /// Records `text` when called.
    SceneLoader::SceneCallback Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    engine::Context context;
    engine::LogCapture capture;
    std::vector<std::string> journal;
};

TEST_F(SceneLoaderTest, FadedLoadBlocksInputForTheFadeAndStopsTweensAtBlack) {
    // The panel covers the system canvas and waits switched off.
    ASSERT_EQ(Panel().GetObject().Parent(), &Initialiser::SystemCanvas()->GetObject());
    EXPECT_FALSE(Panel().GetObject().ActiveSelf());

    // A paused game: the fade runs in unscaled time all the same.
    context.time.SetTimeScale(0.0f);
    float running = 0.0f;
    // The last argument makes this tween run in unscaled time: it moves although the game is
    // paused, so its later standstill shows that the loader stopped it, not the pause.
    auto longTween = Tween::DoFloat(
        0.0f, 1.0f, 10.0f, [&running](float value) { running = value; }, true);
    SceneLoader::LoadScene("Game", Transition::Fade);
    // CurrentScene names the requested scene at once, while ActiveSceneName stays at Init until
    // the load has happened.
    EXPECT_EQ(SceneLoader::CurrentScene(), "Game");
    EXPECT_EQ(SceneLoader::PrevScene(), "Init");
    EXPECT_TRUE(Panel().GetObject().ActiveSelf());
    EXPECT_TRUE(Panel().raycastTarget);
    EXPECT_TRUE(journal.empty());

    // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s fade; the wide band asks for a half-dark
    // panel without fixing the easing.
    Frames(15);
    EXPECT_GT(Panel().color.a, 0.3f);
    EXPECT_LT(Panel().color.a, 0.7f);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "Init");

    Frames(17);  // past 0.5 s: black, every tween stopped, the scene loaded at the end of that frame
    EXPECT_EQ(journal, std::vector<std::string>{"changed"});
    EXPECT_EQ(context.scenes.ActiveSceneName(), "Game");
    EXPECT_TRUE(longTween->isKilling);
    const float stoppedAt = running;
    EXPECT_TRUE(Panel().GetObject().ActiveSelf());
    EXPECT_GT(Panel().color.a, 0.8f);

    Frames(32);  // the fade back in completes
    EXPECT_FALSE(Panel().GetObject().ActiveSelf());
    EXPECT_EQ(Panel().color.a, 0.0f);
    EXPECT_FALSE(Panel().raycastTarget);
    EXPECT_EQ(running, stoppedAt);
}

/// A renderer whose covered loads take `steps` frames to make ready.
class SteppedRenderer : public engine::FrameRenderer {
public:
    void Render() override {
        if (left_ > 0) --left_;
    }
    // Sets the count instead of adding to it: with steps at 6, Preparing() stays true until six
    // Render calls have passed.
    void BeginPreparation() override { left_ = steps; }
    bool Preparing() const override { return left_ > 0; }
    int steps = 6;

private:
    int left_ = 0;
};

TEST_F(SceneLoaderTest, TheFadeComesBackOnlyOnceTheSceneIsReadyAndASecondLoadMeanwhileShowsNothingHalfMade) {
    SteppedRenderer renderer;
    context.loop.SetRenderer(&renderer);
    SceneLoader::LoadScene("Game", Transition::Fade);
    Frames(32);  // black, the scene loaded at the end of the last
    ASSERT_EQ(context.scenes.ActiveSceneName(), "Game");
    ASSERT_TRUE(context.loop.Preparing());
    // Alpha is read before each frame, so every frame of the preparation must begin fully black.
    for (int i = 0; i < renderer.steps; ++i) {
        EXPECT_EQ(Panel().color.a, 1.0f) << "frame " << i << " of the preparation";
        Frames(1);
    }
    ASSERT_FALSE(context.loop.Preparing());
    Frames(2);
    EXPECT_LT(Panel().color.a, 1.0f) << "fading back in";

    // Asked while the first is still made ready, then again over that: black until the last asked is
    // loaded and ready, the one between dropped.
    SceneLoader::LoadScene("Menu", Transition::Fade);
    Frames(32);
    ASSERT_TRUE(context.loop.Preparing());
    SceneLoader::LoadScene("Game", Transition::Fade);
    Frames(3);
    SceneLoader::LoadScene("Menu", Transition::Fade);
    // Read after the third request, so loads + 1 below means that a single load followed it; with
    // Menu active, that load served the last request and not Game.
    const int loads = context.scenes.LoadCount();
    // Waits for the new load and for the end of its preparation; the cap of 60 frames ends the
    // test should either never come.
    for (int frame = 0; context.scenes.LoadCount() == loads || context.loop.Preparing(); ++frame) {
        ASSERT_LT(frame, 60);
        EXPECT_EQ(Panel().color.a, 1.0f) << "frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(context.scenes.LoadCount(), loads + 1);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "Menu");
    EXPECT_EQ(SceneLoader::CurrentScene(), "Menu");
    Frames(32);
    EXPECT_FALSE(Panel().GetObject().ActiveSelf()) << "the fade ended and hid the panel";
    // The context belongs to the fixture and outlives this local renderer, so the loop must let go
    // of its pointer here.
    context.loop.SetRenderer(nullptr);
}

TEST_F(SceneLoaderTest, SubscriptionsRunLastAddedFirstAndCallOnceOnlyOnce) {
    SceneLoader::OnSceneOpened("Game", Note("open"), false);
    SceneLoader::OnSceneOpened("Game", Note("open once"), true);
    SceneLoader::OnSceneOpened("Menu", Note("menu opened"), false);
    SceneLoader::OnSceneLeave("Game", Note("leave once"), true);
    SceneLoader::OnSceneLeave("Game", Note("leave"), false);

    // Leave callbacks come before "changed", opened ones after it. The second round shows the
    // once-only pair used up: Game then journals just "changed" and "open".
    for (const char* scene : {"Game", "Menu", "Game", "Menu"}) {
        SceneLoader::LoadScene(scene, Transition::None);
        Frames(1);
        EXPECT_EQ(context.scenes.ActiveSceneName(), scene);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"changed", "open once", "open",                   // Game
                                                 "leave", "leave once", "changed", "menu opened",  // Menu
                                                 "changed", "open",                                // Game
                                                 "leave", "changed", "menu opened"}));             // Menu
    SceneLoader::ReloadScene(Transition::None);
    Frames(1);
    // Six loads: Init, the four above and the reload. PrevScene was Game before the reload, so
    // Menu shows that a reload counts as a change from Menu to itself.
    EXPECT_EQ(context.scenes.LoadCount(), 6);
    EXPECT_EQ(SceneLoader::PrevScene(), "Menu");
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsReportedAndChangesNothing) {
    SceneLoader::OnSceneLeave("Init", Note("left"), true);
    SceneLoader::LoadScene("Nowhere", Transition::Fade);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "[SceneLoader]: Scene Nowhere can't be found!"), 1);
    // 40 frames are about 0.67 s, longer than the fade, so a load started by mistake would have
    // happened by now. The one load counted below is Init's.
    Frames(40);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(SceneLoader::CurrentScene(), "Init");
    EXPECT_EQ(SceneLoader::Instance()->LeaveSubscriptionCount(), 1u);
    EXPECT_FALSE(Panel().GetObject().ActiveSelf());
    EXPECT_EQ(context.scenes.LoadCount(), 1);
}

TEST_F(SceneLoaderTest, ASecondLoaderRemovesItself) {
    SceneLoader* first = SceneLoader::Instance();
    engine::Object* other = engine::Object::Create("Other");
    SceneLoader& second = other->AddComponent<SceneLoader>();
    second.InitModule(*Initialiser::InitialiserObject()->GetComponent<Initialiser>(), "Game");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "[SceneLoader]: Module already exists!"), 1);
    Frames(1);
    EXPECT_EQ(other->GetComponent<SceneLoader>(), nullptr);
    EXPECT_EQ(SceneLoader::Instance(), first);
    EXPECT_EQ(SceneLoader::CurrentScene(), "Init");
}

}  // namespace
}  // namespace game
