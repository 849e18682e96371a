// Checking the content as the game's start reads it: one broken file gives the lines about that file and none
// blaming the files that are intact, and every ads settings file `--ads` can name is checked as the game
// would read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ads/ads_settings_override.h"
#include "game/scene/game_scene.h"
#include "game/scene/headless_game.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped content to break.
struct ContentCopy {
    ContentCopy() { fs::copy(fs::path(CR_SOURCE_DIR) / "content", path, fs::copy_options::recursive); }
    // The file must already hold valid JSON, since a parse failure throws and ends the test before
    // anything is broken.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json json = nlohmann::json::parse(std::ifstream(path / file));
        change(json);
        // Opening the stream truncates the file, which is harmless here: the reading stream was a
        // temporary, closed when its own statement ended.
        std::ofstream(path / file) << json.dump();
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }

    // Declared before path on purpose: members initialise in declaration order, and path is built
    // from folder.Path().
    testing_support::TempFolder folder;
    fs::path path = folder.Path() / "content";
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(ContentCheck, OneBrokenFileGivesLinesAboutThatFileOnly) {
    using Json = nlohmann::json;
    // A file is broken in one of two ways: Write leaves text that is cut off and no longer parses,
    // Edit leaves valid JSON with a key gone or a value changed. The two level-database cases
    // spoil an entry in a list, and the blame has to fall on the database.
    const struct {
        const char* file;
        std::function<void(const ContentCopy&)> breakIt;
    } cases[] = {
        {"parts/wheel.json", [](const ContentCopy& c) { c.Write("parts/wheel.json", R"({"type": "Wheel", )"); }},
        {"parts/body.json", [](const ContentCopy& c) { c.Edit("parts/body.json", [](Json& j) { j.erase("snapPoints"); }); }},
        {"props/lamp.json", [](const ContentCopy& c) { c.Edit("props/lamp.json", [](Json& j) { j["type"] = "Lampp"; }); }},
        {"levels/level-03.json", [](const ContentCopy& c) { c.Write("levels/level-03.json", "[1, 2"); }},
        {"store/store.json", [](const ContentCopy& c) { c.Write("store/store.json", "{"); }},
        {"level-database.json",
         [](const ContentCopy& c) { c.Edit("level-database.json", [](Json& j) { j["roverParts"][1] = "whee"; }); }},
        {"level-database.json",
         [](const ContentCopy& c) { c.Edit("level-database.json", [](Json& j) { j["prop"][0] = 5; }); }},
    };
    for (const auto& test : cases) {
        // A fresh copy for each case, so the damage of one case cannot show up in the errors of
        // the next.
        const ContentCopy copy;
        test.breakIt(copy);
        const std::vector<std::string> errors = game::CheckAllContent(copy.path);
        // Without this, an empty list would skip the loop below and the case would pass with
        // nothing checked.
        ASSERT_FALSE(errors.empty()) << test.file;
        const std::string prefix = (copy.path / test.file).string() + ": ";
        // rfind with position 0 can match only at the start of the line, so this is a starts-with
        // test: the line must open with the broken file's full path and a colon.
        for (const std::string& line : errors)
            EXPECT_EQ(line.rfind(prefix, 0), 0u) << test.file << " broken:\n" << Lines(errors);
    }
}

TEST(ContentCheck, EveryAdsSettingsFileIsCheckedAsTheAdsOptionReadsIt) {
    const ContentCopy copy;
    copy.Write("ads-admob.json", "{}");
    // An untouched copy of ads.json under another name: it is intact, so no line may blame it,
    // while the "{}" beside it must be reported.
    fs::copy_file(copy.path / "ads.json", copy.path / "ads-spare.json");
    const std::vector<std::string> checked = game::CheckAllContent(copy.path);
    ASSERT_FALSE(checked.empty()) << "an empty ads-admob.json called valid";
    const std::string prefix = (copy.path / "ads-admob.json").string() + ": ";
    for (const std::string& line : checked) EXPECT_EQ(line.rfind(prefix, 0), 0u) << Lines(checked);

    const game::HeadlessGame game(copy.path, 1, 0, game::HeadlessGame::Launch::Returning,
                                  {.settingsFile = "ads-admob.json", .failures = {}});
    // Whole lists are compared, so the started game must report the same lines in the same order
    // as the check did.
    EXPECT_EQ(game.Problems(), checked) << "the game started with --ads ads-admob.json refuses it alike";
    EXPECT_TRUE(game::IsAdsSettingsFileName("ads-spare.json"));
    EXPECT_FALSE(game::IsAdsSettingsFileName("levels/level-01.json"));
    EXPECT_FALSE(game::IsAdsSettingsFileName("ads-.json"));
}

}  // namespace
