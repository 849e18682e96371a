/*
 * Turns the options into a simulation request and stops at the first stage that reports problems:
 * reading the solution, picking the level, loading the level content, checking the solution
 * against that level, then the run itself. Later stages use what earlier ones have checked, so
 * their order matters. The outcome goes to stdout and problems go to stderr, so the JSON form can
 * be piped into a parser.
 */
#include "app/simulate_command.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level/level_content.h"
#include "game/scene/simulation.h"
#include "game/scene/solution.h"

namespace app {

namespace {

// Returns the exit code for bad input, so a caller can report and leave in one return statement.
int Fail(const std::vector<std::string>& problems) {
    for (const std::string& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

void Print(const game::SimulationOutcome& outcome, bool json) {
    if (json) {
        const nlohmann::json document = {{"result", game::ResultName(outcome.result)},
                                         {"time", outcome.time},
                                         {"coins", outcome.coins},
                                         {"coinsOnLevel", outcome.coinsOnLevel},
                                         {"distance", outcome.distance}};
        std::printf("%s\n", document.dump(2).c_str());
        return;
    }
    std::printf("%s after %.2f s, %d of %d coins, %.1f units\n", game::ResultName(outcome.result).c_str(),
                outcome.time, outcome.coins, outcome.coinsOnLevel, outcome.distance);
}

}  // namespace

int Simulate(const Options& options) {
    const std::filesystem::path content = ContentFolder(options);
    game::SimulationRequest request;
    request.contentFolder = content;
    request.seed = options.seed.value_or(0);
    std::string source = "--parts";
    if (!options.solutionFile.empty()) {
        source = options.solutionFile;
        engine::ContentFile file = engine::ContentFile::Load(options.solutionFile);
        request.solution = game::ReadSolution(file);
        if (file.HasErrors()) return Fail(file.Errors());
    } else {
        std::string error;
        const auto placements = game::ParsePartsList(options.partsList, error);
        if (!placements) return Fail({"cardboard-rover: " + error});
        request.solution.placements = *placements;
    }
    // An explicit --level wins: with --level 3 and a solution written for level 5, level 3 is
    // played.
    request.level = options.level.value_or(request.solution.level);
    if (request.level < 1) return Fail({"cardboard-rover: simulate needs --level N, or a \"level\" in " + source});

    const game::LevelContent levels = ReadLevelContent(content);
    if (!levels.Ok()) return Fail(levels.errors);
    const int count = static_cast<int>(levels.database.levels.size());
    // Has to come before GetLevel below: with 40 levels, 40 passes and 41 stops here.
    if (request.level > count) {
        return Fail({"cardboard-rover: --level " + std::to_string(request.level) + ": there are " +
                     std::to_string(count) + " levels"});
    }
    const std::vector<std::string> misfits =
        game::CheckSolution(request.solution, levels.database.GetLevel(request.level), levels.database, source);
    if (!misfits.empty()) return Fail(misfits);

    const auto result = game::Simulate(request);
    // The problem list is ruled out first because std::get throws when the variant holds another
    // alternative.
    if (const auto* problems = std::get_if<std::vector<std::string>>(&result)) return Fail(*problems);
    const game::SimulationOutcome& outcome = std::get<game::SimulationOutcome>(result);
    Print(outcome, options.json);
    // An ending other than Finished gives 1, which a script can tell apart from bad input, 2.
    return outcome.result == game::SimulationOutcome::Result::Finished ? 0 : 1;
}

}  // namespace app
