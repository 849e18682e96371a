// A failed run seen and tried again as a player does: the crash breaks the rover apart in sight for a
// second before the failure page, the page's retry brings the rover back as it was launched under the
// in-game page, one tap launches it, and the badge's cross leaves for the menu, where the same rover waits
// too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/snap_point.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "game/view/camera_controller.h"
#include "tests/game/scene/game_player.h"

namespace {

using whole_game::Player;

// Level 3 with the rocket mounted but never fired falls short of the far track.
constexpr int LEVEL = 3;
constexpr const char* NO_ROCKET = "level-03-no-rocket.json";
constexpr const char* MENU_PLAY = "UI/UIMainMenu/Play";
constexpr const char* LAUNCH = "UI/UIGame/Play";
constexpr const char* RETRY = "UI/UIGameOver/Retry";
constexpr const char* CROSS = "UI/UIGameOver/Title/Badge/Cross";

/// Which part is on which snap point, as (snap id, part name), sorted.
std::vector<std::pair<int, std::string>> Mounted() {
    std::vector<std::pair<int, std::string>> mounted;
    for (const game::RoverPartBehavior* part : game::LevelController::Rover()->parts) {
        if (part->SnapPoint()) mounted.emplace_back(part->SnapPoint()->Id(), part->Data()->name);
    }
    std::sort(mounted.begin(), mounted.end());
    return mounted;
}

void CrashLaunched(Player& player) {
    ASSERT_TRUE(game::LevelController::Rover()->IsRunning());
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGameOver>, 30.0f)) << "the unfired rocket falls short";
}

TEST(WholeGameRetry, ACrashBreaksTheRoverApartInSightForASecondBeforeTheFailurePage) {
    Player player(LEVEL);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Assemble(NO_ROCKET).empty());
    std::vector<game::RoverPartBehavior*> parts = game::LevelController::Rover()->parts;
    parts.push_back(game::LevelController::Rover()->Body());
    ASSERT_TRUE(player.Tap(MENU_PLAY));
    ASSERT_TRUE(player.WaitFor([] { return game::LevelController::Rover()->IsCrashed(); }, 30.0f));
    const engine::Vec3 wreck = game::LevelController::Rover()->GetTransform().Position();
    int frames = 0;
    while (!Player::Displayed<game::UIGameOver>() && frames < 180) {
        player.Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 58) << "the page waits about a second";
    EXPECT_LE(frames, 62);
    // Every piece is still in the picture when the page comes: on the floor's boards, not through them.
    const engine::Camera& camera = *game::CameraController::MainCamera();
    float spread = 0.0f;
    for (const game::RoverPartBehavior* part : parts) {
        const engine::Vec3 at = part->Rigidbody()->GetTransform().Position();
        const engine::Vec3 seen = camera.WorldToViewportPoint(at);
        EXPECT_TRUE(seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f)
            << part->GetObject().Name() << " out of sight at " << seen.x << ", " << seen.y;
        spread = std::max(spread, glm::length(at - wreck));
    }
    EXPECT_GT(spread, 0.5f) << "the pieces flew apart";
}

TEST(WholeGameRetry, RetryAndTheCrossBringBackTheRoverAsItWasLaunchedForOneTapToLaunch) {
    Player player(LEVEL);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    const std::vector<std::string> problems = player.Assemble(NO_ROCKET);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const auto launched = Mounted();
    ASSERT_GE(launched.size(), 2u) << "the level's own parts and the two dragged on";
    ASSERT_TRUE(player.Tap(MENU_PLAY));
    CrashLaunched(player);

    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(RETRY); }, 3.0f)) << "retry comes in with the skip";
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGame>, 1.0f));
    player.Seconds(0.7f);  // the game-over page animates out; a tap that quick finds the in-game page kept
    ASSERT_TRUE(Player::Displayed<game::UIGame>());
    EXPECT_FALSE(Player::Displayed<game::UIGameOver>());
    EXPECT_FALSE(Player::Displayed<game::UIMainMenu>()) << "straight back into the level";
    EXPECT_EQ(Player::Level(), LEVEL);
    EXPECT_FALSE(game::LevelController::Rover()->IsRunning());
    EXPECT_EQ(Mounted(), launched);
    ASSERT_TRUE(player.Tap(LAUNCH)) << "the launch button waits for the assembled rover";
    CrashLaunched(player);
    EXPECT_EQ(Mounted(), launched);

    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(CROSS); }, 3.0f));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 1.0f)) << "the cross closes the page";
    player.Seconds(0.7f);  // the menu lays the level out behind it
    EXPECT_FALSE(Player::Displayed<game::UIGameOver>());
    EXPECT_EQ(Player::Level(), LEVEL);
    EXPECT_EQ(Mounted(), launched);
    ASSERT_TRUE(player.Tap(MENU_PLAY));
    EXPECT_TRUE(game::LevelController::Rover()->IsRunning());
    EXPECT_EQ(Mounted(), launched);
}

}  // namespace
