#pragma once
// The pieces of the crash-safety test: a scripted session recorded with the whole-game player, the binary
// playing it with --trace-progress (and killed at a chosen moment), and what a data folder then gives the
// game's own loaders and its next start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace crash_session {

/// One line of --trace-progress: what the game held at the end of a frame's call-ins. The defaults are a
/// first launch's, before anything is credited.
struct Progress {
    long long frame = 0;
    int coins = 0;
    int level = 1;
    std::vector<int> unlocked;
};

/// The arguments of a headless, seeded run of `frames` frames on the data folder `data`.
std::vector<std::string> GameArguments(const std::filesystem::path& data, const std::string& frames);

/// The line's progress, or nullopt when it is not a trace line.
std::optional<Progress> ParseProgress(const std::string& line);

struct Session {
    /// An input script (docs/input-scripts.md).
    std::string script;
    /// Frames the binary runs to play it all.
    int frames = 0;
};

/// A first launch played at the binary's screen, making every kind of credit the game has: the consent
/// answered, level 1 assembled and won (coins picked up, the level, the reward), the reward multiplied by
/// an advert, a random skin bought in the store and an advert's coins taken there.
testing::AssertionResult RecordSession(Session& session);

/// When to kill: once the trace line of `afterFrame` has been read (0: as soon as the game is started),
/// and `delay` later.
struct KillMoment {
    long long afterFrame = 0;
    std::chrono::microseconds delay{0};
};

struct SessionRun {
    /// Every trace line the game printed, read to the end after a kill.
    std::vector<Progress> trace;
    /// -1 when a signal ended it.
    int exitCode = -1;
    /// Wall time from the start to the first trace line, and from there to the end.
    double startSeconds = 0.0, playSeconds = 0.0;
};

/// The session (its input script in `script`) played in `folder`/data, its trace read as it comes; killed
/// at `kill` when one is given. The game's stderr goes to `folder`/stderr.txt.
SessionRun RunSession(const Session& session, const std::filesystem::path& script,
                      const std::filesystem::path& folder, std::optional<KillMoment> kill);

/// What a data folder gives the game's own loaders, and what is wrong with the folder.
struct Saved {
    int coins = 0;
    int level = 1;
    std::vector<int> unlocked;
    /// Warnings and errors of the loaders, ".corrupt" copies and any other file the game does not write.
    std::vector<std::string> problems;
    /// A temporary file of an interrupted write is there.
    bool temporaryLeft = false;
};

Saved ReadDataFolder(const std::filesystem::path& data);

/// A short start on a data folder with its state dumped: the progress the next start gives the player, and
/// every warning or error it printed.
struct NextStart {
    nlohmann::json state;
    std::vector<std::string> complaints;
};

/// Starts the game on `data` for a second; its dump and stderr go to `folder`.
NextStart StartAgain(const std::filesystem::path& data, const std::filesystem::path& folder);

}  // namespace crash_session
