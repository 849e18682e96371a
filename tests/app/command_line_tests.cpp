/*
 * Pins down how a list of arguments becomes either a set of options or a refusal. Each test calls
 * ParseCommandLine and looks at the two halves of its result: options, which is empty when the
 * input is refused, and error, the text that says why. The tests cover a full run, the narrower
 * check-content command, a table of bad input and the precedence of help and version. Nothing is
 * launched, so the paths need not exist.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using app::Command;
using app::ParseCommandLine;

TEST(CommandLine, ReadsEveryOptionOfAHeadlessRun) {
    // --frames has to accompany --headless, which is refused on its own in the table of bad input
    // below.
    const auto result = ParseCommandLine({"--headless", "--frames", "300", "--data-dir", "/tmp/d", "--content", "c",
                                          "--seed", "42", "--size", "720x1280", "--dump-state", "s.json",
                                          "--screenshot", "shot.png", "--trace-frames", "frames.txt",
                                          "--safe-area", "120,80,0,44"});
    // Stops the test here on a refusal, because the next line dereferences the optional.
    ASSERT_TRUE(result.options) << result.error;
    const app::Options& options = *result.options;
    EXPECT_EQ(options.command, Command::Play);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 300);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.contentDir, "c");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.dumpStateFile, "s.json");
    EXPECT_EQ(options.screenshotFile, "shot.png");
    EXPECT_EQ(options.traceFramesFile, "frames.txt");
    // The order is top, bottom, left, right. The four numbers all differ, so a swapped pair would
    // show.
    EXPECT_EQ(options.safeArea, (engine::SafeAreaInsets{120, 80, 0, 44}));
    EXPECT_FALSE(ParseCommandLine({}).options->safeArea) << "the platform's own without the option";
}

TEST(CommandLine, CheckContentTakesOnlyTheContentFolder) {
    const auto result = ParseCommandLine({"check-content", "--content", "x"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::CheckContent);
    EXPECT_EQ(result.options->contentDir, "x");
    // The same word is accepted in the play run above, but gives no options after check-content.
    EXPECT_FALSE(ParseCommandLine({"check-content", "--headless"}).options);
}

// Each row pairs arguments with a fragment its message must contain, so the rest of the wording
// may change freely. Several rows sit right at a limit: a side of 8193 is one pixel over 8192, and
// insets of 1000 and 920 add up to exactly the 1920 width, so a screen with nothing left is
// refused as well as one overrun. A new option that takes a path needs its own row for the empty
// string.
TEST(CommandLine, RefusesBadInputWithOneMessageNamingTheArgument) {
    const struct {
        std::vector<std::string> arguments;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "0"}, "'0' is not a positive"},
        {{"--frames", "12abc"}, "'12abc'"},
        {{"--frames", "-5"}, "'-5'"},
        {{"--seed", "minus"}, "--seed: 'minus'"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--size", "1080"}, "--size: '1080'"},
        {{"--size", "0x10"}, "'0x10'"},
        {{"--size", "99999x10"}, "'99999x10' is larger than the game can draw"},
        {{"--size", "16384x16384"}, "each side at most 8192 pixels"},
        {{"--size", "1080x8193"}, "each side at most 8192 pixels"},
        {{"--size", "10x"}, "'10x'"},
        {{"--headless"}, "--headless needs --frames"},
        {{"--safe-area"}, "--safe-area needs TOP,BOTTOM,LEFT,RIGHT"},
        {{"--safe-area", "120,80"}, "--safe-area: '120,80' is not TOP,BOTTOM,LEFT,RIGHT"},
        {{"--safe-area", "1,2,3,4,5"}, "'1,2,3,4,5'"},
        {{"--safe-area", "120,-1,0,0"}, "'120,-1,0,0'"},
        {{"--safe-area", "a,b,c,d"}, "'a,b,c,d'"},
        {{"--safe-area", "0,0,0,9000"}, "from 0 to 8192"},
        {{"--safe-area", "1000,920,0,0"}, "leave nothing of the 540x960 screen's height"},
        {{"--headless", "--frames", "1", "--size", "1920x1080", "--safe-area", "0,0,1000,920"},
         "left and right together (1920) leave nothing of the 1920x1080 screen's width"},
        {{"--ads", "levels/level-01.json"}, "'levels/level-01.json' is not an ads settings file"},
        {{"--ads", "my-ads.json"}, "use ads.json or ads-NAME.json"},
        {{"--dump-state"}, "--dump-state needs"},
        {{"--trace-frames"}, "--trace-frames needs"},
        // An empty path used to mean the default: --data-dir '' played on the player's real folder.
        {{"--data-dir", ""}, "--data-dir: the path is empty"},
        {{"--content", ""}, "--content: the path is empty"},
        {{"check-content", "--content", ""}, "--content: the path is empty"},
        {{"simulate", "--solution", ""}, "--solution: the path is empty"},
        {{"--dump-state", ""}, "--dump-state: the path is empty"},
        {{"--input", ""}, "--input: the path is empty"},
        {{"--screenshot", ""}, "--screenshot: the path is empty"},
        {{"--ads", ""}, "--ads: the path is empty"},
        {{"--trace-frames", ""}, "--trace-frames: the path is empty"},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.arguments);
        // These checks do not stop the loop, so one failing row does not hide the rows after it.
        // Only the first argument is printed, and the error text below helps tell rows with the
        // same option apart.
        EXPECT_FALSE(result.options) << c.arguments[0];
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
    }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
    // --headless without --frames is an error by itself, so getting Help here shows that the
    // request for help is honoured before that rule can refuse the line.
    EXPECT_EQ(ParseCommandLine({"--headless", "--help"}).options->command, Command::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).options->command, Command::Version);
}

}  // namespace
