#include "game/scene/headless_game.h"

#include <atomic>
#include <unistd.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/vibrator.h"
#include "game/ads/ads_manager.h"
#include "game/core/startup/initialiser_content.h"
#include "game/core/prefs/settings.h"
#include "game/flow/level_controller.h"
#include "game/rover/slots_controller.h"
#include "game/scene/game_scene.h"

namespace game {

namespace {

/// The start-up, the loader's fade and the tray's fly-in take less than this.
constexpr int MOST_FRAMES_TO_THE_TRAY = 600;

}  // namespace

bool HeadlessGame::TrayIsReady() {
    const SlotsController* tray = LevelController::GetSlotsController();
    if (!tray || !LevelController::GetLevel()) return false;
    for (const engine::Object* visuals : tray->partVisuals) {
        if (!visuals) return false;
    }
    return tray->partVisuals.size() == tray->parts.size();
}

HeadlessGame::DataFolder::DataFolder() {
    static std::atomic<int> runs{0};
    // In memory where the system has a shared-memory file system: writing and then removing files on a
    // disk's journal cost more than the whole start of the game.
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
            ? memory
            : std::filesystem::temp_directory_path();
    path = parent /
           ("cardboard-rover-headless-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

HeadlessGame::DataFolder::~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

HeadlessGame::HeadlessGame(const std::filesystem::path& contentFolder, int level, std::uint64_t seed,
                           Launch launch, AdsSettingsOverride ads, Sound sound) {
    context_.log.SetEchoToStderr(false);
    context_.paths.contentFolder = contentFolder;
    context_.paths.dataFolder = data_.path;
    context_.paths.syncWrites = false;  // the folder goes with the game
    context_.screen.SetSize(WIDTH, HEIGHT);
    context_.random.SetSeed(seed);
    // Preferences stay in memory: the folder goes when the game does, so writing (and syncing) the file
    // at the end of every coin's frame would keep nothing, and it cost more than the frame itself.
    // Nobody holds a gamepad either, so the vibrator only counts its requests.
    engine::GetVibrator().SetUsesGamepads(false);
    context_.preferences.SetInt(std::string(PrefsSettings::PREFS_PREFIX) +
                                    std::string(PrefsSettings::KeyName(PrefsSettings::Key::CurrentLevelNumber)),
                                level);
    // A player who has answered the consent panel, so that it does not cover the build phase.
    if (launch == Launch::Returning) context_.preferences.SetInt(AdsManager::GDPR_PREF_NAME, 0);
    SetAdsSettingsOverride(std::move(ads));
    if (sound == Sound::Heard) engine::GetAudio().UseBuffer();
    problems_ = RegisterScenes(contentFolder);
    if (!problems_.empty()) return;
    context_.scenes.LoadNow(FIRST_SCENE_NAME);
    for (int frame = 0; frame < MOST_FRAMES_TO_THE_TRAY && !TrayIsReady(); ++frame) Frames(1);
    if (!TrayIsReady()) problems_.push_back("the level's build phase did not start");
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        context_.loop.RunFrame(FRAME);
        // As the application does before it hands out a frame's events: what was fed since is the next
        // frame's alone, and the frame's event list does not grow with every event of the game.
        context_.input.BeginFrame();
    }
}

}  // namespace game
