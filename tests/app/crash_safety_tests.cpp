// The real binary killed with SIGKILL at random moments of a scripted session, many times over. After each
// kill the data folder must load with the game's own loaders (no half-written file, no ".corrupt" copy, no
// stray file), hold every credit the game reported two frames or more before the kill (--trace-progress
// says, frame by frame, what it holds), and give the next start exactly that progress.
//
// CR_CRASH_KILLS=N sets the number of kills (a long mode: 500), CR_CRASH_SEED=S repeats a run of kill times.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/core/context.h"
#include "game/store/store_controller.h"
#include "tests/app/crash_session.h"
#include "tests/app/game_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace crash_session;
using game::StoreController;

std::string Describe(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return "[" + text + "]";
}

/// What the saved progress lacks of the credits traced two frames or more before the last line (the kill
/// came after it), or holds that the game never had in those last frames. A file is written at the end of
/// a frame, after its line, so the files hold one of the last three frames' coins and level; the store is
/// also written as a purchase is made, so its list may run one frame ahead.
std::vector<std::string> CheckCredits(const std::vector<Progress>& trace, const Saved& saved) {
    std::vector<std::string> faults;
    const long long lastFrame = trace.empty() ? 0 : trace.back().frame;
    std::vector<Progress> candidates;
    if (trace.empty() || trace.front().frame > lastFrame - 2)
        candidates.push_back(Progress{});  // nothing due yet
    for (const Progress& progress : trace) {
        if (progress.frame >= lastFrame - 2) candidates.push_back(progress);
    }
    const auto had = [&](auto member, int value) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [&](const Progress& p) { return p.*member == value; });
    };
    std::string window;
    for (const Progress& p : candidates)
        window += " (coins " + std::to_string(p.coins) + ", level " + std::to_string(p.level) + ")";
    if (!had(&Progress::coins, saved.coins))
        faults.push_back("saved coins " + std::to_string(saved.coins) + ", the last frames had" + window);
    if (!had(&Progress::level, saved.level))
        faults.push_back("saved level " + std::to_string(saved.level) + ", the last frames had" + window);
    const auto due = std::find_if(trace.rbegin(), trace.rend(),
                                  [&](const Progress& p) { return p.frame <= lastFrame - 2; });
    if (due != trace.rend()) {
        for (const int id : due->unlocked) {
            if (std::find(saved.unlocked.begin(), saved.unlocked.end(), id) == saved.unlocked.end())
                faults.push_back("product " + std::to_string(id) + ", unlocked by frame " +
                                 std::to_string(due->frame) + ", is not saved: " + Describe(saved.unlocked));
        }
    }
    return faults;
}

/// Runs `work(0..count-1)` on a few threads: the games are separate processes, so they can overlap.
void ForEach(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::thread& thread : threads) thread.join();
}

class CrashSafety : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        suite_ = new Suite;
        const testing::AssertionResult recorded = RecordSession(suite_->session);
        if (!recorded) {
            suite_->failure = recorded.message();
            return;
        }
        suite_->script = suite_->folder.Path() / "session.txt";
        std::ofstream(suite_->script) << suite_->session.script;
        suite_->baseline = RunSession(suite_->session, suite_->script, suite_->folder.Path(), std::nullopt);
    }
    static void TearDownTestSuite() {
        delete suite_;
        suite_ = nullptr;
    }
    void SetUp() override {
        if (!suite_->failure.empty()) GTEST_FAIL() << suite_->failure;
        if (suite_->baseline.trace.empty()) GTEST_FAIL() << "the uninterrupted session traced nothing";
    }

    struct Suite {
        testing_support::TempFolder folder;
        Session session;
        fs::path script;
        SessionRun baseline;
        std::string failure;
    };
    static Suite* suite_;
};

CrashSafety::Suite* CrashSafety::suite_ = nullptr;

