/*
 * Produces the evidence the crash tests compare. A session is first played in this process and
 * recorded as an input script with a frame count, then the real binary replays that script in a
 * child process while its trace lines are parsed into progress records, and a kill can be aimed at
 * one of those lines. What the run left on disk is then read twice: in this process by the game's
 * own loaders, and by a fresh start of the binary that dumps its state. The loaders' reading has
 * to come first if leftovers of an interrupted write are to be seen.
 */
#include "tests/app/crash_session.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/content/content_reader.h"
#include "engine/core/context.h"
#include "engine/core/folder_lock.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "game/ads/ads_manager.h"
#include "game/core/prefs/settings.h"
#include "game/core/prefs/settings_content.h"
#include "game/core/save/serializer.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/app/game_process.h"
#include "tests/game/scene/game_player.h"

namespace crash_session {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using game::PrefsSettings;
using game::StoreController;
using whole_game::Player;

namespace {

bool RewardedVideoLoaded() {
    return game::AdsManager::DescribeState()["rewardedVideo"]["loaded"].get<bool>();
}

void Wait(std::chrono::microseconds delay) {
    // Sleeping is too coarse to aim inside a frame: short delays spin.
    if (delay > std::chrono::milliseconds(2)) return std::this_thread::sleep_for(delay);
    // The deadline is computed once, so a zero delay returns at once and a short one ends on the
    // clock, whatever a turn of the loop costs.
    for (const Clock::time_point until = Clock::now() + delay; Clock::now() < until;) {
    }
}


}  // namespace

std::vector<std::string> GameArguments(const fs::path& data, const std::string& frames) {
    // "--headless" must stay first: the stop-signal test makes a window run by erasing the first
    // argument.
    return {"--headless", "--frames",   frames, "--seed", "0", "--content", Player::GameContent().string(),
            "--data-dir", data.string()};
}

// "frame 12 coins 3 level 1 unlocked 0,4" gives frame 12, 3 coins, level 1 and the ids 0 and 4.
std::optional<Progress> ParseProgress(const std::string& line) {
    std::istringstream in(line);
    std::string frame, coins, level, unlocked, ids;
    Progress progress;
    in >> frame >> progress.frame >> coins >> progress.coins >> level >> progress.level >> unlocked;
    // Other output fails here, either on a number that could not be read or on a label that
    // differs. The ids are read after this check because an empty list is valid and leaves `ids`
    // empty.
    if (!in || frame != "frame" || coins != "coins" || level != "level" || unlocked != "unlocked")
        return std::nullopt;
    in >> ids;
    // For "0,4" the first turn reads 0 up to the comma at 1 and moves to 2; the second finds no
    // comma, takes the size 3 as the end, reads 4 and moves to 4, which ends the loop.
    for (std::size_t from = 0; from < ids.size();) {
        const std::size_t comma = std::min(ids.find(',', from), ids.size());
        int id = 0;
        if (std::from_chars(ids.data() + from, ids.data() + comma, id).ptr != ids.data() + comma)
            return std::nullopt;
        progress.unlocked.push_back(id);
        from = comma + 1;
    }
    return progress;
}

// Returns from the enclosing function, so it fits only where an AssertionResult is returned; the
// failure message quotes the step's own source text.
#define SESSION_STEP(done) \
    if (!(done)) return testing::AssertionFailure() << "the scripted session got stuck at " #done

testing::AssertionResult RecordSession(Session& session) {
    Player player(1, game::HeadlessGame::Launch::First);
    SESSION_STEP(player.game.Problems().empty());
    std::ostringstream script;
    // Set before the first second is played, so the script covers the session from its beginning.
    player.script = &script;
    player.Seconds(1.0f);
    SESSION_STEP(player.Tap(whole_game::ACCEPT));
    SESSION_STEP(player.WaitFor(RewardedVideoLoaded, 10.0f));
    SESSION_STEP(player.AssembleLevelOne().empty());
    SESSION_STEP(player.Tap("UI/UIMainMenu/Play"));
    SESSION_STEP(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f));
    const game::UIComplete& complete = *game::UIController::GetPage<game::UIComplete>();
    SESSION_STEP(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 5.0f));
    // Coins are noted before the advert, so the wait below ends only when its reward has been
    // added.
    const int rewarded = Player::Coins();
    SESSION_STEP(player.Tap("UI/UIComplete/Multiply"));
    SESSION_STEP(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    SESSION_STEP(player.Tap(whole_game::GET_REWARD));
    SESSION_STEP(player.WaitFor([&] { return Player::Coins() > rewarded; }, 3.0f));
    // The tap is itself the condition, so it is tried again until it succeeds or the limit runs
    // out.
    SESSION_STEP(player.WaitFor([&] { return player.Tap("UI/UIComplete/Continue"); }, 3.0f));
    SESSION_STEP(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(0.5f);
    SESSION_STEP(player.Tap("UI/UIMainMenu/Store"));
    SESSION_STEP(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);  // the panel slides up and settles
    // The product is picked at random, so the purchase is recognised by the longer list and not by
    // an id.
    const std::size_t owned = StoreController::SavedData().unlockedProductsIds.size();
    SESSION_STEP(player.Tap("UI/UIStore/Panel/UnlockRandom"));
    SESSION_STEP(player.WaitFor(
        [&] { return StoreController::SavedData().unlockedProductsIds.size() > owned; }, 6.0f));
    SESSION_STEP(player.WaitFor(RewardedVideoLoaded, 10.0f));
    player.Seconds(0.5f);  // the roulette hands the buttons back
    // Noted afresh after the purchase, because coins have been spent since `rewarded` was read.
    const int beforeAdvert = Player::Coins();
    SESSION_STEP(player.Tap("UI/UIStore/Panel/GetCoins"));
    SESSION_STEP(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    SESSION_STEP(player.Tap(whole_game::GET_REWARD));
    SESSION_STEP(player.WaitFor([&] { return Player::Coins() > beforeAdvert; }, 1.0f));
    SESSION_STEP(player.Tap("UI/UIStore/Close"));
    player.Seconds(1.0f);
    session.script = script.str();
    // The binary runs 30 frames past the recording: one that ends at frame 3000 gives 3030.
    session.frames = static_cast<int>(player.game.Context().time.FrameCount()) + 30;
    return testing::AssertionSuccess();
}

#undef SESSION_STEP

SessionRun RunSession(const Session& session, const fs::path& script, const fs::path& folder,
                      std::optional<KillMoment> kill) {
    std::vector<std::string> arguments = GameArguments(folder / "data", std::to_string(session.frames));
    arguments.insert(arguments.end(), {"--input", script.string(), "--trace-progress"});
    SessionRun run;
    const Clock::time_point start = Clock::now();
    testing_support::GameProcess game(CR_GAME_BINARY, arguments, folder / "stderr.txt");
    if (!game.Started()) return run;
    // A start-up kill waits for no trace line. The loop below still runs, to collect whatever was
    // printed, and its `afterFrame > 0` test keeps it from killing again.
    if (kill && kill->afterFrame == 0) {
        Wait(kill->delay);
        game.Kill();
    }
    // Stays at the start if no trace line comes, which makes startSeconds 0 and playSeconds the
    // whole run.
    Clock::time_point firstLine = start;
    std::string line;
    while (game.ReadLine(line)) {
        const std::optional<Progress> progress = ParseProgress(line);
        if (!progress) continue;
        if (run.trace.empty()) firstLine = Clock::now();
        run.trace.push_back(*progress);
        // After the kill the loop goes on reading, since lines printed before it may still be
        // unread and the last one decides which credits are due on disk. The reset makes the kill
        // happen once.
        if (kill && kill->afterFrame > 0 && progress->frame >= kill->afterFrame) {
            Wait(kill->delay);
            game.Kill();
            kill.reset();
        }
    }
    run.exitCode = game.Wait();
    run.startSeconds = std::chrono::duration<double>(firstLine - start).count();
    run.playSeconds = std::chrono::duration<double>(Clock::now() - firstLine).count();
    return run;
}

// The settings are read through static calls, so calls must not overlap within one process; the
// kill test makes them in a plain loop, unlike its child processes.
Saved ReadDataFolder(const fs::path& data) {
    Saved saved;
    // Listed before the loaders run: loading removes what an interrupted write left.
    std::error_code ec;
    // A kill during start-up can come before the folder exists. With `ec` the listing is then
    // empty instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == engine::Preferences::FILE_NAME || name == StoreController::SAVE_FILE_NAME ||
            name == engine::FolderLock::FILE_NAME)
            continue;
        // Only names with the dash after ".tmp" count as temporary files; a plain ".tmp" or a
        // ".corrupt" copy is reported as a problem.
        if (name.starts_with(std::string(engine::Preferences::FILE_NAME) + ".tmp-") ||
            name.starts_with(std::string(StoreController::SAVE_FILE_NAME) + ".tmp-")) {
            saved.temporaryLeft = true;
        } else {
            saved.problems.push_back("a file the game does not write: " + name);
        }
    }
    engine::Context context;
    context.paths.contentFolder = Player::GameContent();
    context.paths.dataFolder = data;
    // Created before the preferences are opened, so that warnings from opening them are captured
    // too.
    engine::LogCapture log;
    context.preferences.Open(data);
    engine::ContentFile definitions = engine::ContentFile::Load(Player::GameContent() / "prefs.json");
    const std::shared_ptr<PrefsSettings> settings = game::ReadPrefsSettings(definitions);
    if (!settings) {
        saved.problems = definitions.Errors();
        return saved;
    }
    settings->Init();
    saved.coins = PrefsSettings::GetInt(PrefsSettings::Key::Coins);
    saved.level = PrefsSettings::GetInt(PrefsSettings::Key::CurrentLevelNumber);
    saved.unlocked = game::Serializer::DeserializeFromPDP<game::StoreSaveData>(
                         StoreController::SAVE_FILE_NAME, game::SerializeType::Binary, "", false)
                         .unlockedProductsIds;
    // Anything above plain information counts, so a loader that recovers from a damaged file with
    // a warning still fails the test.
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level != engine::LogLevel::Info) saved.problems.push_back(line.text);
    }
    return saved;
}

NextStart StartAgain(const fs::path& data, const fs::path& folder) {
    std::vector<std::string> arguments = GameArguments(data, "60");
    arguments.insert(arguments.end(), {"--dump-state", (folder / "next.json").string()});
    NextStart next;
    testing_support::GameProcess game(CR_GAME_BINARY, arguments, folder / "next-stderr.txt");
    std::string line;
    // The output is dropped but read to its end; the stderr file and the dump are opened only
    // after the game has ended.
    while (game.ReadLine(line)) {
    }
    if (game.Wait() != 0) next.complaints.push_back("the next start failed");
    std::ifstream errors(folder / "next-stderr.txt");
    while (std::getline(errors, line)) {
        // A line without the "info: " prefix is a complaint, whatever printed it.
        if (!line.starts_with("info: ")) next.complaints.push_back(line);
    }
    std::ifstream dump(folder / "next.json");
    // Parsing without exceptions turns an absent or cut-off dump into a discarded value, which
    // callers must check before indexing it.
    next.state = nlohmann::json::parse(dump, nullptr, false);
    return next;
}

}  // namespace crash_session
