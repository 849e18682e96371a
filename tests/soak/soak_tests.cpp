// One long-lived game plays every shipped level in turn, round after round, the way a player goes from level
// to level: the main menu lays the next level out with the warm pools, the recorded solution's parts are
// dropped from the tray, Play launches the rover, the solution's presses take it to the finish, any
// interstitial is closed, Continue leaves the level-complete page and the menu comes back on the next
// level. The first round warms the game up; after it nothing may grow: resident memory stays within 5 %,
// no pool makes another copy, no tween list outgrows its start-up length or holds more running cases than
// it did in the warm-up, and nothing is ever logged as a warning or an error.
//
// CR_SOAK_LOADS sets the number of loads (docs/testing.md, "Soak"); by default a few rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/tween/tween.h"
#include "game/flow/level_controller.h"
#include "game/level/level_content.h"
#include "game/rover/rover_behavior.h"
#include "game/scene/simulation.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_main_menu.h"
#include "tests/game/scene/game_player.h"
#include "tests/soak/soak_gauges.h"

namespace {

using whole_game::Player;

constexpr const char* PLAY = "UI/UIMainMenu/Play";
constexpr const char* CONTINUE = "UI/UIComplete/Continue";
constexpr const char* CLOSE_INTERSTITIAL = "AdsDummyCanvas/Interstitial/Card/Close";

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine holds freed blocks back, so resident memory measures the sanitizer, and
// every load takes many times as long.
constexpr bool SANITIZED = true;
constexpr int DEFAULT_ROUNDS = 2;
#else
constexpr bool SANITIZED = false;
constexpr int DEFAULT_ROUNDS = 3;
#endif

constexpr double MOST_RESIDENT_GROWTH = 0.05;
/// Frames a player may take between the last drop and the tap on Play, cycled through load by load.
constexpr int HESITATION_CYCLE = 7;
/// Seconds of game time each wait between two steps of a load may take before the load counts as stuck.
constexpr float MOST_SECONDS_PER_STEP = 10.0f;

int LoadsToPlay(int levels) {
    const char* wanted = std::getenv("CR_SOAK_LOADS");
    return wanted ? std::atoi(wanted) : DEFAULT_ROUNDS * levels;
}

/// Each level's recorded solution, in play order.
std::vector<game::Solution> ReadSolutions(const std::filesystem::path& content) {
    const int levels = game::LoadLevelContent(content).database.LevelsAmount();
    std::vector<game::Solution> solutions;
    for (int number = 1; number <= levels; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "level-%02d.json", number);
        engine::ContentFile file = engine::ContentFile::Load(content / "solutions" / name);
        solutions.push_back(game::ReadSolution(file));
        if (file.HasErrors()) ADD_FAILURE() << file.Errors().front();
    }
    return solutions;
}

/// The current level played from its build phase under the menu to the menu on the next level, with
/// `hesitation` frames between the last part's drop and the tap on Play.
testing::AssertionResult PlayLevel(Player& player, const game::Solution& solution, int hesitation) {
    const int number = Player::Level();
    const game::Level& level = game::GameController::GetLevelDatabase()->GetLevel(number);
    const auto onBuildPhase = [&] {
        return game::LevelController::GetLevel() == &level && game::HeadlessGame::TrayIsReady();
    };
    if (!player.WaitFor(onBuildPhase, MOST_SECONDS_PER_STEP)) {
        return testing::AssertionFailure() << "level " << number << "'s build phase did not come up";
    }
    const std::vector<std::string> problems = game::DropParts(solution, player.game);
    if (!problems.empty())
        return testing::AssertionFailure() << "level " << number << ": " << problems.front();
    player.Frames(hesitation);
    if (!player.Tap(PLAY) || !game::LevelController::Rover()->IsRunning()) {
        return testing::AssertionFailure() << "level " << number << "'s Play did not launch the rover";
    }
    const game::SimulationOutcome run = game::PlayRun(solution, player.game);
    if (run.result != game::SimulationOutcome::Result::Finished) {
        return testing::AssertionFailure() << "level " << number << ": " << game::ResultName(run.result);
    }
    // The interstitial comes with the page when one is due, and covers it until closed.
    const auto backOnTheMenu = [&] {
        if (Player::Showing("interstitial"))
            player.Tap(CLOSE_INTERSTITIAL);
        else if (Player::Displayed<game::UIComplete>())
            player.Tap(CONTINUE);
        return Player::Displayed<game::UIMainMenu>();
    };
    if (!player.WaitFor(backOnTheMenu, MOST_SECONDS_PER_STEP)) {
        return testing::AssertionFailure()
               << "level " << number << "'s complete page did not lead back to the menu";
    }
    return testing::AssertionSuccess();
}

struct LiveTweens {
    int update = 0;
    int fixed = 0;
    int late = 0;