TEST_F(CrashSafety, AnUninterruptedSessionCreditsEverythingAndKeepsItInItsDataFolder) {
    const SessionRun& run = suite_->baseline;
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<Progress>& trace = run.trace;
    for (std::size_t i = 1; i < trace.size(); ++i)
        ASSERT_EQ(trace[i].frame, trace[i - 1].frame + 1) << "a line every frame";
    EXPECT_EQ(trace.back().frame, suite_->session.frames);
    // The session makes every kind of credit, so the kills below have something to lose.
    bool pickedUp = false, spent = false;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        pickedUp = pickedUp || trace[i].coins == trace[i - 1].coins + 1;
        spent = spent || trace[i].coins < trace[i - 1].coins;
    }
    EXPECT_TRUE(pickedUp) << "no coin picked up";
    EXPECT_TRUE(spent) << "nothing bought";
    EXPECT_EQ(trace.back().level, 2);
    EXPECT_GT(trace.back().unlocked.size(), trace.front().unlocked.size());
    EXPECT_GT(trace.back().coins, 0);

    const Saved saved = ReadDataFolder(suite_->folder.Path() / "data");
    EXPECT_TRUE(saved.problems.empty()) << saved.problems.front();
    EXPECT_FALSE(saved.temporaryLeft);
    EXPECT_EQ(saved.coins, trace.back().coins);
    EXPECT_EQ(saved.level, trace.back().level);
    EXPECT_EQ(saved.unlocked, trace.back().unlocked);
}

int KillCount() {
    if (const char* count = std::getenv("CR_CRASH_KILLS")) return std::max(1, std::atoi(count));
#if defined(__SANITIZE_ADDRESS__)
    return 12;  // each start costs several times as much under the sanitizers
#else
    return 40;
#endif
}

/// Kill moments spread over the whole session: during start-up, in the frame of a change (where the
/// files are written), and at any frame, each a random fraction of a frame's time after its trace line.
std::vector<KillMoment> KillMoments(const SessionRun& baseline, std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    const std::vector<Progress>& trace = baseline.trace;
    std::vector<long long> changes;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const Progress &before = trace[i - 1], &now = trace[i];
        if (now.coins != before.coins || now.level != before.level || now.unlocked != before.unlocked)
            changes.push_back(now.frame);
    }
    const double frameSeconds = baseline.playSeconds / static_cast<double>(trace.size());
    const auto micros = [&](double seconds) {
        return std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, static_cast<long long>(seconds * 1e6))(random));
    };
    std::vector<KillMoment> moments;
    for (int i = 0; i < count; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 7)(random);
        if (kind == 0) {
            moments.push_back({0, micros(baseline.startSeconds)});
        } else if (kind <= 3 && !changes.empty()) {
            moments.push_back(
                {changes[std::uniform_int_distribution<std::size_t>(0, changes.size() - 1)(random)],
                 micros(frameSeconds)});
        } else {
            const long long frame =
                std::uniform_int_distribution<long long>(trace.front().frame, trace.back().frame)(random);
            moments.push_back({frame, micros(2.0 * frameSeconds)});
        }
    }
    return moments;
}

TEST_F(CrashSafety, AKillAtAnyMomentLosesNoCreditLeavesEveryFileWholeAndTheNextStartResumesThere) {
    const std::uint64_t seed = [] {
        if (const char* text = std::getenv("CR_CRASH_SEED"))
            return static_cast<std::uint64_t>(std::strtoull(text, nullptr, 10));
        return static_cast<std::uint64_t>(std::random_device{}());
    }();
    SCOPED_TRACE("kill times from seed " + std::to_string(seed) + " (CR_CRASH_SEED=" + std::to_string(seed) +
                 " repeats them)");
    const std::vector<KillMoment> moments = KillMoments(suite_->baseline, seed, KillCount());
    const int count = static_cast<int>(moments.size());
    testing_support::TempFolder folder;
    const auto killFolder = [&](int i) { return folder.Path() / ("kill-" + std::to_string(i)); };

    std::vector<SessionRun> runs(moments.size());
    ForEach(count, [&](int i) {
        fs::create_directories(killFolder(i));
        runs[i] = RunSession(suite_->session, suite_->script, killFolder(i), moments[i]);
    });
    std::vector<Saved> saved;
    for (int i = 0; i < count; ++i) saved.push_back(ReadDataFolder(killFolder(i) / "data"));
    std::vector<NextStart> next(moments.size());
    ForEach(count, [&](int i) { next[i] = StartAgain(killFolder(i) / "data", killFolder(i)); });

    const std::vector<int> defaults = suite_->baseline.trace.front().unlocked;
    int killed = 0, temporaryLeft = 0;
    for (int i = 0; i < count; ++i) {
        const SessionRun& run = runs[i];
        const long long lastFrame = run.trace.empty() ? 0 : run.trace.back().frame;
        SCOPED_TRACE("kill " + std::to_string(i) + " after frame " + std::to_string(moments[i].afterFrame) +
                     " + " + std::to_string(moments[i].delay.count()) + " us, last line frame " +
                     std::to_string(lastFrame));
        killed += run.exitCode == -1;
        temporaryLeft += saved[i].temporaryLeft;
        for (const std::string& problem : saved[i].problems) ADD_FAILURE() << problem;
        for (const std::string& fault : CheckCredits(run.trace, saved[i])) ADD_FAILURE() << fault;
        for (const std::string& complaint : next[i].complaints) ADD_FAILURE() << "next start: " << complaint;
        const nlohmann::json& state = next[i].state;
        ASSERT_FALSE(state.is_discarded()) << "next start dumped no state";
        EXPECT_EQ(state["coins"], saved[i].coins) << "next start";
        EXPECT_EQ(state["level"], saved[i].level) << "next start";
        EXPECT_EQ(state["store"]["unlockedProductsIds"],
                  saved[i].unlocked.empty() ? defaults : saved[i].unlocked)
            << "next start";
    }
    EXPECT_GT(killed, count / 2) << "most runs must really be killed, not end on their own";
    std::printf("%d of %d runs killed, %d of them in the middle of a write (a temporary file left)\n", killed,
                count, temporaryLeft);
}

