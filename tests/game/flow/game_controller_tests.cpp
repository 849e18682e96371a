// The game controller's level number, coins and screen transitions, the launch, and the finish, over a
// level controller with its pools, a rover, the camera and recording stand-ins for the screens and ads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "flow_fixture.h"
#include "game/core/prefs/settings.h"
#include "game/core/tween/tween.h"
#include "game/flow/delayed_object_disabler.h"
#include "game/flow/finish_behavior.h"
#include "game/flow/game_controller.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"
#include "game/view/camera_aspect_setuper.h"
#include "game/view/camera_controller.h"
#include "tests/game/core/published_settings.h"

namespace flow_testing {
namespace {

using game::GameController;
using Key = game::PrefsSettings::Key;
using Calls = std::vector<std::string>;

constexpr float COMPLETE_HIDE = 0.25f;
constexpr float MENU_HIDE = 0.55f;
// The step of Seconds(), coarser than the 1/60 s of the inherited Frame(). The hide durations
// above are whole multiples of it, 5 and 11 steps, so a test can stop exactly one step before
// something is due.
constexpr float FRAME = 0.05f;

/// Writes every screen and ads operation into one shared list, in call order.
class RecordingScreens : public game::GameScreens {
public:
    explicit RecordingScreens(Calls& calls) : calls_(calls) {}
    void ShowMainMenu(bool immediately) override { Page("show menu", immediately); }
    void HideMainMenu(bool immediately) override { Page("hide menu", immediately); }
    void ShowGame(bool immediately) override { Page("show game", immediately); }
    void HideGame(bool immediately) override { Page("hide game", immediately); }
    void ShowComplete(bool immediately) override { Page("show complete", immediately); }
    void HideComplete(bool immediately) override { Page("hide complete", immediately); }
    void UpdateLevelText(int levelNumber) override {
        calls_.push_back("label " + std::to_string(levelNumber));
    }
    void HidePartButtons() override { calls_.push_back("hide part buttons"); }
    void HidePartButtonsImmediately() override { calls_.push_back("hide part buttons at once"); }
    void HidePlayButton() override { calls_.push_back("hide play button"); }
    // The controller takes its wait from this answer: after "hide complete" the menu is due 0.25 s
    // later.
    float CompleteHideDuration() const override { return COMPLETE_HIDE; }
    float MainMenuHiddenPageDelay() const override { return MENU_HIDE; }

private:
    // The suffix makes the flag part of the recorded text, so a page switched at once where it
    // should be animated fails the comparison.
    void Page(const std::string& what, bool immediately) {
        calls_.push_back(what + (immediately ? " at once" : ""));
    }
    // Borrowed from the fixture and shared with the ads recorder. A copy would lose the order
    // between pages and ads, and the fixture's Take() would find nothing.
    Calls& calls_;
};

class RecordingAds : public game::GameAds {
public:
    explicit RecordingAds(Calls& calls) : calls_(calls) {}
    void ShowBanner() override { calls_.push_back("banner"); }
    void RequestInterstitial() override { calls_.push_back("request interstitial"); }
    void ShowInterstitial() override { calls_.push_back("show interstitial"); }

private:
    Calls& calls_;
};

// Puts a game controller on top of the level machinery from FlowFixture. The base constructor has
// already created the level controller and run its first frame, so this one can fetch the instance
// and attach the rover and the button hook to it.
class GameControllerTest : public FlowFixture {
protected:
    static constexpr int LEVELS = 3;

