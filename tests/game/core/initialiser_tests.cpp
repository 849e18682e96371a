/*
 * Follows the start-up object through its life: modules are created while its scene loads, their
 * late steps run on the first frame, and the request for the first ads comes after those.
 * Recording modules and the ads event write to one journal, so a single comparison covers both the
 * order and the number of calls. Further tests load the start-up scene again, run it without
 * modules, and check the modules for frame rate, templates, content assets and outside services.
 * RegisterScenes() has to come before a scene is loaded.
 */
#include "game/core/startup/initialiser.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/init_module_outside.h"
#include "game/core/startup/init_module_template.h"
#include "game/core/startup/initialiser_content.h"

namespace game {
namespace {

/// Writes "<label>.Create" and "<label>.Start" into a shared journal.
class RecordingModule : public InitModule {
public:
    // The label is copied into the base class first and moved into label_ afterwards. Base classes
    // are initialised before members, so the move cannot empty it too early.
    RecordingModule(std::vector<std::string>& journal, std::string label)
        : InitModule(label), journal_(journal), label_(std::move(label)) {}
    void CreateComponent(Initialiser& /*initialiser*/) override { journal_.push_back(label_ + ".Create"); }
    void StartInit(Initialiser& /*initialiser*/) override { journal_.push_back(label_ + ".Start"); }

private:
    // A reference to the fixture's journal, so that all modules and the ads event write to one
    // list in the order they run.
    std::vector<std::string>& journal_;
    std::string label_;
};

class InitialiserTest : public ::testing::Test {
protected:
    /// Registers "Init" (the start-up object running `modules`) and an ordinary scene "Game".
    void RegisterScenes(std::vector<std::shared_ptr<InitModule>> modules) {
        auto settings = std::make_shared<ProjectInitSettings>();
        settings->initModules = std::move(modules);
        // The settings are captured as a shared pointer, so the scene can be loaded again and each
        // start-up object gets the same modules.
        context.scenes.Register("Init", [settings] { BuildStartupObject({settings, 1000}); });
        context.scenes.Register("Game", [] { engine::Object::Create("Level"); });
        // Subscribed before any scene loads, so the event cannot be missed.
        Initialiser::FirstAdsRequested().Subscribe([this] { journal.push_back("ads"); });
    }
    int StartupObjects() const {
        int count = 0;
        // Looks at root objects only, which is where a start-up object sits. A copy that failed to
        // destroy itself would raise the count above 1.
        for (const engine::Object* root : context.world.Roots())
            count += root->GetComponent<Initialiser>() ? 1 : 0;
        return count;
    }
    void Frame() { context.loop.RunFrame(1.0f / 60.0f); }

