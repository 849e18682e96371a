// The ghost of the best run as a player meets it: a run is recorded from its launch to its crash, the retry
// plays it beside the rover in step with the run's clock, the setting switched off shows none, and a run
// left before its end (home, restart) is not kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/ghost_behavior.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "tests/game/scene/game_player.h"

namespace {

using whole_game::Player;

// Level 3 with the rocket mounted but never fired falls short of the far track.
constexpr int LEVEL = 3;
constexpr const char* NO_ROCKET = "level-03-no-rocket.json";
constexpr const char* MENU_PLAY = "UI/UIMainMenu/Play";
constexpr const char* LAUNCH = "UI/UIGame/Play";
constexpr const char* RETRY = "UI/UIGameOver/Retry";
constexpr const char* HOME = "UI/UIGame/Home";
constexpr const char* RESTART = "UI/UIGame/Replay";

game::GhostBehavior& Ghost(Player& player) {
    return *player.Find("Ghost")->GetComponent<game::GhostBehavior>();
}

game::RoverBehavior& Rover() {
    return *game::LevelController::Rover();
}

/// Assembles level 3 without firing the rocket, launches it from the menu and waits for its crash.
void CrashOnce(Player& player) {
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Assemble(NO_ROCKET).empty());
    ASSERT_TRUE(player.Tap(MENU_PLAY));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGameOver>, 30.0f)) << "the unfired rocket falls short";
}

void Retry(Player& player) {
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(RETRY); }, 3.0f));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGame>, 1.0f));
    player.Seconds(0.7f);
}

TEST(WholeGameGhost, ARunIsRecordedFromItsLaunchAndItsRetryPlaysItBesideTheRoverInStep) {
    Player player(LEVEL);
    // Where the rover is at the end of each frame of the run, by the run's clock then.
    std::vector<std::pair<float, engine::Vec3>> seen;
    player.beforeEachFrame = [&seen] {
        const game::GhostBehavior* watching = game::GhostBehavior::Instance();
        const game::RoverBehavior* rover = game::LevelController::Rover();
        if (watching && rover && rover->IsRunning() && !rover->IsCrashed())
            seen.emplace_back(watching->RunTime(), rover->GetTransform().Position());
    };
    ASSERT_NO_FATAL_FAILURE(CrashOnce(player));
    player.beforeEachFrame = nullptr;
    const game::GhostBehavior& ghost = Ghost(player);
    const game::Level& level = *game::LevelController::GetLevel();
    player.Frames(3);  // the next physics step sees the crash
    const game::GhostRun* best = Ghost(player).store.Best(level);
    ASSERT_NE(best, nullptr) << "the crash keeps the level's first run";
    EXPECT_FALSE(best->finished);
    ASSERT_EQ(best->pieces.size(), 1 + Rover().parts.size()) << "the body and each mounted part";
    EXPECT_EQ(best->pieces[0].part, "body");
    // A sample every tenth of a second of the run's clock, from the launch to the crash.
    EXPECT_EQ(best->SampleCount(), static_cast<std::size_t>(std::floor(best->time / game::GhostRun::SAMPLE_INTERVAL + 1e-3f)) + 1);
    EXPECT_GT(best->time, 1.0f);
    EXPECT_LT(glm::distance(best->PoseAt(0, 0.0f).position, engine::Vec3(0.0f)), 0.05f) << "launched at the origin";
    EXPECT_GT(best->distance, 5.0f);
    EXPECT_NEAR(best->distance, best->PoseAt(0, best->time).position.x, 1.0f);
    EXPECT_FALSE(ghost.Playing()) << "a first run has no ghost";
    // A sample holds the pose the rover had as the step of its time began: the end of the step before.
    const float step = player.game.Context().time.FixedDeltaTime();
    int compared = 0;
    for (const auto& [at, position] : seen) {
        const float sample = (at + step) / game::GhostRun::SAMPLE_INTERVAL;
        const auto index = static_cast<std::size_t>(std::lround(sample));
        if (std::abs(sample - static_cast<float>(index)) > 1e-2f || index >= best->SampleCount()) continue;
        EXPECT_LT(glm::distance(best->poses[index * best->pieces.size()].position, position), 1e-3f)
            << "sample " << index;
        ++compared;
    }
    EXPECT_GT(compared, 10);

    ASSERT_NO_FATAL_FAILURE(Retry(player));
    EXPECT_FALSE(ghost.Playing()) << "no ghost before the launch";
    ASSERT_TRUE(player.Tap(LAUNCH));
    ASSERT_TRUE(player.WaitFor([&] { return ghost.Playing(); }, 0.1f)) << "the ghost starts with the run";
    // Each ghost piece stands where the recording had it at the run's time, a little behind the track.
    int checked = 0;
    while (!Rover().IsCrashed() && checked < 600) {
        player.Frames(1);
        ++checked;
        if (!ghost.Playing()) break;
        const float at = ghost.RunTime();
        for (std::size_t i = 0; i < best->pieces.size(); ++i) {
            const engine::Object* piece = ghost.GhostPiece(i);
            ASSERT_NE(piece, nullptr) << i;
            const game::GhostPose recorded = best->PoseAt(i, at);
            EXPECT_LT(glm::distance(piece->GetTransform().Position(),
                                    recorded.position + engine::Vec3(0, 0, game::GhostBehavior::DEPTH_BEHIND)),
                      1e-3f)
                << "piece " << i << " at " << at << " s";
        }
        // A retried run parts from its ghost after a couple of seconds (the physics does not replay a run
        // to the step), but it leaves side by side with it.
        if (at > 1.0f) continue;
        const engine::Vec3 body = ghost.GhostPiece(0)->GetTransform().Position();
        EXPECT_LT(glm::distance(engine::Vec2(body), engine::Vec2(Rover().GetTransform().Position())), 0.2f)
            << "the ghost leaves beside the rover, at " << at << " s";
    }
    EXPECT_GT(checked, 60);
    ASSERT_TRUE(player.WaitFor([&] { return !ghost.Playing(); }, 2.0f)) << "the ghost fades out after the crash";
}