    GameControllerTest() {
        prefs_testing::PublishGameSettings();
        engine::Object::Create("Initialiser")->AddComponent<game::Tween>().Init(50, 10, 0, false);
        game::CameraAspectSetuper::AspectRatioSettings pose;
        pose.startPosition = {0.0f, 1.0f, -9.0f};
        engine::Object::Create("Setuper")->AddComponent<game::CameraAspectSetuper>(
            std::vector<game::CameraAspectSetuper::AspectRatioSettings>{pose});
        engine::Object* camera = engine::Object::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<game::CameraController>();

        rover = MakeRover();
        auto& level = *game::LevelController::Instance();
        level.rover = rover;
        // Only the number of parts is recorded. The rover made here carries no part components, so
        // a launch is logged with 0.
        level.initPartButtons = [this](const std::vector<game::RoverPartBehavior*>& parts) {
            calls.push_back("init part buttons " + std::to_string(parts.size()));
        };

        // A second database for the game controller: the inherited one holds props but no levels.
        // The x of each finish equals the level's number, so a position tells which level was
        // used, for example (3, 0, 0) for level 3.
        auto database = std::make_shared<game::LevelDatabase>();
        for (int i = 1; i <= LEVELS; ++i) {
            game::Level record;
            record.name = "level-" + std::to_string(i);
            record.finishPosition = {static_cast<float>(i), 0.0f, 0.0f};
            database->levels.push_back(record);
        }
        playDatabase = database;
        confetti = engine::Object::Create("Confetti");
        // Starts switched off, so finding it active later proves that a completion turned it on.
        confetti->SetActive(false);
        auto& controller =
            engine::Object::Create("GameController")->AddComponent<GameController>(playDatabase);
        // The confetti, screens and ads are attached before the controller's first frame, which
        // runs just below.
        controller.finishConfetti = confetti;
        controller.screens = std::make_shared<RecordingScreens>(calls);
        controller.ads = std::make_shared<RecordingAds>(calls);
        Frame();  // first frames of the camera and the game controller
        // Drops whatever the first frames recorded, so each test begins with an empty list.
        calls.clear();
    }

    /// A rover on the Rover layer with two colliders of its own body, standing at the origin.
    static game::RoverBehavior* MakeRover() {
        engine::Object* object = engine::Object::Create("Rover");
        object->SetLayer(static_cast<int>(game::PhysicsLayer::Rover));
        auto& body = object->AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        // Without gravity or simulation the body stays where it was put until something changes
        // that.
        body.SetSimulated(false);
        // The boxes reach from -0.55 to -0.05 and from 0.05 to 0.55. They are separate colliders
        // on child objects of one body, which lets a single step report two contacts.
        for (float x : {-0.3f, 0.3f}) {
            engine::Object* piece = engine::Object::Create("Piece", object);
            piece->SetLayer(static_cast<int>(game::PhysicsLayer::Rover));
            piece->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
            piece->AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        }
        return &object->AddComponent<game::RoverBehavior>();
    }