    static LiveTweens Now() {
        return {game::Tween::TweensCount(game::TweenType::Update),
                game::Tween::TweensCount(game::TweenType::PhysicsStep),
                game::Tween::TweensCount(game::TweenType::LateFrame)};
    }
    void KeepHighest(const LiveTweens& other) {
        update = std::max(update, other.update);
        fixed = std::max(fixed, other.fixed);
        late = std::max(late, other.late);
    }
};

/// The pools that hold more copies at the end than after the warm-up, with both counts.
std::string GrownPools(const std::vector<soak::PoolSize>& warm, const std::vector<soak::PoolSize>& end) {
    std::string grown;
    for (const soak::PoolSize& pool : end) {
        const auto before =
            std::find_if(warm.begin(), warm.end(), [&](const auto& p) { return p.name == pool.name; });
        const std::size_t was = before == warm.end() ? 0 : before->copies;
        if (pool.copies > was)
            grown += pool.name + " " + std::to_string(was) + " -> " + std::to_string(pool.copies) + "; ";
    }
    return grown;
}

TEST(Soak, LevelAfterLevelInOneGameNothingGrowsAfterTheWarmUpRound) {
    const std::vector<game::Solution> solutions = ReadSolutions(Player::GameContent());
    ASSERT_FALSE(solutions.empty()) << "the level database could not be read";
    const int levels = static_cast<int>(solutions.size());
    const int loads = LoadsToPlay(levels);
    ASSERT_GT(loads, levels) << "the soak needs at least one load past the warm-up round";

    const auto started = std::chrono::steady_clock::now();
    Player player(1);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    engine::LogCapture log;
    std::vector<std::string> complaints;  // the first warnings and errors, kept past the capture's clearing
    const soak::Reading startUp = soak::Read();
    soak::Reading warm;
    std::vector<soak::PoolSize> warmPools;
    std::size_t highestResident = 0;
    LiveTweens warmUpTweens, laterTweens;

    for (int load = 1; load <= loads; ++load) {
        const game::Solution& solution = solutions[static_cast<std::size_t>((Player::Level() - 1) % levels)];
        // A player taps Play a moment sooner or later each time, so the launches fall at every point of
        // a physics step (three frames make two and a half); seven is prime to a round's 40 levels, so
        // round by round each level is launched after every one of the seven pauses.
        ASSERT_TRUE(PlayLevel(player, solution, load % HESITATION_CYCLE)) << "load " << load;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level != engine::LogLevel::Info && complaints.size() < 10)
                complaints.push_back(line.text);
        }
        log.Clear();
        (load <= levels ? warmUpTweens : laterTweens).KeepHighest(LiveTweens::Now());
        if (load == levels) {
            warm = soak::Read();
            warmPools = soak::PoolSizes(player.game.Context());
        } else if (load > levels && (load % levels == 0 || load == loads)) {
            highestResident = std::max(highestResident, soak::ResidentBytes());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const soak::Reading end = soak::Read();
    const std::vector<soak::PoolSize> endPools = soak::PoolSizes(player.game.Context());

    std::cout << loads << " loads in " << seconds << " s (" << loads / seconds << " per second)\n"
              << "start-up: " << startUp << "\nwarm:     " << warm << "\nend:      " << end
              << "\nhighest resident after the warm-up: " << highestResident / 1024 << " KiB\n"
              << "live tweens at a load's end, highest: warm-up " << warmUpTweens.update << "/"
              << warmUpTweens.fixed << "/" << warmUpTweens.late << ", after " << laterTweens.update << "/"
              << laterTweens.fixed << "/" << laterTweens.late << "\npools at the end: " << endPools
              << std::endl;

    if (!SANITIZED) {
        EXPECT_LE(static_cast<double>(highestResident),
                  static_cast<double>(warm.residentBytes) * (1.0 + MOST_RESIDENT_GROWTH))
            << "resident memory grew past 5 % of the warm-up's";
    }
    EXPECT_EQ(end.poolCopies, warm.poolCopies)
        << "pools grew after the warm-up: " << GrownPools(warmPools, endPools);
    EXPECT_LE(end.tweenSlots.update, startUp.tweenSlots.update);
    EXPECT_LE(end.tweenSlots.fixed, startUp.tweenSlots.fixed);
    EXPECT_LE(end.tweenSlots.late, startUp.tweenSlots.late);
    EXPECT_LE(laterTweens.update, warmUpTweens.update) << "running cases pile up in the per-frame list";
    EXPECT_LE(laterTweens.fixed, warmUpTweens.fixed) << "running cases pile up in the physics-step list";
    EXPECT_LE(laterTweens.late, warmUpTweens.late) << "running cases pile up in the late list";
    const engine::Log& counts = player.game.Context().log;
    EXPECT_EQ(counts.Count(engine::LogLevel::Warning) + counts.Count(engine::LogLevel::Error), 0)
        << "first: " << (complaints.empty() ? std::string("logged during start-up") : complaints.front());
    for (const std::string& complaint : complaints) std::cout << "logged: " << complaint << "\n";
}

}  // namespace
