/*
 * Writes small sets of content files, loads them and compares the whole list of error lines with
 * an expected one. The tests start from one clean baseline: the fixture merges a few changed files
 * into it, writes the result to a temporary folder, runs the checker and cuts the folder's path
 * out of the messages, so the expected lines can be written as literals. Other tests load the same
 * texts from memory, change files between two loads, or load the project's real content folder.
 * The temporary folder lasts for one test, and files written by one check stay there for the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "game/level/level_content.h"
#include "game/level/level_records_reader.h"
#include "tests/support/temp_folder.h"

namespace {

using Files = std::map<std::string, std::string>;

// The smallest content that loads clean; each broken case replaces or adds a few files.
const Files BASELINE = {
    {"level-database.json", R"({"levels": ["one"], "roverParts": ["body", "wheel"], "prop": ["cups"]})"},
    {"parts/body.json", R"({"type": "Body", "partObject": "B", "buildVisuals": "BV",
        "snapPoints": [{"position": [0, 0, 0]}, {"position": [1, 0, 0]}, {"position": [2, 0, 0]}]})"},
    {"parts/wheel.json", R"({"type": "Wheel", "partObject": "W", "buildVisuals": "WV"})"},
    {"props/cups.json", R"({"type": "CupPyramid", "template": "C"})"},
    {"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0, 1]}],
        "activeSlots": [0, 1], "finishPosition": [5, 0, 0],
        "itemSaves": [{"prop": "CupPyramid", "position": [1, 0, 0]}],
        "cardboards": [{"position": [0, 0, 0], "points": [{"position": [0, 0, 0]}, {"position": [5, 0, 0]}]}]})"},
};

/// The baseline level with one track of `count` points.
std::string LevelWithTrackOf(std::size_t count) {
    // Each point sits one unit further along x, so a count of 2 gives positions [0, 0, 0] and [1,
    // 0, 0]. The separator goes before each point but the first, since a trailing comma would make
    // the JSON invalid and hide the error under test.
    std::string points;
    for (std::size_t i = 0; i < count; ++i)
        points += (i ? ", " : "") + std::string(R"({"position": [)") + std::to_string(i) + ", 0, 0]}";
    // Apart from its track this level has the bare minimum: one wheel that fits the single active
    // slot and no placed props. The number of points is then the one thing that can break it.
    return R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0]}], "activeSlots": [0],
        "finishPosition": [0, 0, 0], "cardboards": [{"position": [0, 0, 0], "points": [)" + points + "]}]}";
}

// gtest builds a new fixture for each test, so the template registry and the folder start fresh
// per test. Within one test, repeated calls of Check share both.
class LevelContentTest : public ::testing::Test {
protected:
    // Writes the baseline with `changes` applied and returns the errors, with the folder's path taken off.
    std::vector<std::string> Check(const Files& changes, const engine::Templates* templates = nullptr) {
        // The baseline is copied on each call, so changes never carry over in memory from one call
        // to the next.
        Files files = BASELINE;
        // Indexing replaces a file the baseline already has and adds one it lacks. A change
        // therefore cannot take a file away; a missing file is tested by listing a name that has
        // none.
        for (const auto& [name, text] : changes) files[name] = text;
        for (const auto& [name, text] : files) {
            // Creates "parts", "props" and "levels" on demand. It also brings back the root folder
            // itself after a test has removed it, because the parent of level-database.json is the
            // root.
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the text is on
            // disk before the checker opens the file.
            std::ofstream(folder.Path() / name) << text;
        }
        std::vector<std::string> errors = game::CheckContent(folder.Path(), templates);
        // The generic form uses forward slashes on each platform, and the added slash leaves names
        // relative to the root, such as "levels/one.json".
        const std::string prefix = folder.Path().generic_string() + "/";
        for (std::string& line : errors) {
            // A line can name a path in its text as well as at its start, so the search repeats
            // until none is left. Each pass shortens the line, so the loop ends.
            for (std::size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix)) {
                line.erase(at, prefix.size());
            }
        }
        return errors;
    }

    engine::Context context;
    testing_support::TempFolder folder;
};

TEST_F(LevelContentTest, BaselineLoadsClean) {
    EXPECT_EQ(Check({}), std::vector<std::string>{});
    // A track of exactly the maximum length must pass. The table below holds the other side of the
    // limit, one point more, which must fail.
    EXPECT_EQ(Check({{"levels/one.json", LevelWithTrackOf(game::MOST_TRACK_POINTS)}}), std::vector<std::string>{});
}

// Runs a table of broken contents through Check. Because the full list is compared, a case also
// proves that its fault causes no follow-up lines: a wheel file with six problems gives six lines
// and none from the level that uses the wheel.
TEST_F(LevelContentTest, EachBrokenInvariantGivesItsLine) {
    // Each case keeps the rest of the content valid so that its own rule alone fires. With two
    // fixed parts on point 1, for instance, slot 0 stays active and free; otherwise the rule that
    // the player needs a free point would add a second line.
    const struct {
        const char* label;
        Files changes;
        // Order matters, as the vectors are compared element by element: problems of the database
        // file and of parts come before those of levels, and unknown fields follow the known ones
        // of the same object.
        std::vector<std::string> expected;
    } cases[] = {
        {"unknown part",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0]},
             {"part": "rocket-xl", "alowedSlots": [1]}], "activeSlots": [0, 1], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: parts[1].part: no rover part named \"rocket-xl\""}},
        {"body is not a body",
         {{"levels/one.json", R"({"bodyPart": "wheel", "parts": [{"part": "wheel", "alowedSlots": [0]}],
             "activeSlots": [0], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: bodyPart: \"wheel\" is a Wheel, not a Body"}},
        {"body offered as a part",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "body", "alowedSlots": [0]}],
             "activeSlots": [0], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: parts[0].part: \"body\" is a Body; only wheels and boosters are mounted on a "
          "body"}},
        {"placed prop kind without entry",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0]}],
             "activeSlots": [0], "finishPosition": [0, 0, 0], "itemSaves": [{"prop": "RoadBlock", "position": [0, 0, 0]}]})"}},
         {"levels/one.json: itemSaves[0].prop: the database has no prop entry for the kind \"RoadBlock\""}},
        {"part listed twice",
         {{"level-database.json",
           R"({"levels": ["one"], "roverParts": ["body", "wheel", "wheel"], "prop": ["cups"]})"}},
         {"level-database.json: roverParts[2]: \"wheel\" is listed twice (first at roverParts[1])"}},
        {"prop kind listed twice",
         {{"level-database.json",
           R"({"levels": ["one"], "roverParts": ["body", "wheel"], "prop": ["cups", "more-cups"]})"},
          {"props/more-cups.json", R"({"type": "CupPyramid", "template": "C2"})"}},
         {"level-database.json: prop[1]: \"more-cups\" is a second entry for the prop kind \"CupPyramid\" "
          "(first at prop[0])"}},
        {"no level",
         {{"level-database.json", R"({"levels": [], "roverParts": ["body", "wheel"], "prop": ["cups"]})"}},
         {"level-database.json: levels: needs at least 1 entry, found 0"}},
        {"missing and badly named files",
         {{"level-database.json",
           R"({"levels": ["one", "two"], "roverParts": ["body", "wheel", "../fan"], "prop": ["cups"]})"}},
         {"level-database.json: roverParts[2]: \"../fan\" is not a valid name: use letters, digits, '-' and "
          "'_'",
          "level-database.json: levels[1]: no file levels/two.json"}},
        {"one-point track",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0]}],
             "activeSlots": [0], "finishPosition": [0, 0, 0],
             "cardboards": [{"position": [0, 0, 0], "points": [{"position": [0, 0, 0]}]}]})"}},
         {"levels/one.json: cardboards[0].points: needs at least 2 entries, found 1"}},
        {"a track too long to lay out quickly",
         {{"levels/one.json", LevelWithTrackOf(game::MOST_TRACK_POINTS + 1)}},
         {"levels/one.json: cardboards[0].points: 129 points, more than the 128 a track may have"}},
        {"snap numbers the body lacks",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0, 7]},
             {"part": "wheel", "isPlacedAlready": true, "slot": 3}], "activeSlots": [0, 4], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: parts[0].alowedSlots[1]: snap point 7 does not exist on body \"body\", whose "
          "snap points are 0 to 2",
          "levels/one.json: parts[1].slot: snap point 3 does not exist on body \"body\", whose snap points "
          "are 0 to 2",
          "levels/one.json: activeSlots[1]: snap point 4 does not exist on body \"body\", whose snap points "
          "are 0 to 2"}},
        {"nothing left to the player",
         {{"levels/one.json",
           R"({"bodyPart": "body", "parts": [{"part": "wheel", "isPlacedAlready": true, "slot": 0},
             {"part": "wheel", "isPlacedAlready": true, "slot": 1}], "activeSlots": [0, 1], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: activeSlots: no snap point is left to the player: each active one holds a fixed "
          "part"}},
        {"two fixed parts on one point",
         {{"levels/one.json",
           R"({"bodyPart": "body", "parts": [{"part": "wheel", "isPlacedAlready": true, "slot": 1},
             {"part": "wheel", "isPlacedAlready": true, "slot": 1}], "activeSlots": [0], "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: parts[1].slot: snap point 1 already holds parts[0]"}},
        {"an offered part that fits nowhere, and no active slot",
         {{"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel"}], "activeSlots": [],
             "finishPosition": [0, 0, 0]})"}},
         {"levels/one.json: parts[0].alowedSlots: required field is missing",
          "levels/one.json: activeSlots: needs at least 1 entry, found 0"}},
        {"every problem of a part file",
         {{"parts/wheel.json", R"({"type": "Wheels", "partObject": "", "hasButton": true, "cooldownTime": -1,
             "snapPoints": [], "colour": [1, 1, 1]})"}},
         {"parts/wheel.json: type: expected one of \"Body\", \"Wheel\", \"Booster\", found the text "
          "\"Wheels\"",
          "parts/wheel.json: partObject: must not be empty",
          "parts/wheel.json: buildVisuals: required field is missing",
          "parts/wheel.json: buttonSprite: required field is missing",
          "parts/wheel.json: cooldownTime: must be at least 0, found -1",
          "parts/wheel.json: colour: unknown field"}},
        {"snap points on a wheel, a typo in a level",
         {{"parts/wheel.json",
           R"({"type": "Wheel", "partObject": "W", "buildVisuals": "WV", "snapPoints": []})"},
          {"levels/one.json", R"({"bodyPart": "body", "parts": [{"part": "wheel", "alowedSlots": [0]}],
             "activeSlots": [0], "finishPositon": [0, 0, 0]})"}},
         {"parts/wheel.json: snapPoints: only a part of type \"Body\" has this field",
          "levels/one.json: finishPosition: required field is missing",
          "levels/one.json: finishPositon: unknown field"}},
        {"a tuned number the kind does not use, one out of range",
         {{"parts/wheel.json",
           R"({"type": "Wheel", "partObject": "W", "buildVisuals": "WV", "impulse": 3, "radius": 0})"}},
         {"parts/wheel.json: impulse: a part of type \"Wheel\" has no such number",
          "parts/wheel.json: radius: must be at least 0.001, found 0"}},
    };
    for (const auto& test : cases) {
        // Adds the label to a failure message, which would otherwise show the same source line for
        // each case.
        SCOPED_TRACE(test.label);
        // Check writes files but deletes none, so without this a file added by one case, such as
        // props/more-cups.json, would still lie there in the cases after it.
        std::filesystem::remove_all(folder.Path());
        EXPECT_EQ(Check(test.changes), test.expected);
    }
}

TEST_F(LevelContentTest, TemplateNamesAreCheckedAgainstARegistryWhenGiven) {
    // Registers three of the five names the baseline uses, leaving out "WV" and "C". The factories
    // return null, which is enough because the test needs the names to be known and makes no
    // copies.
    for (const char* name : {"B", "BV", "W"}) context.templates.Register(name, [] { return nullptr; });
    // With no registry passed, as in the other tests, the same baseline gives no lines although
    // these templates are not registered.
    EXPECT_EQ(Check({}, &context.templates),
              (std::vector<std::string>{"parts/wheel.json: buildVisuals: no template named \"WV\"",
                                        "props/cups.json: template: no template named \"C\""}));
}

TEST_F(LevelContentTest, TextsInMemoryLoadAsTheSameFilesInAFolder) {
    // The first entry is the plain baseline. The second mixes several faults: a level and a part
    // without files, a database without its "prop" list, and a level text that breaks off inside
    // an array.
    const Files changes[] = {
        {},
        {{"level-database.json", R"({"levels": ["one", "two"], "roverParts": ["body", "wheel", "fan"]})"},
         {"levels/one.json", R"({"bodyPart": "body", "parts": [], "activeSlots": [0], "finishPosition": [0, 0)"}},
    };
    for (const Files& change : changes) {
        // Merges the change into the baseline the same way Check does, so both loaders get
        // identical names and texts.
        game::ContentTexts texts(BASELINE.begin(), BASELINE.end());
        for (const auto& [name, text] : change) texts[name] = text;
        const game::LevelContent fromTexts = game::LoadLevelContent(texts);
        // Check has removed the folder's path from its lines, so equality means that the loader
        // from memory names files relative to the content root.
        EXPECT_EQ(fromTexts.errors, Check(change));
        // Holds for both entries: the second lists two levels and three parts, but "two" and "fan"
        // have no file and so do not count.
        EXPECT_EQ(fromTexts.database.LevelsAmount(), 1);
        EXPECT_EQ(fromTexts.database.PartsAmount(), 2);
    }
    // Without the database file there are no names to follow, so one line is the whole result.
    EXPECT_EQ(game::LoadLevelContent(game::ContentTexts{}).errors,
              std::vector<std::string>{"level-database.json: cannot be opened"});
}

// Guards against a loader that reuses an earlier result because a file's size or time looks
// unchanged. Each edit is followed by a new load that has to show it.
TEST_F(LevelContentTest, ALoadSeesEveryChangeToTheFolderSinceTheLoadBefore) {
    // Each step changes what the folder holds without changing any file's size, in the same instant.
    ASSERT_EQ(Check({}), std::vector<std::string>{});
    // Loads the folder anew on each call and returns the number by value, so nothing refers to the
    // temporary content afterwards. Level numbers start at 1.
    const auto finish = [this] { return game::LoadLevelContent(folder.Path()).database.GetLevel(1).finishPosition.x; };
    EXPECT_EQ(finish(), 5.0f);
    std::string level = BASELINE.at("levels/one.json");
    // The finish position is the first "[5, 0, 0]" in the text; the track's last point has the
    // same numbers but comes later and stays as it is. The 9 is the length of the replaced text,
    // and the new text is equally long.
    level.replace(level.find("[5, 0, 0]"), 9, "[6, 0, 0]");
    std::ofstream(folder.Path() / "levels/one.json") << level;
    EXPECT_EQ(finish(), 6.0f) << "a file's bytes";
    // An X is no JSON value, so the file stops parsing while its length stays the same. A single
    // error is expected, not one for each field that could not be read.
    level.replace(level.find("[6, 0, 0]"), 9, "[6, 0, X]");
    std::ofstream(folder.Path() / "levels/one.json") << level;
    EXPECT_EQ(game::LoadLevelContent(folder.Path()).errors.size(), 1u) << "a file that no longer parses";
    std::ofstream(folder.Path() / "levels/one.json") << BASELINE.at("levels/one.json");
    EXPECT_TRUE(game::LoadLevelContent(folder.Path()).errors.empty());
    std::filesystem::remove(folder.Path() / "props/cups.json");
    const std::vector<std::string> errors = game::LoadLevelContent(folder.Path()).errors;
    // Has to stop the test when the list is empty, because front() below needs an element.
    ASSERT_FALSE(errors.empty()) << "a file gone";
    // Searches for a part of the line because this load bypasses Check, so the message may still
    // hold the temporary folder's path.
    EXPECT_NE(errors.front().find("prop[0]: no file"), std::string::npos) << errors.front();
    std::ofstream(folder.Path() / "props/cups.json") << BASELINE.at("props/cups.json");
    EXPECT_TRUE(game::LoadLevelContent(folder.Path()).errors.empty()) << "a file back";
}

TEST_F(LevelContentTest, ShippedContentLoadsClean) {
    const game::LevelContent content =
        game::LoadLevelContent(std::filesystem::path(CR_SOURCE_DIR) / "content");
    EXPECT_EQ(content.errors, std::vector<std::string>{});
    const game::LevelDatabase& database = content.database;
    const int levels = database.LevelsAmount();
    ASSERT_GE(levels, 3);
    EXPECT_EQ(database.PartsAmount(), 6);
    // Compares addresses, so the wrapped number must give the very same record and not an equal
    // copy. With 3 levels, number 4 is level 1.
    EXPECT_EQ(&database.GetLevel(levels + 1), &database.GetLevel(1));  // past the last level the game wraps round
    for (int number = 1; number <= levels; ++number) {
        const game::Level& level = database.GetLevel(number);
        // A fatal check, since the next line reads through the pointer.
        ASSERT_NE(level.BodyPart(), nullptr) << "level " << number;
        EXPECT_EQ(level.BodyPart()->type, game::RoverPartType::Body) << "level " << number;
        EXPECT_FALSE(level.Cardboards().empty()) << "level " << number;
        for (const auto& given : level.Parts()) {
            // Levels share the database's part records rather than holding copies.
            bool shared = false;
            // Parts are numbered from 0, unlike levels. Comparing pointers is what tells a shared
            // record from a copy with the same values.
            for (int part = 0; part < database.PartsAmount(); ++part) shared |= given.Part() == database.GetPart(part);
            EXPECT_TRUE(shared) << "level " << number << ": " << given.Part()->name;
        }
    }
}

}  // namespace