TEST(WholeGameGhost, WithTheSettingOffARetryShowsNoGhost) {
    Player player(LEVEL);
    ASSERT_NO_FATAL_FAILURE(CrashOnce(player));
    game::GhostStore::SetShown(false);
    ASSERT_NO_FATAL_FAILURE(Retry(player));
    ASSERT_TRUE(player.Tap(LAUNCH));
    player.Seconds(1.0f);
    EXPECT_TRUE(Rover().IsRunning());
    EXPECT_FALSE(Ghost(player).Playing());
    const engine::Object* pieces = player.Find("Ghost/Ghost Pieces");
    ASSERT_NE(pieces, nullptr);
    for (const engine::Transform* piece : pieces->GetTransform().Children()) {
        EXPECT_FALSE(piece->GetObject().ActiveSelf()) << piece->GetObject().Name();
    }
}

TEST(WholeGameGhost, ARunLeftByHomeOrRestartIsNotKeptAndTheNextWholeRunIs) {
    for (const char* leave : {HOME, RESTART}) {
        Player player(LEVEL);
        ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
        player.Seconds(1.0f);
        ASSERT_TRUE(player.Assemble(NO_ROCKET).empty());
        ASSERT_TRUE(player.Tap(MENU_PLAY));
        player.Seconds(1.5f);
        ASSERT_TRUE(Rover().IsRunning());
        ASSERT_TRUE(player.Tap(leave)) << leave;
        player.Seconds(1.0f);
        const game::Level& level = *game::LevelController::GetLevel();
        EXPECT_EQ(Ghost(player).store.Best(level), nullptr) << leave << ": the run left mid-way is not kept";
        EXPECT_FALSE(Ghost(player).Playing()) << leave;

        // The same rover launched again and crashed is kept whole, from its own launch.
        ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f)) << leave;
        player.Seconds(1.0f);
        ASSERT_TRUE(player.Assemble(NO_ROCKET).empty()) << leave;
        ASSERT_TRUE(player.Tap(MENU_PLAY)) << leave;
        ASSERT_TRUE(Rover().IsRunning()) << leave;
        ASSERT_TRUE(player.WaitFor([] { return Rover().IsCrashed(); }, 30.0f)) << leave;
        player.Frames(3);  // the next physics step sees the crash
        const game::GhostRun* best = Ghost(player).store.Best(level);
        ASSERT_NE(best, nullptr) << leave;
        EXPECT_LT(glm::distance(best->PoseAt(0, 0.0f).position, engine::Vec3(0.0f)), 0.05f) << leave;
        EXPECT_GT(best->distance, 5.0f) << leave;
    }
}

}  // namespace
