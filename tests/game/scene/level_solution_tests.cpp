// Every shipped level is still solvable with its recorded solution, and the recorded wrong attempts still
// fail: a change to physics, parts or content that breaks a level shows up here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "engine/core/context.h"
#include "game/scene/simulation.h"
#include "game/scene/solution.h"

namespace {

const std::filesystem::path CONTENT = std::filesystem::path(CR_SOURCE_DIR) / "content";

game::SimulationOutcome Play(const std::string& name) {
    engine::ContentFile file = engine::ContentFile::Load(CONTENT / "solutions" / name);
    game::SimulationRequest request;
    request.contentFolder = CONTENT;
    request.solution = game::ReadSolution(file);
    EXPECT_TRUE(file.Errors().empty()) << file.Errors().front();
    request.level = request.solution.level;
    const auto result = game::Simulate(request);
    if (const auto* problems = std::get_if<std::vector<std::string>>(&result)) {
        ADD_FAILURE() << name << ": " << problems->front();
        return {};
    }
    return std::get<game::SimulationOutcome>(result);
}

TEST(LevelSolutions, EachLevelFinishesWithItsSolutionAndNotWithItsWrongAttempts) {
    using Result = game::SimulationOutcome::Result;
    const struct {
        const char* file;
        Result expected;
    } runs[] = {
        {"level-01.json", Result::Finished},
        {"level-02.json", Result::Finished},
        {"level-03.json", Result::Finished},
        {"level-03-no-rocket.json", Result::Crashed},
    };
    for (const auto& run : runs) {
        const game::SimulationOutcome outcome = Play(run.file);
        EXPECT_EQ(game::ResultName(outcome.result), game::ResultName(run.expected)) << run.file;
        if (run.expected == Result::Finished) {
            EXPECT_GT(outcome.coins, 0) << run.file;
        }
    }
}

TEST(LevelSolutions, TheSameSolutionPlaysTheSameRunEveryTime) {
    const game::SimulationOutcome first = Play("level-03.json");
    const game::SimulationOutcome again = Play("level-03.json");
    EXPECT_EQ(first.time, again.time);
    EXPECT_EQ(first.coins, again.coins);
    EXPECT_EQ(first.distance, again.distance);
}

}  // namespace
