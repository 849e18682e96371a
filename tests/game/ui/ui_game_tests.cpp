// The in-game page as the scene builds it: the part buttons grouped by kind at the launch, the sliding
// panel, the level caption and coin count, the page protocol, and the screens port over the page
// controller.

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_controller.h"
#include "game/rover/rover_part_behavior.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_layout.h"
#include "game/ui/ui_game_screens.h"
#include "tests/game/core/tween_fixture.h"
#include "tests/game/core/published_settings.h"
#include "tests/game/ui/stand_in_page.h"

namespace game {
namespace {

// More buttons than the two kinds that use one, so the tests also see the spare ones stay off.
constexpr int BUTTONS = 4;

using ui_testing::MenuPage;

class UIGameTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        prefs_testing::PublishGameSettings();
        engine::Object* root = engine::Object::Create("UI");
        // Kept inactive while it is built, so the controller's page list is complete before its
        // first frame.
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        auto& controller = root->AddComponent<UIController>(typeid(MenuPage));
        engine::Object* menuObject = engine::Object::Create("Menu", root);
        menuObject->AddComponent<engine::RectTransform>().StretchToParent();
        menuObject->AddComponent<engine::Canvas>();
        menu = &menuObject->AddComponent<MenuPage>();
        GamePageParts built = BuildGamePage(*root, BuildLevelNumberLabel(*root), BUTTONS, 3);
        game = built.page;
        trayPanel = built.trayPanel;
        controller.pages = {menu, game};
        root->SetActive(true);
        Frame();  // the page controller's first frame: pages initialised, the menu shown

        // All three get a button and the wheel then loses it, leaving spikes and rocket as the
        // kinds with one.
        for (RoverPart* kind : {&spikes, &rocket, &wheel}) kind->hasButton = true;
        wheel.hasButton = false;
        spikes.buttonSprite = "Spikes Icon";
        rocket.hasCooldown = true;
        rocket.cooldownTime = 3.0f;
    }

    // The part is given the address of the fixture's record, not a record of its own, so two parts
    // made from spikes are of the same kind and a button's Data can be compared with &spikes.
    RoverPartBehavior* Part(const RoverPart& kind) {
        auto* part = &engine::Object::Create("Part")->AddComponent<RoverPartBehavior>();
        part->SetData(&kind);
        return part;
    }

    // Reads each button's own switch, not whether it is visible, so the answer holds while the
    // page is hidden.
    std::vector<bool> ButtonsActive() const {
        std::vector<bool> active;
        for (const auto& button : game->partButtons) active.push_back(button->GetObject().ActiveSelf());
        return active;
    }

    MenuPage* menu = nullptr;
    UIGame* game = nullptr;
    engine::RectTransform* trayPanel = nullptr;
    RoverPart spikes, rocket, wheel;
};

