// Every level of the shipped database is still solvable with its recorded solution and still a puzzle: each
// recorded wrong attempt (a wrong part, a missing or mistimed press) fails. A change to physics, parts or
// content that breaks a level shows up here. The records are found in content/solutions/ by name:
// level-NN.json is level NN's solution, level-NN-<what is wrong>.json one of its wrong attempts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "game/level/level_content.h"
#include "engine/core/context.h"
#include "game/scene/placements.h"
#include "game/scene/simulation.h"
#include "game/scene/solution.h"

namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(CR_SOURCE_DIR) / "content";
/// From this level on the player has learnt every basic move, so each level must also record how a
/// plausible attempt fails.
constexpr int FIRST_LEVEL_WITH_WRONG_ATTEMPT = 4;
/// A solution that needs its presses timed closer than this is not one a player finds.
constexpr float TIMING_SLACK = 0.1f;
/// From this level on most levels ask the player to choose the build, not only to time the buttons.
constexpr int FIRST_LEVEL_OF_BUILD_DECISIONS = 5;

struct LevelRecords {
    int number = 0;
    fs::path solution;  ///< empty when the level has none
    std::vector<fs::path> wrongAttempts;
};

void PrintTo(const LevelRecords& level, std::ostream* out) {
    *out << "level " << level.number;
}

struct SolutionFolder {
    std::vector<LevelRecords> levels;  ///< one per level of the database, in play order
    std::vector<std::string> strays;   ///< files that belong to no level of the database
};

SolutionFolder ReadSolutionFolder() {
    SolutionFolder folder;
    const game::LevelContent content = game::LoadLevelContent(CONTENT);
    for (int number = 1; number <= content.database.LevelsAmount(); ++number)
        folder.levels.push_back({number, {}, {}});
    const std::regex recordName(R"(level-(\d+)(-[a-z0-9-]+)?\.json)");
    for (const fs::directory_entry& entry : fs::directory_iterator(CONTENT / "solutions")) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        const int number = std::regex_match(name, match, recordName) ? std::stoi(match[1].str()) : 0;
        if (number < 1 || number > static_cast<int>(folder.levels.size())) {
            folder.strays.push_back(name);
            continue;
        }
        LevelRecords& level = folder.levels[number - 1];
        if (match[2].matched)
            level.wrongAttempts.push_back(entry.path());
        else
            level.solution = entry.path();
    }
    for (LevelRecords& level : folder.levels)
        std::sort(level.wrongAttempts.begin(), level.wrongAttempts.end());
    return folder;
}

game::Solution Read(const fs::path& path) {
    engine::ContentFile file = engine::ContentFile::Load(path);
    game::Solution solution = game::ReadSolution(file);
    EXPECT_TRUE(file.Errors().empty()) << file.Errors().front();
    return solution;
}

/// `shift` seconds added to every press and release: a player's timing is never exact.
game::SimulationOutcome Play(const fs::path& path, int level, float shift = 0.0f) {
    game::SimulationRequest request;
    request.contentFolder = CONTENT;
    request.solution = Read(path);
    request.level = level;
    for (game::ButtonEvent& event : request.solution.timeline) event.time = std::max(0.0f, event.time + shift);
    EXPECT_TRUE(request.solution.level == 0 || request.solution.level == level)
        << path << " names another level";
    const auto result = game::Simulate(request);
    if (const auto* problems = std::get_if<std::vector<std::string>>(&result)) {
        ADD_FAILURE() << path << ": " << problems->front();
        return {};
    }
    return std::get<game::SimulationOutcome>(result);
}

TEST(LevelSolutions, EveryLevelHasASolutionAndLaterLevelsAWrongAttempt) {
    const SolutionFolder folder = ReadSolutionFolder();
    ASSERT_FALSE(folder.levels.empty()) << "the level database could not be read";
    for (const LevelRecords& level : folder.levels) {
        EXPECT_FALSE(level.solution.empty()) << "level " << level.number << " has no solution";
        if (level.number >= FIRST_LEVEL_WITH_WRONG_ATTEMPT) {
            EXPECT_FALSE(level.wrongAttempts.empty()) << "level " << level.number << " has no wrong attempt";
        }
    }
    for (const std::string& stray : folder.strays) ADD_FAILURE() << stray << " belongs to no level";
}

std::string KindsOnPoints(std::vector<game::Placement> placements) {
    std::sort(placements.begin(), placements.end(),
              [](const game::Placement& a, const game::Placement& b) { return a.snap < b.snap; });
    return game::PlacementsText(placements);
}

// A build decision: the tray allows more than one build and a recorded wrong attempt shows another build than
// the solution's failing (the shared test below plays it).
TEST(LevelSolutions, TwoLevelsInThreeFromTheFifthAskForABuildDecision) {
    const SolutionFolder folder = ReadSolutionFolder();
    game::LevelContent content;
    {
        engine::Context scratch;
        content = game::LoadLevelContent(CONTENT);
    }
    int levels = 0, withDecision = 0;
    for (const LevelRecords& level : folder.levels) {
        if (level.number < FIRST_LEVEL_OF_BUILD_DECISIONS || level.solution.empty()) continue;
        ++levels;
        if (game::LegalPlacements(content.database.GetLevel(level.number)).size() < 2) continue;
        const std::string solved = KindsOnPoints(Read(level.solution).placements);
        withDecision += std::any_of(level.wrongAttempts.begin(), level.wrongAttempts.end(),
                                    [&](const fs::path& attempt) {
                                        return KindsOnPoints(Read(attempt).placements) != solved;
                                    });
    }
    EXPECT_GE(3 * withDecision, 2 * levels) << withDecision << " of " << levels << " levels ask for a build decision";
}

class LevelSolution : public testing::TestWithParam<LevelRecords> {};

// Each level in a process of its own, so that the levels run side by side; a level's runs share it.
TEST_P(LevelSolution, FinishesWithItsSolutionAndNotWithItsWrongAttempts) {
    const LevelRecords& level = GetParam();
    if (!level.solution.empty()) {
        const game::SimulationOutcome solved = Play(level.solution, level.number);
        EXPECT_EQ(game::ResultName(solved.result), "finished") << level.solution;
        EXPECT_GT(solved.coins, 0) << level.solution << " picks up no coin";
        for (const float shift : {-TIMING_SLACK, TIMING_SLACK}) {
            EXPECT_EQ(game::ResultName(Play(level.solution, level.number, shift).result), "finished")
                << level.solution << " with every press " << shift << " s later";
        }
    }
    for (const fs::path& attempt : level.wrongAttempts) {
        EXPECT_NE(game::ResultName(Play(attempt, level.number).result), "finished") << attempt;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, testing::ValuesIn(ReadSolutionFolder().levels),
                         [](const testing::TestParamInfo<LevelRecords>& level) {
                             return "level_" + std::to_string(level.param.number);
                         });

TEST(LevelSolutions, TheSameSolutionPlaysTheSameRunEveryTime) {
    const fs::path solution = CONTENT / "solutions" / "level-03.json";
    const game::SimulationOutcome first = Play(solution, 3);
    const game::SimulationOutcome again = Play(solution, 3);
    EXPECT_EQ(first.time, again.time);
    EXPECT_EQ(first.coins, again.coins);
    EXPECT_EQ(first.distance, again.distance);
}

}  // namespace
