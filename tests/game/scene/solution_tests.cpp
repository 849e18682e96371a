// Solutions and --parts lists: read, and checked against the level before anything is simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/scene/solution.h"

namespace {

using game::LevelDatabase;
using game::RoverPart;

// Builds a small level in memory, so that solutions can be checked without the shipped content.
// The level gives two wheels for snap points 0 and 1 and one fan with a button for point 3. Check
// passes a solution through CheckSolution under the file name "s.json", which is why the expected
// messages start with it. The other tests stop earlier, at parsing: a parts list reports its fault
// through a string, while a solution file gathers its faults in the ContentFile.
struct Fixture {
    Fixture() {
        auto wheel = std::make_shared<RoverPart>();
        wheel->name = "wheel";
        wheel->type = game::RoverPartType::Wheel;
        auto fan = std::make_shared<RoverPart>();
        fan->name = "fan";
        fan->type = game::RoverPartType::Booster;
        fan->hasButton = true;
        levels.roverParts = {wheel, fan};
        level.activeSlots = {0, 1, 2, 3};
        // The last entry does not add to the wheels a solution may place: a third wheel is still
        // refused below.
        level.parts = {{wheel, {0, 1}, false, 0}, {wheel, {0, 1}, false, 0}, {fan, {3}, false, 0},
                       {wheel, {}, true, 2}};
    }
    std::vector<std::string> Check(const game::Solution& solution) {
        return game::CheckSolution(solution, level, levels, "s.json");
    }
    LevelDatabase levels;
    game::Level level;
};

TEST(PartsList, ParsesPairsAndNamesTheFirstBadOne) {
    std::string error;
    const auto parsed = game::ParsePartsList("wheel@0,wheel@1,fan@3", error);
    ASSERT_TRUE(parsed.has_value()) << error;
    ASSERT_EQ(parsed->size(), 3u);
    EXPECT_EQ((*parsed)[2].part, "fan");
    EXPECT_EQ((*parsed)[2].snap, 3);
    // In turn: no separator, no number, no name, a number that is not one, a good pair followed by
    // one with trailing text, and an empty list. One bad pair rejects the whole list.
    for (const char* bad : {"wheel", "wheel@", "@2", "wheel@x", "wheel@1,fan@3x", ""}) {
        EXPECT_FALSE(game::ParsePartsList(bad, error).has_value()) << bad;
        // rfind from position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(error.rfind("--parts", 0), 0u) << error;
    }
}

TEST(Solution, ASolutionThatFitsTheLevelHasNoProblems) {
    Fixture fixture;
    game::Solution solution;
    solution.placements = {{"wheel", 0}, {"wheel", 1}, {"fan", 3}};
    solution.timeline = {{1.0f, "fan", true}, {1.5f, "fan", false}};
    EXPECT_TRUE(fixture.Check(solution).empty());
}

// The cases also fix which problem is reported first. A third wheel on point 0 is both one too
// many and on a taken point, and the count wins; with two wheels the count fits, so the taken
// point is named. Point 3 is active in the level but belongs to the fan, so a wheel there is
// refused.
TEST(Solution, EachMisfitGetsOneLineNamingThePairAndTheProblem) {
    const struct {
        std::vector<game::Placement> placements;
        std::vector<game::ButtonEvent> timeline;
        std::string expected;
    } cases[] = {
        {{{"rocket-xl", 0}}, {}, "s.json: rocket-xl@0: no rover part named \"rocket-xl\""},
        {{{"wheel", 0}, {"wheel", 1}, {"wheel", 0}}, {}, "s.json: wheel@0: the level does not give another \"wheel\""},
        {{{"wheel", 3}}, {}, "s.json: wheel@3: the level does not offer snap point 3 for \"wheel\""},
        {{{"fan", 7}}, {}, "s.json: fan@7: the level does not offer snap point 7 for \"fan\""},
        {{{"wheel", 0}, {"wheel", 0}}, {}, "s.json: wheel@0: snap point 0 already holds a part"},
        {{{"wheel", 0}}, {{1.0f, "fan", true}}, "s.json: timeline: no \"fan\" is mounted"},
        {{{"wheel", 0}}, {{1.0f, "wheel", true}}, "s.json: timeline: \"wheel\" has no button"},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        game::Solution solution;
        solution.placements = c.placements;
        solution.timeline = c.timeline;
        const std::vector<std::string> problems = fixture.Check(solution);
        // Exactly one line: a misfit must not bring follow-up messages, and the index below needs
        // an element.
        ASSERT_EQ(problems.size(), 1u) << c.expected;
        EXPECT_EQ(problems[0], c.expected);
    }
}

TEST(Solution, AFileIsReadWithItsTimelineAndEveryFaultIsNamedByItsPath) {
    engine::ContentFile good = engine::ContentFile::Parse("s.json", R"({
        "level": 2, "timeLimit": 30,
        "parts": [{"part": "wheel", "snap": 0}, {"part": "fan", "snap": 3}],
        "timeline": [{"time": 0.5, "press": "fan"}, {"time": 1.25, "release": "fan"}]})");
    const game::Solution solution = game::ReadSolution(good);
    EXPECT_TRUE(good.Errors().empty()) << good.Errors().front();
    EXPECT_EQ(solution.level, 2);
    EXPECT_FLOAT_EQ(solution.timeLimit, 30.0f);
    ASSERT_EQ(solution.timeline.size(), 2u);
    // The key decides the flag: "press" gives true, "release" gives false.
    EXPECT_FALSE(solution.timeline[1].press);
    EXPECT_FLOAT_EQ(solution.timeline[1].time, 1.25f);

    engine::ContentFile bad = engine::ContentFile::Parse("s.json", R"({
        "parts": [],
        "timeline": [{"time": 2, "press": "fan"}, {"time": 1, "release": "fan"}, {"time": 3}],
        "extra": true})");
    // The returned solution is dropped because the faults are kept in the file object. Reading
    // goes on after a fault, so one pass reports the empty parts, the time that runs back from 2
    // to 1, the event with neither press nor release, and the unknown key.
    game::ReadSolution(bad);
    const std::vector<std::string> expected = {"s.json: parts:", "s.json: timeline[1].time:", "s.json: timeline[2]:",
                                               "s.json: extra:"};
    for (const std::string& start : expected) {
        // The order of the errors and their wording after the path are left open.
        EXPECT_TRUE(std::any_of(bad.Errors().begin(), bad.Errors().end(),
                                [&](const std::string& line) { return line.rfind(start, 0) == 0; }))
            << start;
    }
}

}  // namespace
