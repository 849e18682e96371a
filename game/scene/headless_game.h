#pragma once
/// The game started headless the way it always starts (start-up modules, the scene loader, the game scene)
/// in a context and a temporary data folder of its own (the preferences kept in memory, no gamepad looked
/// for, the consent panel already answered unless it is a first launch), on the build phase of one level,
/// under the main menu: what simulated runs and whole-game tests stand on. Frames are the fixed 1/60 s of a
/// headless run.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/platform/system_browser.h"
#include "game/ads/ads_settings_override.h"

namespace game {

class HeadlessGame {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    /// The screen the game is laid out for.
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    /// A returning player has answered the consent panel; on a first launch it opens over the menu.
    enum class Launch { Returning, First };
    /// Silent: the null output, whose sound effects are silent clips that only keep time (what a run
    /// wants). Heard: a buffer output, moved only by mixing it, for which the sound effects are synthesised
    /// (what a test listening to the game wants).
    enum class Sound { Silent, Heard };

    /// Starts the game on `level`'s build phase; Problems() tells why when it could not. `ads` changes the
    /// ads settings as the command line's --ads and --ad-failures do.
    HeadlessGame(const std::filesystem::path& contentFolder, int level, std::uint64_t seed,
                 Launch launch = Launch::Returning, AdsSettingsOverride ads = {}, Sound sound = Sound::Silent);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Empty once the build phase is up: the tray holds the level's parts.
    const std::vector<std::string>& Problems() const { return problems_; }
    engine::Context& Context() { return context_; }
    /// Whether the current game's build phase is up: a level is laid out and the tray shows a look for
    /// each of its parts.
    static bool TrayIsReady();
    void Frames(int count);

private:
    /// Removed when the game is gone: declared before the context, so it outlives what the context still
    /// writes while it shuts down (the store saves when its controller is destroyed).
    struct DataFolder {
        DataFolder();
        ~DataFolder();
        std::filesystem::path path;
    };

    DataFolder data_;
    /// A link the game opens (privacy, terms, rate us) starts no browser.
    engine::NoBrowser noBrowser_;
    engine::Context context_;
    std::vector<std::string> problems_;
};

}  // namespace game
