// Keys pressed while something covers the pages (the first launch's privacy question, an advert) or on a
// page that cannot do what the key stands for: they go to what the player sees, or to nothing.
#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using engine::Key;
using whole_game::Player;

// Feeds the key's down and up as two events with a frame run after each, so the game handles the
// press before the release arrives. Only those two frames pass here; a caller expecting a page to
// move must wait longer itself.
void Press(Player& player, Key key) {
    player.game.Context().input.Feed(engine::KeyEvent{key, true, false});
    player.Frames(1);
    player.game.Context().input.Feed(engine::KeyEvent{key, false, false});
    player.Frames(1);
}

bool Running() {
    return game::LevelController::Rover()->IsRunning();
}

// The half second lets the tray settle before parts are dragged. The ASSERT returns from this
// helper only, so after a failure the calling test still runs on.
void AssembleLevelOne(Player& player) {
    player.Seconds(0.5f);
    const std::vector<std::string> problems = player.AssembleLevelOne();
    ASSERT_TRUE(problems.empty()) << problems.front();
}

TEST(WholeGameKeys, SpaceAndEscapeUnderThePrivacyQuestionDoNothing) {
    Player player(1, game::HeadlessGame::Launch::First);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(0.5f);
    ASSERT_TRUE(Player::Showing("consentPanel"));
    // Each key gets its own full press and release, and the checks come after all four. The second
    // that follows gives a delayed page change or a started run time to show.
    for (const Key key : {Key::Space, Key::Enter, Key::Escape, Key::F}) Press(player, key);
    player.Seconds(1.0f);
    EXPECT_FALSE(Running()) << "the menu's play is under the question";
    EXPECT_TRUE(Player::Displayed<game::UIMainMenu>());
    EXPECT_FALSE(Player::Displayed<game::UIStore>());
    EXPECT_TRUE(Player::Showing("consentPanel")) << "only an answer closes it";
}

TEST(WholeGameKeys, UnderTheMultiplyAdvertSpaceDoesNothingAndEscapeRefusesTheAdvertOnce) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    AssembleLevelOne(player);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f));
    const game::UIComplete& complete = *game::UIController::GetPage<game::UIComplete>();
    // The button fades in, so the page being displayed is not enough: the tap waits for its group
    // to be fully opaque.
    ASSERT_TRUE(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 5.0f));
    player.Seconds(2.0f);  // the reward is paid and "No thanks" has come
    // Read only after the run's own reward has been paid, so that the equality at the end measures
    // the advert alone.
    const int coins = Player::Coins();
    ASSERT_TRUE(player.Tap("UI/UIComplete/Multiply"));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));

    Press(player, Key::Space);
    player.Seconds(0.5f);
    EXPECT_TRUE(Player::Showing("rewardedVideo"));
    EXPECT_TRUE(Player::Displayed<game::UIComplete>()) << "the hidden \"No thanks\" was not pressed";
    Press(player, Key::Escape);
    EXPECT_FALSE(Player::Showing("rewardedVideo")) << "Escape closes the advert: the offer is refused";
    // Nothing more is tapped: refusing the offer is itself what leads from the complete page back
    // to the menu, with level 2 next because the run was won.
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(1.0f);
    EXPECT_FALSE(Player::Displayed<game::UIComplete>());
    EXPECT_EQ(Player::Coins(), coins) << "a refused advert pays nothing";
    EXPECT_EQ(Player::Level(), 2);
    // Compares addresses, so the level laid out must be the database's own entry for level 2.
    EXPECT_EQ(game::LevelController::GetLevel(), &game::GameController::GetLevelDatabase()->GetLevel(2));
}

TEST(WholeGameKeys, FOpensTheStoreOnlyFromTheMenuAndAsItsStoreButtonDoes) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    AssembleLevelOne(player);
    Press(player, Key::F);
    player.Seconds(1.5f);
    EXPECT_TRUE(Player::Displayed<game::UIStore>());
    EXPECT_FALSE(Player::Displayed<game::UIMainMenu>()) << "the menu made way for it";
    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(1.0f);

    // The trip to the store laid the level out afresh, so the rover has to be assembled a second
    // time before it can run.
    AssembleLevelOne(player);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGame>, 1.0f));
    Press(player, Key::F);
    player.Seconds(1.0f);
    EXPECT_FALSE(Player::Displayed<game::UIStore>()) << "the run has no way to the store";
    EXPECT_TRUE(Player::Displayed<game::UIGame>());
    // A short run may be over by now, so its complete page is accepted in place of a moving rover.
    EXPECT_TRUE(Running() || Player::Displayed<game::UIComplete>());
}

}  // namespace
