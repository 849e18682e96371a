#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using app::Command;
using app::ParseCommandLine;

TEST(CommandLine, ReadsEveryOptionOfAHeadlessRun) {
    const auto result = ParseCommandLine({"--headless", "--frames", "300", "--data-dir", "/tmp/d", "--content", "c",
                                          "--seed", "42", "--size", "720x1280", "--dump-state", "s.json",
                                          "--screenshot", "shot.png", "--trace-frames", "frames.txt"});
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
}

TEST(CommandLine, CheckContentTakesOnlyTheContentFolder) {
    const auto result = ParseCommandLine({"check-content", "--content", "x"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::CheckContent);
    EXPECT_EQ(result.options->contentDir, "x");
    EXPECT_FALSE(ParseCommandLine({"check-content", "--headless"}).options);
}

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
        EXPECT_FALSE(result.options) << c.arguments[0];
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
    }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(ParseCommandLine({"--headless", "--help"}).options->command, Command::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).options->command, Command::Version);
}

}  // namespace