TEST_F(CrashSafety, TheTemporaryFilesOfAnInterruptedWriteAreNeverReadAndTheNextStartRemovesThem) {
    testing_support::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::copy(suite_->folder.Path() / "data", data);
    const Saved before = ReadDataFolder(data);
    ASSERT_TRUE(before.problems.empty()) << before.problems.front();
    // A whole preferences file that was never renamed into place, with progress the player never had, and
    // the first half of a store file.
    std::ofstream(data / "preferences.json.tmp")
        << R"({"entries": {"settings_Coins": {"type": "int", "value": 99999}, "settings_CurrentLevelNumber": )"
        << R"({"type": "int", "value": 9}}, "format": "cardboard-rover preferences", "version": 1})";
    {
        std::ifstream in(data / StoreController::SAVE_FILE_NAME, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(data / (std::string(StoreController::SAVE_FILE_NAME) + ".tmp"), std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
    }

    const NextStart next = StartAgain(data, folder.Path());
    EXPECT_TRUE(next.complaints.empty()) << next.complaints.front();
    ASSERT_FALSE(next.state.is_discarded());
    EXPECT_EQ(next.state["coins"], before.coins);
    EXPECT_EQ(next.state["level"], before.level);
    EXPECT_EQ(next.state["store"]["unlockedProductsIds"], before.unlocked);
    EXPECT_FALSE(fs::exists(data / (std::string(StoreController::SAVE_FILE_NAME) + ".tmp")));
    EXPECT_FALSE(fs::exists(data / "preferences.json.tmp"));
    const Saved after = ReadDataFolder(data);
    EXPECT_TRUE(after.problems.empty()) << after.problems.front();
    EXPECT_FALSE(after.temporaryLeft);
    EXPECT_EQ(after.unlocked, before.unlocked);
}

// Links planted at every name the game writes besides its files (the temporary names of this build and
// older ones, the kept-aside names) and at the files themselves, pointing at a file outside the folder:
// the whole session plays, its progress is saved, and the file outside is never written.
TEST_F(CrashSafety, ASessionOverPlantedLinksWritesNothingOutsideItsDataFolder) {
    testing_support::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    const fs::path victim = folder.Path() / "victim.txt";
    const std::string victimText = "not the game's\n";
    std::ofstream(victim) << victimText;
    const std::string files[] = {engine::Preferences::FILE_NAME, StoreController::SAVE_FILE_NAME};
    for (const std::string& file : files) {
        for (const char* suffix : {"", ".tmp", ".corrupt", ".corrupt-1", ".unreadable-1"})
            fs::create_symlink(victim, data / (file + suffix));
    }
    const SessionRun run = RunSession(suite_->session, suite_->script, folder.Path(), std::nullopt);
    ASSERT_EQ(run.exitCode, 0);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), victimText);
    for (const std::string& file : files)
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / file))) << file << ": the link is replaced";
    const NextStart next = StartAgain(data, folder.Path());
    ASSERT_FALSE(next.state.is_discarded());
    EXPECT_EQ(next.state["coins"], run.trace.back().coins);
    EXPECT_EQ(next.state["level"], run.trace.back().level);
    EXPECT_EQ(next.state["store"]["unlockedProductsIds"], run.trace.back().unlocked);
}

