// A screen left at the worst moment, as a hurried player leaves it: home just after the finish or a coin,
// the store tapped as the menu hides, PLAY before the menu's level has loaded, the store closed mid-roulette.
// Whatever the old screen or run still had pending must not land on the one the player went to.
#include <gtest/gtest.h>

#include "engine/input/input_event.h"

#include "engine/ui/text.h"
#include "game/core/pool/pool.h"
#include "game/flow/level_controller.h"
#include "game/flow/pools_handler.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_level_number_text.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using whole_game::Player;

constexpr const char* PLAY = "UI/UIMainMenu/Play";
constexpr const char* STORE = "UI/UIMainMenu/Store";
constexpr const char* HOME = "UI/UIGame/Home";
constexpr const char* RESTART = "UI/UIGame/Replay";

game::RoverBehavior& Rover() {
    return *game::LevelController::Rover();
}

int CoinsLaidOut() {
    int shown = 0;
    for (const auto& coin : game::LevelController::GetPoolsHandler()->coinPool->PooledObjects())
        shown += coin && coin->ActiveSelf();
    return shown;
}

/// Level 1 assembled from its solution and launched from the menu.
void Launch(Player& player) {
    player.Seconds(0.5f);  // the tray objects settle in their slots
    const std::vector<std::string> problems = player.AssembleLevelOne();
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(player.Tap(PLAY));
    ASSERT_TRUE(Rover().IsRunning());
}

/// Back on the menu with the level laid out behind it again.
void BackOnTheMenu(Player& player) {
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(1.0f);
    EXPECT_FALSE(Player::Displayed<game::UIGame>());
    EXPECT_FALSE(Player::Displayed<game::UIComplete>());
    EXPECT_FALSE(Rover().IsRunning());
}

TEST(WholeGameRaces, HomeJustAfterTheFinishEndsTheRunWithoutItsCompletePageOrReward) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Launch(player);
    ASSERT_TRUE(player.WaitFor([] { return Rover().IsFinished(); }, 60.0f)) << "the run reaches the finish";
    const int coins = Player::Coins();
    ASSERT_TRUE(player.Tap(HOME));  // the restart button goes with the part buttons at the finish
    BackOnTheMenu(player);
    EXPECT_EQ(Player::Coins(), coins) << "no reward for a page never shown";
    EXPECT_FALSE(Player::Showing("interstitial")) << "too soon after the start for one";
    EXPECT_NEAR(Rover().GetTransform().Position().x, 0.0f, 1e-3f) << "the finish glide ended with the run";
    EXPECT_NEAR(Rover().GetTransform().Position().y, 0.0f, 1e-3f);
}

class LeavingARun : public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingARun, JustAfterACoinLaysOutEveryCoinAgainAndTheLevelLabelComesBack) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    const int laidOut = CoinsLaidOut();
    ASSERT_GT(laidOut, 0);
    Launch(player);
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGame>, 1.0f));
    const int coins = Player::Coins();
    ASSERT_TRUE(player.WaitFor([&] { return Player::Coins() > coins; }, 30.0f)) << "a coin on the way";
    ASSERT_TRUE(player.Tap(GetParam()));  // while the coin still pops
    BackOnTheMenu(player);
    EXPECT_EQ(CoinsLaidOut(), laidOut);
    EXPECT_TRUE(game::UILevelNumberText::IsDisplayed.Get());
    const engine::Text& label = *game::UILevelNumberText::levelNumberText->Get();
    EXPECT_TRUE(label.Enabled()) << "the menu shows its level label";
    EXPECT_EQ(label.GetTransform().LocalScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(HomeAndRestart, LeavingARun, ::testing::Values(HOME, RESTART));

TEST(WholeGameRaces, TheStoreTappedAsPlayHidesTheMenuDoesNotOpenOverTheRun) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Launch(player);
    ASSERT_TRUE(player.Tap(STORE));
    player.Seconds(1.5f);
    EXPECT_FALSE(Player::Displayed<game::UIStore>());
    EXPECT_TRUE(Player::Displayed<game::UIGame>());
    EXPECT_FALSE(Player::Displayed<game::UIMainMenu>());
    EXPECT_TRUE(Rover().IsRunning());
}

TEST(WholeGameRaces, PlayBeforeTheMenusLevelHasLoadedIsNotUndoneByThatLoad) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Launch(player);
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Tap(HOME));
    ASSERT_TRUE(Player::Displayed<game::UIMainMenu>());
    // The menu has just come back (its play button still pops in); Space is the quickest finger.
    player.game.Context().input.Feed(engine::KeyEvent{engine::Key::Space, true, false});
    player.Frames(1);
    player.game.Context().input.Feed(engine::KeyEvent{engine::Key::Space, false, false});
    player.Seconds(1.5f);
    EXPECT_EQ(Player::Displayed<game::UIGame>(), Rover().IsRunning())
        << "the in-game page stands over a running rover, the menu over the build phase";
    EXPECT_NE(Player::Displayed<game::UIGame>(), Player::Displayed<game::UIMainMenu>());
    EXPECT_EQ(game::LevelController::GetLevel(), &game::GameController::GetLevelDatabase()->GetLevel(1));
}

TEST(WholeGameRaces, ATrayObjectHeldWhileAnotherFingerOpensAndClosesTheStoreIsLetGoWhenTheLevelReloads) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(0.5f);
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    const auto finger = [&](engine::PointerPhase phase, engine::Vec2 at) {
        player.game.Context().input.Feed(engine::PointerEvent{1, phase, at});
        player.Frames(1);
    };
    const engine::Vec2 held = Player::OnScreen(tray.partVisuals.at(0)->GetTransform());
    finger(engine::PointerPhase::Down, held);
    finger(engine::PointerPhase::Move, held + engine::Vec2(0.0f, 120.0f));
    ASSERT_TRUE(player.Tap(STORE));  // the mouse, meanwhile
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);
    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(0.2f);  // the level is laid out again; its tray refills 0.55 s after
    finger(engine::PointerPhase::Up, held + engine::Vec2(0.0f, 120.0f));
    player.Seconds(1.0f);
    EXPECT_TRUE(game::LevelController::Rover()->parts.empty());
    Launch(player);  // the build phase goes on as if nothing had been held
}

TEST(WholeGameRaces, TheStoreClosedAndOpenedAgainDuringTheRouletteBuysNothingAndKeepsItsButtonsAlive) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    game::GameController::SetCoins(1000);
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Tap(STORE));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);
    const game::UIStore& store = *game::UIController::GetPage<game::UIStore>();
    const std::int32_t skin = game::StoreController::SelectedEnvironmentSkinId();
    ASSERT_TRUE(player.Tap("UI/UIStore/Panel/UnlockRandom"));
    player.Seconds(0.5f);
    ASSERT_TRUE(store.IsAnimationRunning());
    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(5.0f);  // longer than the roulette
    EXPECT_EQ(Player::Coins(), 1000) << "the roulette ended with the page";
    EXPECT_EQ(game::StoreController::SelectedEnvironmentSkinId(), skin);

    ASSERT_TRUE(player.Tap(STORE));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);
    EXPECT_FALSE(store.IsAnimationRunning());
    EXPECT_TRUE(store.getCoinsButton->Interactable()) << "coins for an advert";
    EXPECT_TRUE(store.unlockRandomButton->Interactable());
}

}  // namespace