    engine::Context context;
    engine::LogCapture capture;
    std::vector<std::string> journal;
};

TEST_F(InitialiserTest, CreationStepsRunWhenCreatedAndLateStepsOnTheFirstFrame) {
    RegisterScenes(
        {std::make_shared<RecordingModule>(journal, "A"), std::make_shared<RecordingModule>(journal, "B")});
    // The scene is built within this call. No frame has run yet, so the journal holds the creation
    // steps alone.
    context.scenes.LoadNow("Init");
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Create", "B.Create"}));
    EXPECT_TRUE(Initialiser::IsInititalized());
    EXPECT_FALSE(Initialiser::IsStartInitialized());
    EXPECT_EQ(context.screen.SleepTimeout(), engine::Screen::NEVER_SLEEP);
    ASSERT_NE(Initialiser::SystemCanvas(), nullptr);
    EXPECT_EQ(Initialiser::SystemCanvas()->sortOrder, 1000);
    ASSERT_NE(Initialiser::InitialiserObject(), nullptr);
    EXPECT_TRUE(Initialiser::InitialiserObject()->SurvivesSceneChanges());

    Frame();
    // The second frame shows that the late steps and the ads request happen once and not on every
    // frame.
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Create", "B.Create", "A.Start", "B.Start", "ads"}));
    EXPECT_TRUE(Initialiser::IsStartInitialized());
}

TEST_F(InitialiserTest, SurvivesSceneChangesAndEveryLaterCopyDestroysItself) {
    RegisterScenes({std::make_shared<RecordingModule>(journal, "A")});
    context.scenes.LoadNow("Init");
    Frame();
    // A reference that turns false when its object is destroyed, so the check after the scene
    // change tests the object itself and not a stale pointer.
    const engine::Ref<engine::Object> first(Initialiser::InitialiserObject());
    context.scenes.LoadNow("Game");
    Frame();
    EXPECT_TRUE(first);
    EXPECT_TRUE(Initialiser::SystemCanvas());

    // The first scene is loaded again, twice: neither copy may run a module or replace the first object.
    for (int copy = 1; copy <= 2; ++copy) {
        // Reset so that the next check can tell that the copy sets it again: a copy still keeps
        // the screen awake even though it runs no modules.
        context.screen.SetSleepTimeout(engine::Screen::SYSTEM_SETTING);
        context.scenes.LoadNow("Init");
        EXPECT_EQ(context.screen.SleepTimeout(), engine::Screen::NEVER_SLEEP);
        Frame();
        // Two frames give the copy time to go away, and would reveal a late step if it still ran
        // one.
        Frame();
        // The count goes up with each pass, so every copy logs the message exactly once.
        EXPECT_EQ(capture.Count(engine::LogLevel::Info, "[Initialiser]: Game is already initialized!"), copy);
        EXPECT_EQ(StartupObjects(), 1) << copy;
        EXPECT_EQ(Initialiser::InitialiserObject(), first.Get());
        EXPECT_TRUE(Initialiser::IsInititalized());
    }
    // Unchanged after two more loads: the copies neither ran the module nor asked for ads again.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Create", "A.Start", "ads"}));
}

TEST_F(InitialiserTest, AnEmptyModuleListStillStartsUp) {
    RegisterScenes({});
    context.scenes.LoadNow("Init");
    Frame();
    context.scenes.LoadNow("Game");
    EXPECT_TRUE(Initialiser::IsInititalized());
    EXPECT_TRUE(Initialiser::IsStartInitialized());
    EXPECT_EQ(StartupObjects(), 1);
    // The ads request does not depend on any module being present.
    EXPECT_EQ(journal, std::vector<std::string>{"ads"});
}

TEST_F(InitialiserTest, FrameRateFollowsTheDisplayOrTheChosenRate) {
    struct Case {
        bool automatic;
        FrameRateInitModule::AllowedFrameRates rate;
        int expected;
    };
    for (const Case& c : {Case{true, FrameRateInitModule::AllowedFrameRates::Rate60, 90},
                          Case{false, FrameRateInitModule::AllowedFrameRates::Rate30, 30}}) {
        // A new context for each case. While it exists, start-up works on its screen and not on
        // that of the fixture's context.
        engine::Context fresh;
        // 90 differs from both chosen rates. The automatic case must give 90 although Rate60 is
        // set, and the other must give 30 although the display runs at 90.
        fresh.screen.SetRefreshRate(90);
        auto module = std::make_shared<FrameRateInitModule>();
        module->setFrameRateAutomatically = c.automatic;
        module->defaultFrameRate = c.rate;
        auto settings = std::make_shared<ProjectInitSettings>();
        settings->initModules = {module};
        BuildStartupObject({settings, 0});
        EXPECT_EQ(fresh.screen.TargetFrameRate(), c.expected);
    }
}

/// A content asset that counts its set-ups.
class CountedAsset : public ContentAsset, public IInitialized {
public:
    // It has the IInitialized interface that the plain asset in the next test lacks, so it is the
    // one whose Init gets called.
    CountedAsset() : ContentAsset("Counted") {}
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(InitialiserTest, MissingTemplatesAndAssetsAreReportedAndTheRestStillRun) {
    context.templates.Register("Glow", [] { return engine::Object::Create("Glow"); });
    auto counted = std::make_shared<CountedAsset>();
    ContentAssets::Register(counted);
    ContentAssets::Register(std::make_shared<ContentAsset>("Plain"));
    auto templates = std::make_shared<TemplateInitModule>();
    // The missing name comes first, so finding "Glow" later proves that the failure did not end
    // the list. The asset list below is ordered the same way.
    templates->templates = {"Missing", "Glow"};
    auto assets = std::make_shared<ContentAssetInitModule>();
    // One name that is not registered, one asset that cannot be initialised, and one that works.
    assets->initObjects = {"Nowhere", "Plain", "Counted"};
    RegisterScenes({templates, assets});
    context.scenes.LoadNow("Init");
    context.scenes.LoadNow("Game");

    ASSERT_NE(Initialiser::InitialiserObject(), nullptr);
    // "Glow" was attached beneath the start-up object, which is why it is still there after the
    // change to "Game".
    EXPECT_NE(Initialiser::InitialiserObject()->GetTransform().Find("Glow"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "\"Missing\""), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "\"Nowhere\""), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error,
                            "[Initialiser]: Object Plain should implement IInitialized interface!"),
              1);
    // The three errors counted above are the only ones.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(counted->inits, 1);
}

TEST_F(InitialiserTest, OutsideServicesConnectToNothing) {
    auto oneSignal = std::make_shared<OneSignalInitModule>();
    // Both IDs are set so that the check below shows which one is used: the Android one.
    oneSignal->iOSAppID = "ios-id";
    oneSignal->androidAppID = "android-id";
    RegisterScenes({std::make_shared<AppsFlyerInitModule>(), std::make_shared<FacebookInitModule>(),
                    std::make_shared<FirebaseInitModule>(),
                    std::make_shared<FirebaseDynamicLinksInitModule>(),
                    std::make_shared<FirebaseMessagesInitModule>(), oneSignal});
    context.scenes.LoadNow("Init");
    EXPECT_TRUE(capture.Contains("[Firebase]: Define \"MODULE_FIREBASE\" disabled."));
    EXPECT_TRUE(capture.Contains(
        "[Firebase]: Define \"MODULE_FIREBASE_DYNAMIC_LINKS\" or \"MODULE_FIREBASE\" disabled."));
    EXPECT_TRUE(
        capture.Contains("[Firebase]: Define \"MODULE_FIREBASE_MESSAGES\" or \"MODULE_FIREBASE\" disabled."));
    ASSERT_NE(oneSignal->Manager(), nullptr);
    EXPECT_EQ(oneSignal->Manager()->GetAppID(), "android-id");
    EXPECT_NE(Initialiser::InitialiserObject()->GetComponent<FacebookManager>(), nullptr);
    // The "disabled" messages above must therefore be logged below warning level: a service that
    // is switched off is a normal state, not a problem.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
