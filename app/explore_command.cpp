/*
 * Samples one level or all of them and prints the outcome as a Markdown table or as JSON. Explore
 * loads the level content once, then runs game::Explore level by level on the same database. Bad
 * content, a level number past the end and a failed run all end through Fail, which prints the
 * problems to stderr and gives exit code 2.
 */
#include "app/explore_command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/level_content.h"
#include "game/scene/exploration.h"

namespace app {

namespace {

int Fail(const std::vector<std::string>& problems) {
    for (const std::string& line : problems) std::fprintf(stderr, "cardboard-rover: %s\n", line.c_str());
    return 2;
}

nlohmann::json Json(const game::LevelExploration& level) {
    return {{"level", level.level},
            {"placements", level.placements},
            {"placementsThatFinish", level.placementsThatFinish},
            {"finishingPlacements", level.finishingPlacements},
            {"samples", level.samples},
            {"finished", level.finished},
            {"crashed", level.crashed},
            {"timedOut", level.timedOut},
            {"finishShare", level.FinishShare()},
            {"played", level.played}};
}

void PrintHeader() {
    std::printf("| Level | Placements | Can finish | Finish share | Finished | Crashed | Timed out |\n"
                "|---:|---:|---:|---:|---:|---:|---:|\n");
}

void PrintRow(const game::LevelExploration& level) {
    std::printf("| %d | %d | %d | %.1f %% | %d | %d | %d |\n", level.level, level.placements,
                level.placementsThatFinish, 100.0 * level.FinishShare(), level.finished, level.crashed,
                level.timedOut);
    // Pushes the row out as soon as its level is done, also when stdout is a pipe or a file that
    // would hold it back.
    std::fflush(stdout);
}

}  // namespace

int Explore(const Options& options) {
    const std::filesystem::path content = ContentFolder(options);
    const game::LevelContent levels = ReadLevelContent(content);
    if (!levels.Ok()) return Fail(levels.errors);
    const int count = levels.database.LevelsAmount();
    // The upper end can only be tested now: the parser knows no level count and checks just for 1
    // or more.
    if (options.level && *options.level > count) {
        return Fail({"--level " + std::to_string(*options.level) + ": there are " + std::to_string(count) + " levels"});
    }
    // --level 3 gives 3 to 3; without it the run goes from 1 to `count`.
    const int first = options.level.value_or(1);
    const int last = options.level.value_or(count);

    nlohmann::json rows = nlohmann::json::array();
    if (!options.json) PrintHeader();
    for (int number = first; number <= last; ++number) {
        game::ExploreRequest request;
        request.contentFolder = content;
        request.level = number;
        request.samples = options.samples;
        request.seed = options.seed.value_or(0);
        const auto result = game::Explore(request, levels.database);
        // Table rows already printed stay, but with --json nothing has been printed yet, so a
        // failure leaves stdout empty.
        if (const auto* failed = std::get_if<std::vector<std::string>>(&result)) return Fail(*failed);
        const game::LevelExploration& level = std::get<game::LevelExploration>(result);
        if (options.json) rows.push_back(Json(level));
        else PrintRow(level);
    }
    if (options.json) std::printf("%s\n", rows.dump(2).c_str());
    return 0;
}

}  // namespace app
