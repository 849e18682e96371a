// The real binary played from an input script, as a replay would: a first launch answered on the consent
// panel, level 1's tray parts dragged onto their snap points, PLAY, and the state dump at the level-complete
// page. The script is what the same game played headless at the binary's screen size was fed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "engine/content/content_reader.h"
#include "engine/platform/system_browser.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/scene/solution.h"
#include "tests/game/scene/game_player.h"
#include "tests/support/temp_folder.h"

namespace {

using whole_game::Player;

/// The taps and drags of a first launch played headless: Accept, level 1's parts dragged on, PLAY.
std::string ScriptOfAFirstLaunch() {
    // This player runs inside the test process and its moves are written out as text. The checks
    // here are EXPECT rather than ASSERT because a fatal gtest assertion returns without a value,
    // which a function returning a string cannot do.
    Player player(1, game::HeadlessGame::Launch::First);
    EXPECT_TRUE(player.game.Problems().empty());
    std::ostringstream script;
    // The script is attached before the first wait, so the recording covers everything the player
    // does from then on, including the second spent before the consent panel is answered.
    player.script = &script;
    player.Seconds(1.0f);
    EXPECT_TRUE(player.Tap(whole_game::ACCEPT));
    player.Seconds(1.0f);
    const std::vector<std::string> problems = player.AssembleLevelOne();
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry, so an empty list is never read.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    EXPECT_TRUE(game::LevelController::Rover()->IsRunning());
    return script.str();
}

TEST(WholeGameReplay, AScriptedFirstLaunchAnswersTheConsentAssemblesLevelOneAndWinsIt) {
    const std::string script = ScriptOfAFirstLaunch();
    ASSERT_FALSE(script.empty());
    testing_support::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the binary is started.
    std::ofstream(folder.Path() / "run.txt") << script;
    const std::filesystem::path dump = folder.Path() / "state.json";
    const std::string command = std::string(CR_GAME_BINARY) + " --headless --frames 1200 --content " +
                                Player::GameContent().string() + " --data-dir " + (folder.Path() / "data").string() +
                                " --input " + (folder.Path() / "run.txt").string() + " --dump-state " +
                                dump.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    // The output is read to its end before pclose, because a child facing a full pipe would block
    // on its next write and never exit.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    // WIFEXITED comes first because WEXITSTATUS means something only for a process that exited by
    // itself, not for one ended by a signal.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output << "\nscript:\n" << script;

    std::ifstream in(dump);
    // With exceptions turned off, a missing or broken dump gives a discarded value, so the next
    // check can fail with the binary's output as its message.
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << output;
    EXPECT_EQ(state["ads"]["consent"], 1);
    EXPECT_EQ(state["preferences"]["GDPR_STATE"], 1) << state["preferences"].dump();
    EXPECT_TRUE(state["ads"]["firstAdsLoaded"].get<bool>());
    EXPECT_TRUE(state["ads"]["showing"]["banner"].get<bool>());
    EXPECT_FALSE(state["ads"]["showing"]["consentPanel"].get<bool>());
    EXPECT_EQ(state["rover"]["state"], "finished");
    engine::ContentFile file = engine::ContentFile::Load(Player::GameContent() / "solutions" / "level-01.json");
    // The expected parts come from the solution file, not from the recording. Each one only has to
    // be found among the rover's parts, so further parts on the rover do no harm.
    for (const game::Placement& placement : game::ReadSolution(file).placements) {
        // JSON objects compare by their whole set of keys and values, so an entry in the dump
        // matches only if it holds exactly these two keys.
        const nlohmann::json part = {{"part", placement.part}, {"snap", placement.snap}};
        EXPECT_NE(std::find(state["rover"]["parts"].begin(), state["rover"]["parts"].end(), part),
                  state["rover"]["parts"].end())
            << "dragged on: " << part.dump() << " in " << state["rover"].dump();
    }
    EXPECT_EQ(state["page"], "UIComplete");
    EXPECT_EQ(state["level"], 2);
    EXPECT_GT(state["coins"].get<int>(), 0);
}

// Plays the tap on the privacy link twice: in the test process to record it, then in the binary to
// see that it starts nothing.
TEST(WholeGameReplay, AHeadlessRunOpensNoBrowserForATappedLink) {
    std::ostringstream script;
    {
        // While recording, the link's launcher is replaced by one that only reports success, so
        // the tap does not open a browser on the machine running the test. The previous launcher
        // is put back before the block ends.
        const auto previous = engine::SystemBrowser::SetLauncher([](const std::string&) { return true; });
        Player player(1, game::HeadlessGame::Launch::First);
        player.script = &script;
        player.Seconds(1.0f);
        EXPECT_TRUE(player.Tap("GDPRPanel/Consent/Card/Privacy"));
        engine::SystemBrowser::SetLauncher(previous);
    }
    testing_support::TempFolder folder;
    std::ofstream(folder.Path() / "run.txt") << script.str();
    // A browser of our own first on the path: it leaves a mark when anything starts it.
    const std::filesystem::path bin = folder.Path() / "bin";
    const std::filesystem::path mark = folder.Path() / "browser-started";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\ntouch " << mark.string() << "\n";
    // The shell script needs its execute bit, or a search along the path would pass it over and
    // the mark could never appear.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The assignment in front of the command holds for this one process. Putting the folder before
    // the old path makes its xdg-open the first one found.
    const std::string command = "PATH=" + bin.string() + ":$PATH " + CR_GAME_BINARY + " --headless --frames 240 --content " +
                                Player::GameContent().string() + " --data-dir " + (folder.Path() / "data").string() +
                                " --input " + (folder.Path() / "run.txt").string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // This line in the output proves that the tap reached the link. Without it, a tap that missed
    // would also leave no mark and the test would pass for nothing.
    EXPECT_NE(output.find("a headless run opens no browser: https://"), std::string::npos) << output;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a started browser runs on by itself
    EXPECT_FALSE(std::filesystem::exists(mark));
}

}  // namespace
