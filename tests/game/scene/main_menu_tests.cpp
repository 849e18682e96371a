// The main menu as the game opens on it, over level 1: the level loaded behind it after each presentation,
// the play button's pop and its one pulse, and the ways out (play, store) with their timings.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/button.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/scale_cases.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/scene/headless_game.h"
#include "game/scene/simulation.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_level_number_text.h"
#include "game/ui/ui_main_menu.h"

namespace {

using game::HeadlessGame;
using game::UIController;
using game::UIMainMenu;

// Holds a headless game open on level 1 with the menu on top. No frame passes unless a test asks
// for it, so a check straight after a call sees only what that call changed at once, and later
// checks see tweens at a known frame.
class MainMenuTest : public ::testing::Test {
protected:
    /// The tray's parts dropped onto these points of level 1's body.
    void Drop(const std::vector<game::Placement>& placements) {
        game::Solution solution;
        solution.placements = placements;
        const std::vector<std::string> problems = game::DropParts(solution, game);
        // A failed assertion leaves only this helper, so the calling test carries on with whatever
        // was dropped.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    MainMenuTest() : game(std::filesystem::path(CR_SOURCE_DIR) / "content", 1, 0) {}

    // The content problems come first, since the page lookup means little if the content failed to
    // load. A fatal failure here keeps the test body from running, so tests can use `menu` without
    // a null check.
    void SetUp() override {
        ASSERT_TRUE(game.Problems().empty()) << game.Problems().front();
        menu = UIController::GetPage<UIMainMenu>();
        ASSERT_NE(menu, nullptr);
    }

    /// Frames up to `seconds` after the present moment (headless frames are 1/60 s).
    void Seconds(float seconds) { game.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    float PlayScale() const { return menu->playButtonRect->GetTransform().LocalScale().x; }
    // Counts the ping-pong scale tweens still working on the play button. The cast gives null for
    // other kinds of tween, and the target is compared by address so that pulses on other objects
    // don't count. A tween already marked for killing is left out even if it is still in the list.
    int Pulses() const {
        int pulses = 0;
        for (const auto& tween : game::Tween::UpdateTweens()) {
            const auto* pulse = dynamic_cast<const game::TweenCasePingPongScale*>(tween.get());
            if (pulse && pulse->isActive && !pulse->isKilling &&
                pulse->tweenObject == &menu->playButtonRect->GetTransform()) {
                ++pulses;
            }
        }
        return pulses;
    }
    /// The menu hidden at once and shown again, as on a return from a level.
    void PresentAgain() {
        UIController::HidePage(typeid(UIMainMenu), true);
        UIController::ShowPage(typeid(UIMainMenu));
    }

    // Declared before `menu`, which is a plain pointer to a page found through UIController once
    // the game is built.
    HeadlessGame game;
    UIMainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, EachPresentationReloadsTheLevelBehindTheMenuATwentiethOfASecondLater) {
    EXPECT_TRUE(menu->IsPageDisplayed()) << "the default page";
    EXPECT_EQ(*UIController::currentPage.Get(), std::type_index(typeid(UIMainMenu)));
    game::RoverBehavior& rover = *game::LevelController::Rover();
    game::Solution wheel;
    wheel.placements = {{"wheel", 0}};
    ASSERT_TRUE(game::DropParts(wheel, game).empty());
    ASSERT_EQ(rover.parts.size(), 1u);

    // The reload is due 0.05 s after showing, which is 3 frames at 1/60 s. The checks stand at
    // frames 2 and 4, one on either side.
    PresentAgain();
    game.Frames(2);
    EXPECT_EQ(rover.parts.size(), 1u) << "not yet";
    game.Frames(2);
    EXPECT_TRUE(rover.parts.empty()) << "reloaded: the wheel is back in the tray";
}

TEST_F(MainMenuTest, ThePlayButtonPopsPastItsSizeSettlesAndThenPulsesOnceHoweverOftenItIsPresented) {
    PresentAgain();
    // No frame has run yet, so showing the page must itself set the scale to zero.
    EXPECT_EQ(PlayScale(), 0.0f);
    // 0.35 s is 21 frames, the top of the overshoot. Another 12 frames bring it back to full size
    // at 0.55 s, and the pulse starts just after that.
    Seconds(0.35f);
    EXPECT_NEAR(PlayScale(), 1.2f, 0.01f);
    EXPECT_EQ(Pulses(), 0);
    Seconds(0.2f);
    EXPECT_NEAR(PlayScale(), 1.0f, 0.01f);
    game.Frames(1);
    EXPECT_EQ(Pulses(), 1);
    Seconds(0.88f);
    EXPECT_NEAR(PlayScale(), 1.05f, 0.01f) << "the top of the pulse";

    PresentAgain();  // while the first pulse runs
    PresentAgain();  // and again while the new pop runs
    // 120 frames are far more than a pop needs, so a pulse left over from either earlier
    // presentation would show here as a count of 2.
    Seconds(2.0f);
    EXPECT_EQ(Pulses(), 1);
}

TEST_F(MainMenuTest, PlayWithAFreePointPulsesItAndNudgesTheTrayInsteadOfLaunching) {
    // Lets the opening pop and the delayed level reload pass first, because a reload sends dropped
    // parts back to the tray.
    Seconds(1.0f);
    Drop({{"wheel", 0}});
    game::SlotsController& tray = *game::LevelController::GetSlotsController();
    const game::SnapPoint& frontPoint = *game::LevelController::Rover()->Body()->SnapPoints()[1];
    const engine::Transform& panel = tray.slotsParent->GetTransform();
    menu->TapToPlayButton();
    Seconds(0.1f);
    EXPECT_FALSE(game::LevelController::Rover()->IsRunning());
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_GT(frontPoint.sprite->Size().x, 1.2f * game::SnapPoint::RED_SIZE.x) << "the free point pulses";
    EXPECT_GT(panel.LocalScale().x, 1.02f) << "the tray nudges";
    // 0.6 s after the tap everything must be at rest again. The comparisons are exact, so a pulse
    // that ended slightly off its starting size would fail.
    Seconds(0.5f);
    EXPECT_EQ(frontPoint.sprite->Size(), game::SnapPoint::RED_SIZE);
    EXPECT_EQ(frontPoint.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(panel.LocalScale().x, 1.0f);

    Drop({{"wheel", 1}});
    menu->TapToPlayButton();
    EXPECT_TRUE(game::LevelController::Rover()->IsRunning()) << "nothing missing now";
}

TEST_F(MainMenuTest, PlayLaunchesAtOnceAndBringsTheInGamePageOnceTheMenuHasHidden) {
    Seconds(1.0f);
    Drop({{"wheel", 0}, {"wheel", 1}});
    menu->TapToPlayButton();
    EXPECT_TRUE(game::LevelController::Rover()->IsRunning());
    EXPECT_FALSE(menu->IsPageDisplayed()) << "at once, unlike the other pages";
    // The two checks bracket the menu's hide: at 0.5 s its canvas is still enabled, and at 0.6 s
    // it is off and the next page is up. IsPageDisplayed turns false at the tap, so it can't tell
    // when the animation ends.
    Seconds(0.5f);
    EXPECT_FALSE(UIController::GamePage()->IsPageDisplayed());
    EXPECT_TRUE(menu->Canvas()->Enabled()) << "still animating out";
    Seconds(0.1f);
    EXPECT_TRUE(UIController::GamePage()->IsPageDisplayed());
    EXPECT_FALSE(menu->Canvas()->Enabled());
    EXPECT_TRUE(game::UILevelNumberText::IsDisplayed.Get()) << "the label stays for the in-game page";
}

TEST_F(MainMenuTest, TheStoreButtonSlidesOutLateAndTheStoreOpensOnceTheMenuHasHiddenWithPlayLockedMeanwhile) {
    menu->storePageType = typeid(game::UIGame);  // any other page stands for the store here
    Seconds(1.0f);
    // The resting position, read before the tap, so the exact comparison 0.05 s later proves the
    // slide hasn't started.
    const float shownX = menu->storeButtonRect.rect->anchoredPosition.x;
    menu->StoreButton();
    Seconds(0.05f);
    EXPECT_EQ(menu->storeButtonRect.rect->anchoredPosition.x, shownX) << "the slide waits 0.1 s";
    Seconds(0.15f);
    EXPECT_NE(menu->storeButtonRect.rect->anchoredPosition.x, shownX) << "sliding";
    EXPECT_FALSE(menu->playButton->Interactable());
    Seconds(0.3f);
    EXPECT_FALSE(UIController::GamePage()->IsPageDisplayed());
    EXPECT_LT(game::UILevelNumberText::UIScalableObject().Rect()->GetTransform().LocalScale().x, 0.5f)
        << "the label pops out";
    Seconds(0.1f);
    EXPECT_TRUE(UIController::GamePage()->IsPageDisplayed());
    // Play must be unlocked again by the time the menu is hidden, or a player coming back would
    // find it dead.
    EXPECT_TRUE(menu->playButton->Interactable());
    // 1.1 s after the tap, well after the page change, the button must have reached its off-screen
    // offset exactly.
    Seconds(0.5f);
    EXPECT_EQ(menu->storeButtonRect.rect->anchoredPosition.x, menu->STORE_AD_RIGHT_OFFSET_X);
}

}  // namespace
