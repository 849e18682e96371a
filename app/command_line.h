#pragma once
/// The game's command line: parsed into Options, or refused with one clear message (exit code 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "game/level/level_content.h"

namespace app {

enum class Command { Play, CheckContent, Simulate, Explore, Help, Version };

struct Options {
    Command command = Command::Play;
    bool headless = false;
    /// Frames to run; absent: until the window closes (a headless run needs --frames).
    std::optional<long long> frames;
    std::string dataDir;
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    /// Screen size in pixels; absent: 1080x1920 headless, the window's own size otherwise.
    std::optional<int> width, height;
    /// The safe area's insets, in the units of --size; absent: the platform's own.
    std::optional<engine::SafeAreaInsets> safeArea;
    std::string dumpStateFile;
    /// Timed pointer and key events to play back (docs/input-scripts.md).
    std::string inputFile;
    std::string screenshotFile;
    /// Show the UI toolkit's demonstration page instead of the game.
    bool uiGallery = false;
    /// An ads settings file in the content folder read in place of init.json's (for example ads-admob.json).
    std::string adsFile;
    /// Failure scripts for the stand-in ad network: KIND=SCRIPT[,KIND=SCRIPT...].
    std::string adFailures;
    /// Print the player's progress on stdout every frame (app/progress_trace.h).
    bool traceProgress = false;
    /// Keep the best run of each level in the data folder also in a headless run (a window always does).
    bool recordGhosts = false;
    /// Write each frame's CPU and wall time to this file (app/frame_trace.h).
    std::string traceFramesFile;

    // simulate and explore
    /// The level to play; absent: the solution file's (simulate), every level (explore).
    std::optional<int> level;
    std::string solutionFile;
    std::string partsList;
    /// Print the outcome as JSON instead of a sentence.
    bool json = false;

    // explore
    /// Sampled attempts per level.
    int samples = 200;
};

struct ParseResult {
    std::optional<Options> options;
    /// Set when parsing failed: one line naming the argument and the problem.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// --content, else the content installed beside the program (engine::Paths::DefaultContentFolder).
std::filesystem::path ContentFolder(const Options& options);
/// The level content of `content`, read without echoing its log: the commands print its errors themselves.
game::LevelContent ReadLevelContent(const std::filesystem::path& content);

/// The --help text.
std::string UsageText();

}  // namespace app
