// The monkey: the real game played headless through its input by random hands (monkey_hands.h), for as
// many seeds as fit in a time budget, with the invariants of monkey_watch.h checked after every frame.
// Each game runs in a child process, so a crash counts as a broken invariant. A broken invariant prints the
// seed, the frame and the input script that plays the same game in the binary; kept scripts
// (tests/monkey/scripts/) replay games that once broke one. docs/testing.md, "Monkey".

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "tests/monkey/monkey_hands.h"
#include "tests/monkey/monkey_watch.h"

namespace {

namespace fs = std::filesystem;
using whole_game::Player;

/// Test cases that share the budget's seeds, so ctest can run them side by side.
constexpr int SHARDS = 4;
/// Seconds of play per shard, frames per game: the suite's short run (CR_MONKEY_SECONDS,
/// CR_MONKEY_FRAMES change them).
constexpr double DEFAULT_SECONDS = 15.0;
constexpr long DEFAULT_FRAMES = 5400;
/// Frames a kept script's game runs past its last event.
constexpr long SCRIPT_TAIL = 600;

double Setting(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

fs::path ScriptFolder() {
    const fs::path folder = fs::temp_directory_path() / "cardboard-rover-monkey";
    fs::create_directories(folder);
    return folder;
}

struct Outcome {
    std::string broken;
    long frame = 0;
    std::string summary;
};

/// One game of `frames` frames from a first launch (the consent panel up), as the binary starts on an
/// empty data folder with --seed 0. `feed` runs before each frame.
template <typename Feed>
Outcome Play(long frames, Feed&& feed) {
    Player player(1, game::HeadlessGame::Launch::First);
    if (!player.game.Problems().empty()) return {"the game did not start: " + player.game.Problems().front(), 0, {}};
    monkey::Watch watch(player);
    for (long frame = 1; frame <= frames; ++frame) {
        feed(player, watch);
        player.Frames(1);
        std::string broken = watch.AfterFrame();
        if (!broken.empty()) return {std::move(broken), frame, watch.Summary()};
    }
    return {{}, frames, watch.Summary()};
}

/// The command that plays the script's game in the binary, up to the frame that broke.
std::string ReplayCommand(const fs::path& script, long gameFrames) {
    return "build/app/cardboard-rover --headless --seed 0 --frames " + std::to_string(gameFrames) +
           " --data-dir \"$(mktemp -d)\" --input " + script.string();
}

/// What one seed's game came to.
struct GameReport {
    Outcome outcome;
    /// Frames the game ran before the monkey's first (start-up), so the binary's frame count is theirs plus.
    long startFrames = 0;
};

/// One seed's game, its input written to `scriptFile` as it is fed.
GameReport PlaySeed(std::uint64_t seed, long frames, const fs::path& scriptFile) {
    std::ofstream sink(scriptFile);
    GameReport report;
    std::unique_ptr<monkey::Hands> hands;
    report.outcome = Play(frames, [&](Player& player, monkey::Watch& watch) {
        if (!hands) {
            hands = std::make_unique<monkey::Hands>(player, seed);
            hands->sink = &sink;
            hands->afterEvent = [&watch] { watch.AfterEvent(); };
            report.startFrames = static_cast<long>(player.game.Context().time.FrameCount());
        }
        hands->BeforeFrame(watch.Calm());
    });
    return report;
}

/// Two seconds past the script's last event: a game that crashed had got no further.
long FramesOfScript(const fs::path& scriptFile) {
    std::ifstream in(scriptFile);
    double last = 0.0;
    for (std::string line; std::getline(in, line);) last = std::strtod(line.c_str(), nullptr);
    return static_cast<long>(last * 60.0) + 120;
}

/// PlaySeed in a child process: a crash (or a sanitizer's abort) is then reported with its seed and script
/// like a broken invariant, and the next seeds still play.
GameReport PlayInChild(std::uint64_t seed, long frames, const fs::path& scriptFile) {
    int channel[2];
    if (::pipe(channel) != 0) return {{"no pipe to the game's process", 0, {}}, 0};
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const GameReport report = PlaySeed(seed, frames, scriptFile);
        const std::string text = std::to_string(report.outcome.frame) + "\n" + std::to_string(report.startFrames) +
                                 "\n" + report.outcome.summary + "\n" + report.outcome.broken;
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + written, text.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        std::cout.flush();
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = child < 0                ? "could not be started"
                                : WIFSIGNALED(status) ? "crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                                      : "ended with exit code " + std::to_string(WEXITSTATUS(status));
        return {{"the game " + how, FramesOfScript(scriptFile), "crashed"}, 0};
    }
    std::istringstream in(text);
    GameReport report;
    std::string line;
    std::getline(in, line);
    report.outcome.frame = std::strtol(line.c_str(), nullptr, 10);
    std::getline(in, line);
    report.startFrames = std::strtol(line.c_str(), nullptr, 10);
    std::getline(in, report.outcome.summary);
    std::getline(in, report.outcome.broken, '\0');
    return report;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, PlaysRandomGamesWithoutBreakingAnInvariant) {
    const double budget = Setting("CR_MONKEY_SECONDS", DEFAULT_SECONDS);
    const long frames = static_cast<long>(Setting("CR_MONKEY_FRAMES", DEFAULT_FRAMES));
    const char* only = std::getenv("CR_MONKEY_SEED");
    if (only && GetParam() != 0) GTEST_SKIP() << "CR_MONKEY_SEED plays one seed, in the first shard";
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int games = 0;
    for (std::uint64_t seed = only ? std::strtoull(only, nullptr, 10) : static_cast<std::uint64_t>(GetParam());
         only ? games == 0 : elapsed() < budget; seed += SHARDS) {
        const fs::path scriptFile = ScriptFolder() / ("seed-" + std::to_string(seed) + ".txt");
        std::cout << "monkey: seed " << seed << ", its input so far in " << scriptFile.string() << std::endl;
        const GameReport report = PlayInChild(seed, frames, scriptFile);
        const Outcome& outcome = report.outcome;
        ++games;
        std::cout << "monkey: seed " << seed << ": " << outcome.summary << std::endl;
        if (!outcome.broken.empty()) {
            // The script stays in its file; the next seeds still play, so one run lists every fault it meets.
            ADD_FAILURE() << "seed " << seed << ", frame " << outcome.frame << " of the monkey's play: " << outcome.broken
                          << "\nReplay: " << ReplayCommand(scriptFile, report.startFrames + outcome.frame)
                          << "\nRepeat: CR_MONKEY_SEED=" << seed << " build/tests/monkey/monkey_tests\nScript:\n"
                          << ReadText(scriptFile);
            continue;
        }
        fs::remove(scriptFile);
    }
    std::cout << "monkey: " << games << " games of up to " << frames << " frames in " << elapsed() << " s" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Shards, Monkey, ::testing::Range(0, SHARDS));

/// Kept scripts: games that once broke an invariant, played again through the same input path.
/// CR_MONKEY_SCRIPT=FILE plays that script alone (a failing seed's, say) with the invariants checked.
TEST(MonkeyScripts, KeptGamesPlayBackWithoutBreakingAnInvariant) {
    std::vector<fs::path> files;
    if (const char* one = std::getenv("CR_MONKEY_SCRIPT")) {
        files.emplace_back(one);
    } else {
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(CR_SOURCE_DIR) / "tests" / "monkey" / "scripts")) {
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
    }
    for (const fs::path& file : files) {
        const engine::InputScript script = engine::ParseInputScript(ReadText(file), file.filename().string());
        ASSERT_TRUE(script.errors.empty()) << script.errors.front();
        ASSERT_FALSE(script.events.empty()) << file;
        std::size_t next = 0;
        const long frames = static_cast<long>(script.events.back().time * 60.0) + SCRIPT_TAIL;
        const Outcome played = Play(frames, [&](Player& player, monkey::Watch&) {
            engine::Context& context = player.game.Context();
            const double due = context.time.UnscaledTimeSinceStart() + game::HeadlessGame::FRAME + 1e-6;
            for (; next < script.events.size() && script.events[next].time <= due; ++next) {
                const engine::ScriptedEvent& event = script.events[next];
                if (event.isPointer) {
                    engine::PointerEvent pointer = event.pointer;
                    pointer.position = event.Position(context.screen.Width(), context.screen.Height());
                    context.input.Feed(pointer);
                } else {
                    context.input.Feed(event.key);
                }
            }
        });
        EXPECT_TRUE(played.broken.empty())
            << file.filename().string() << ", frame " << played.frame << ": " << played.broken;
    }
}

}  // namespace