// Two games on one folder: the second, which earned nothing, used to overwrite the first's progress as it
// closed. Now it says the folder is taken and ends at once, and the first saves all it made.
TEST_F(CrashSafety, ASecondGameOnABusyDataFolderSaysSoAndLeavesTheFirstsProgressAlone) {
    testing_support::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    // The first plays far longer than the test needs, so it is surely still running when the second starts
    // on a slow machine; a stop signal ends it once the second has had its say.
    std::vector<std::string> arguments = GameArguments(data, std::to_string(100 * suite_->session.frames));
    arguments.insert(arguments.end(), {"--input", suite_->script.string(), "--trace-progress"});
    testing_support::GameProcess first(CR_GAME_BINARY, arguments, folder.Path() / "first.txt");
    std::vector<Progress> trace;
    std::string line;
    while (trace.empty() && first.ReadLine(line)) {
        if (const std::optional<Progress> progress = ParseProgress(line)) trace.push_back(*progress);
    }
    ASSERT_FALSE(trace.empty()) << "the first game plays";

    testing_support::GameProcess second(CR_GAME_BINARY, GameArguments(data, "600"), folder.Path() / "second.txt");
    EXPECT_EQ(second.Wait(), 2);
    std::ifstream errors(folder.Path() / "second.txt");
    const std::string said((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("the data folder " + data.string() + " is in use"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    first.Signal(SIGTERM);
    while (first.ReadLine(line)) {
        if (const std::optional<Progress> progress = ParseProgress(line)) trace.push_back(*progress);
    }
    ASSERT_EQ(first.Wait(), 0);
    const Saved saved = ReadDataFolder(data);
    EXPECT_TRUE(saved.problems.empty()) << saved.problems.front();
    EXPECT_EQ(saved.coins, trace.back().coins);
    EXPECT_EQ(saved.level, trace.back().level);
    EXPECT_EQ(saved.unlocked, trace.back().unlocked);
    // Once the first has ended, the folder is free again.
    EXPECT_TRUE(StartAgain(data, folder.Path()).complaints.empty());
}

// A stop signal in the middle of play: headless runs driven by a script ignored SIGTERM and SIGINT, and
// SIGHUP ended a window run at once with no state dump. Every mode and signal now ends after the frame,
// saves what the game holds and writes the dump, with exit code 0.
TEST_F(CrashSafety, AStopSignalEndsAnyRunAfterItsFrameWithEverythingSavedAndTheDumpWritten) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);  // the window runs need no display
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool headless : {true, false}) {
        // A window run draws every frame, which costs far more: it is stopped soon after start-up.
        const long long signalFrame = headless ? suite_->session.frames / 3 : 90;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(headless ? "headless" : "window") + ", signal " + std::to_string(signal));
            testing_support::TempFolder folder;
            const fs::path data = folder.Path() / "data", dump = folder.Path() / "state.json";
            std::vector<std::string> arguments = GameArguments(data, std::to_string(suite_->session.frames));
            if (!headless) arguments.erase(arguments.begin());
            arguments.insert(arguments.end(), {"--input", suite_->script.string(), "--trace-progress",
                                               "--dump-state", dump.string()});
            testing_support::GameProcess game(CR_GAME_BINARY, arguments, folder.Path() / "stderr.txt");
            std::vector<Progress> trace;
            std::string line;
            while (game.ReadLine(line)) {
                const std::optional<Progress> progress = ParseProgress(line);
                if (!progress) continue;
                trace.push_back(*progress);
                if (progress->frame == signalFrame) game.Signal(signal);
            }
            ASSERT_EQ(game.Wait(), 0);
            ASSERT_FALSE(trace.empty());
            // The game may be some frames past the line read when the signal arrives, never at its end.
            EXPECT_LT(trace.back().frame, suite_->session.frames - 60) << "the run ends on the signal";
            const Saved saved = ReadDataFolder(data);
            EXPECT_TRUE(saved.problems.empty()) << saved.problems.front();
            EXPECT_EQ(saved.coins, trace.back().coins);
            EXPECT_EQ(saved.level, trace.back().level);
            EXPECT_EQ(saved.unlocked, trace.back().unlocked);
            std::ifstream in(dump);
            const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(state.is_discarded()) << "the state dump is written";
            EXPECT_EQ(state["frame"], trace.back().frame);
        }
    }
}

}  // namespace