    // Runs whole steps until the given time is covered. The small margin absorbs the rounding of
    // the summed floats: 0.25 gives 5 steps, where a sum just under 0.25 would otherwise add a
    // sixth.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) context.loop.RunFrame(FRAME);
    }
    // Hands over the calls recorded since the last Take() and empties the list, so each
    // expectation covers one stretch of the test.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    // Held here too, because tests compare the address of the loaded level with the records inside
    // it.
    std::shared_ptr<const game::LevelDatabase> playDatabase;
    game::RoverBehavior* rover = nullptr;
    engine::Object* confetti = nullptr;
};

TEST_F(GameControllerTest, CompletingALevelStoresTheNextNumberBeforeTheCompletePageShows) {
    GameController::SetCurrentLevelNumber(3);
    // Level number 3 is index 2. What the loading recorded is thrown away, so that only the
    // completion's own calls are compared.
    game::LevelController::LoadLevel(playDatabase->levels[2]);
    Take();

    GameController::OnLevelCompleted();
    // No frame has run since the completion, so the number must be raised and stored within the
    // call itself. It is kept as 4 although there are only 3 levels; wrapping is left to the
    // loading.
    EXPECT_EQ(GameController::CurrentLevelNumber(), 4);
    EXPECT_EQ(context.preferences.GetInt(game::PrefsSettings::StoreKey(Key::CurrentLevelNumber)), 4)
        << "quitting on the complete page resumes at level 4";
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(confetti->GetTransform().Position(), playDatabase->levels[2].finishPosition);
    EXPECT_EQ(Take(), Calls{"hide part buttons"});

    // One step short of the delay nothing may be recorded; the next step brings the ads and then
    // the page change.
    Seconds(GameController::COMPLETE_PAGE_DELAY - FRAME);
    EXPECT_TRUE(Take().empty());
    Seconds(FRAME);
    EXPECT_EQ(Take(), (Calls{"request interstitial", "show interstitial", "hide game", "show complete"}));
}

TEST_F(GameControllerTest, TheMainMenuShowsOnlyOnceTheCompletePageIsLeftAndHasHidden) {
    GameController::OnLevelCompleted();
    // Long enough for the complete page to be up; its calls are dropped by the Take() that
    // follows.
    Seconds(5.0f);
    Take();

    GameController::OnLevelCompleteClosed();
    EXPECT_EQ(Take(), Calls{"hide complete"});
    Seconds(COMPLETE_HIDE - FRAME);
    EXPECT_TRUE(Take().empty());
    Seconds(FRAME);
    EXPECT_EQ(Take(), Calls{"show menu"});
}

TEST_F(GameControllerTest, LoadingPastTheLastLevelPlaysTheWrappedLevelUnderTheStoredNumber) {
    GameController::SetCurrentLevelNumber(LEVELS + 2);
    GameController::LoadLevel();
    // Number 5 of 3 levels wraps to index (5 - 1) % 3 = 1. Both checks compare addresses, so the
    // loaded level has to be the record in the database and not a copy. The label still shows 5.
    EXPECT_EQ(game::LevelController::GetLevel(), &playDatabase->GetLevel(LEVELS + 2));
    EXPECT_EQ(game::LevelController::GetLevel(), &playDatabase->levels[1]);
    EXPECT_EQ(Take(), (Calls{"hide part buttons", "hide play button", "label 5", "hide part buttons at once",
                             "banner"}));
}

TEST_F(GameControllerTest, EverySetOfTheCoinsRaisesTheEventOnceEvenWhenUnchanged) {
    int raised = 0;
    GameController::OnCoinsChanged->Subscribe([&raised] { ++raised; });
    GameController::SetCoins(40);
    GameController::SetCoins(40);
    // The event reports a set and not a change, so the second 40 counts as well.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(GameController::Coins(), 40);
}

TEST_F(GameControllerTest, EachWayBackToTheMenuResetsAsksForAdsAndMovesTheLevelAsItShould) {
    struct Case {
        const char* name;
        void (*transition)();
        Calls calls;
        int levelNumber;
    };
    const Calls reset{"hide part buttons", "hide play button"};
    const Calls interstitial{"request interstitial", "show interstitial"};
    const Calls toMenu{"hide game", "show menu"};
    auto join = [](std::initializer_list<Calls> parts) {
        Calls all;
        for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Each row lists the calls in order and the number afterwards, starting from 1. Declining asks
    // for no ads, replay runs the ads pair twice, and the skip alone moves the number while
    // recording neither ads nor a reset.
    const Case cases[] = {
        {"declined continue", &GameController::ReturnToMainMenuPlay1, join({reset, toMenu}), 1},
        {"home or restart", &GameController::ReturnToMainMenu, join({interstitial, reset, toMenu}), 1},
        {"replay", &GameController::ReplayCurrentLevel, join({interstitial, interstitial, reset, toMenu}), 1},
        {"paid skip", &GameController::SkipLevel, toMenu, 2},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no row depends on the one before it.
        GameController::SetCurrentLevelNumber(1);
        c.transition();
        EXPECT_EQ(Take(), c.calls) << c.name;
        EXPECT_EQ(GameController::CurrentLevelNumber(), c.levelNumber) << c.name;
    }
}

TEST_F(GameControllerTest, TheLaunchDrivesTheRoverFollowsItAndHandsItsPartsToTheButtons) {
    game::LevelController::LaunchVehicle();
    EXPECT_TRUE(rover->IsRunning());
    EXPECT_EQ(game::CameraController::Target(), &rover->GetTransform());
    EXPECT_EQ(Take(), Calls{"init part buttons 0"});
}

TEST_F(GameControllerTest, SeveralRoverCollidersReachingTheFinishInOneStepCompleteTheLevelOnce) {
    finish->AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    finish->AddComponent<game::FinishBehavior>();
    game::LevelController::LaunchVehicle();
    // Drops the launch's own entry, leaving only what the finish causes.
    Take();

    Seconds(FRAME);
    // Both pieces touch the trigger in this step. A completion for each would raise the number
    // twice and record "hide part buttons" twice.
    EXPECT_EQ(GameController::CurrentLevelNumber(), 2);
    EXPECT_FALSE(rover->IsRunning());
    Seconds(1.0f);
    EXPECT_EQ(Take(), (Calls{"hide part buttons", "request interstitial", "show interstitial", "hide game",
                             "show complete"}));
}

TEST_F(GameControllerTest, AConfettiWithADelayedDisablerIsOffAgainForTheNextCompletion) {
    confetti->AddComponent<game::DelayedObjectDisabler>(1.0f);
    GameController::OnLevelCompleted();
    // After 19 steps, 0.95 s, the confetti is still on. Two more steps reach 1.05 s, one step
    // beyond the delay.
    Seconds(1.0f - FRAME);
    EXPECT_TRUE(confetti->ActiveSelf());
    Seconds(2.0f * FRAME);
    EXPECT_FALSE(confetti->ActiveSelf());
}

}  // namespace
}  // namespace flow_testing