TEST_F(UIGameTest, TheLaunchGivesEachKindWithAButtonOneSharedButtonInTheOrderTheKindsFirstCome) {
    ASSERT_EQ(game->partButtons.size(), static_cast<std::size_t>(BUTTONS));
    EXPECT_FALSE(game->playButton->ActiveSelf()) << "hidden from the start";
    // Hidden means lowered by the panel's own height: a panel 300 high would rest at -300.
    const float hiddenY = -game->buttonsParent->sizeDelta.y;
    EXPECT_EQ(game->buttonsParent->anchoredPosition.y, hiddenY);
    game->ShowPlayButton();
    EXPECT_TRUE(game->playButton->ActiveSelf());

    // The wheels, the null entry and the part without a record take no button. The first spikes
    // part takes button 0, the rocket button 1, and the second spikes part joins button 0.
    std::vector<RoverPartBehavior*> mounted{Part(wheel), Part(spikes), Part(rocket), Part(spikes), nullptr};
    mounted.push_back(Part(wheel));
    mounted.push_back(&engine::Object::Create("Recordless")->AddComponent<RoverPartBehavior>());
    game->InitPartButtons(mounted);

    EXPECT_EQ(ButtonsActive(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(game->partButtons[0]->Data(), &spikes);
    EXPECT_EQ(game->partButtons[0]->partCount, 2) << "the two spiked wheels share their button";
    // Parts keep their mounting order within a button, so the second one is the later spikes part.
    EXPECT_EQ(game->partButtons[0]->Parts()[1].Get(), mounted[3]);
    EXPECT_EQ(game->partButtons[1]->Data(), &rocket);
    EXPECT_NE(game->partButtons[0]->iconImage->icon, nullptr) << "the builder names the part icons";
    EXPECT_FALSE(game->playButton->ActiveSelf());
    EXPECT_TRUE(game->replayButton->ActiveSelf());

    Frames(2);  // the 0.5 s slide in
    EXPECT_EQ(game->buttonsParent->anchoredPosition.y, game->shownPanelY);
    game->HidePartButtons();
    EXPECT_FALSE(game->replayButton->ActiveSelf());
    Frames(2);
    EXPECT_EQ(game->buttonsParent->anchoredPosition.y, hiddenY);
}

TEST_F(UIGameTest, ARoverWithoutButtonedPartsStillGetsThePanelAndTheReplayButton) {
    game->InitPartButtons({Part(spikes)});
    // The launch before switched a button on for the spikes; this one must switch it off again,
    // with no hide in between.
    game->InitPartButtons({Part(wheel)});
    EXPECT_EQ(ButtonsActive(), (std::vector<bool>(BUTTONS, false)));
    EXPECT_TRUE(game->replayButton->ActiveSelf());
    // No frame runs between this hide and the next launch, so the two meet with their movements
    // unsettled.
    game->HidePartButtonsImmediately();
    game->InitPartButtons({});  // a launch right after a load: the slide in is not undone by the slide out
    Frames(2);
    EXPECT_EQ(game->buttonsParent->anchoredPosition.y, game->shownPanelY);
}

TEST_F(UIGameTest, TheCaptionAndTheCoinCountFollowTheGameWhileThePageIsHidden) {
    EXPECT_FALSE(game->IsPageDisplayed());
    game->UpdateLevelText(12);
    EXPECT_EQ(game->levelText->text, "LEVEL 12");
    // The page is not told directly: the count reaches its label from GameController, which a page
    // refreshing only when shown would miss.
    GameController::SetCoins(250);
    EXPECT_EQ(game->coinsAmountText->text, "250");
}

TEST_F(UIGameTest, AShowRightAfterAHideDoesNothingAndThePageEndsHidden) {
    UIController::ShowPage(typeid(UIGame));
    Frames(3);
    UIController::HidePage(typeid(UIGame));
    // The hide is still waiting out its delay, so the page counts as displayed and this show is
    // dropped; it does not cancel the hide.
    UIController::ShowPage(typeid(UIGame));
    EXPECT_TRUE(game->IsPageDisplayed());
    // The cast rounds down and the added frame makes up for it: a quotient of 2.2 gives 2 + 1 = 3
    // frames, past the delay.
    Frames(static_cast<int>(game->HiddenPageDelay / FRAME) + 1);
    EXPECT_FALSE(game->IsPageDisplayed());
    EXPECT_FALSE(game->Canvas()->Enabled());
}

TEST_F(UIGameTest, TheScreensPortChangesPagesThroughThePageController) {
    UIGameScreens screens({typeid(MenuPage), 0.55f, typeid(MenuPage), 0.25f});
    screens.HideMainMenu(true);
    screens.ShowGame(true);
    // No frame has run since the two calls, so both changes must have taken effect at once.
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_TRUE(game->IsPageDisplayed());
    screens.UpdateLevelText(7);
    EXPECT_EQ(game->levelText->text, "LEVEL 7");
    // The port gives back the times it was built with; they are not read from the pages.
    EXPECT_EQ(screens.MainMenuHiddenPageDelay(), 0.55f);
    EXPECT_EQ(screens.CompleteHideDuration(), 0.25f);
}

}  // namespace
}  // namespace game
