#include "app/game_runner.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/frame_trace.h"
#include "app/progress_trace.h"
#include "app/state_dump.h"
#include "engine/audio/audio_device.h"
#include "engine/core/context.h"
#include "engine/core/file_read.h"
#include "engine/core/folder_lock.h"
#include "engine/core/paths.h"
#include "engine/input/input_script.h"
#include "engine/platform/application.h"
#include "engine/platform/sdl_library.h"
#include "engine/platform/system_browser.h"
#include "engine/render/renderer.h"
#include "engine/ui/font.h"
#include "game/ads/ads_settings_override.h"
#include "game/core/startup/initialiser_content.h"
#include "game/flow/ghost_store.h"
#include "game/scene/game_scene.h"

namespace app {

namespace {

/// One message when the folder is missing, so a typo in --content is not reported file by file.
bool ContentFolderExists(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (folder.empty()) {
        std::fputs("cardboard-rover: cannot find where the program is installed to look for its content (see --content)\n",
                   stderr);
    } else {
        std::fprintf(stderr, "cardboard-rover: content folder %s does not exist (see --content)\n", folder.c_str());
    }
    return false;
}

void PrintErrors(const std::vector<std::string>& errors) {
    for (const std::string& line : errors) std::fprintf(stderr, "%s\n", line.c_str());
}

/// The --input script's events; none with the problems printed when it cannot be read or is malformed.
std::optional<std::vector<engine::ScriptedEvent>> ReadInputScript(const std::string& file) {
    const engine::FileRead read = engine::ReadFileLimited(file, engine::MAX_INPUT_SCRIPT_SIZE);
    if (read.status != engine::FileRead::Status::Read) {
        std::fprintf(stderr, "cardboard-rover: --input: cannot read %s: %s\n", file.c_str(),
                     read.status == engine::FileRead::Status::Missing ? "it does not exist" : read.problem.c_str());
        return std::nullopt;
    }
    engine::InputScript script = engine::ParseInputScript(read.bytes, file);
    if (!script.errors.empty()) {
        PrintErrors(script.errors);
        return std::nullopt;
    }
    return std::move(script.events);
}

}  // namespace

int CheckContent(const Options& options) {
    const std::filesystem::path folder = ContentFolder(options);
    if (!ContentFolderExists(folder)) return 2;
    const std::vector<std::string> errors = game::CheckAllContent(folder);
    PrintErrors(errors);
    if (!errors.empty()) return 2;
    std::printf("content in %s is valid\n", folder.c_str());
    return 0;
}

int Play(const Options& options) {
    std::vector<engine::ScriptedEvent> scripted;
    if (!options.inputFile.empty()) {
        std::optional<std::vector<engine::ScriptedEvent>> read = ReadInputScript(options.inputFile);
        if (!read) return 2;
        scripted = std::move(*read);
    }
    const std::filesystem::path contentFolder = ContentFolder(options);
    if (!ContentFolderExists(contentFolder)) return 2;

    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? engine::Paths::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    if (dataFolder.empty()) {
        std::fprintf(stderr,
                     "cardboard-rover: no data folder: XDG_DATA_HOME and HOME are unset or relative and the user "
                     "database has no home folder; give one with --data-dir\n");
        return 2;
    }
    // Taken before the context and let go after it, whose end writes what is still unsaved.
    engine::FolderLock lock;
    std::string lockProblem;
    if (lock.Take(dataFolder, lockProblem) == engine::FolderLock::Result::Held) {
        std::fprintf(stderr,
                     "cardboard-rover: the data folder %s is in use by another game; close that one first, or "
                     "play on another folder with --data-dir\n",
                     dataFolder.c_str());
        return 2;
    }

    engine::Context context;
    context.paths.contentFolder = contentFolder;
    context.paths.dataFolder = dataFolder;
    // Saving will fail there too, and say so; the game still plays.
    if (!lockProblem.empty()) engine::GetLog().Warning("Data folder " + dataFolder.string() + ": " + lockProblem);
    if (options.seed) context.random.SetSeed(*options.seed);
    context.preferences.Open(context.paths.dataFolder);
    // Nobody plays a headless run again, so its runs are not kept for a ghost unless asked.
    game::GhostStore::keepOnDisk = !options.headless || options.recordGhosts;

    // Before any window work, so a missing font is one clear line and not a throw from inside a frame.
    try {
        engine::LoadUiFonts();
    } catch (const engine::FontFileMissing& missing) {
        std::fprintf(stderr, "%s\n", missing.what());
        return 2;
    }

    game::AdsSettingsOverride ads{.settingsFile = options.adsFile, .failures = {}};
    const std::string problem = game::ParseAdFailures(options.adFailures, ads.failures);
    if (!problem.empty()) {
        std::fprintf(stderr, "cardboard-rover: --ad-failures: %s\n", problem.c_str());
        return 2;
    }
    if (!ads.settingsFile.empty() && !std::filesystem::is_regular_file(contentFolder / ads.settingsFile)) {
        std::fprintf(stderr, "cardboard-rover: --ads: no file %s in %s\n", ads.settingsFile.c_str(),
                     contentFolder.c_str());
        return 2;
    }
    game::SetAdsSettingsOverride(std::move(ads));

    // SDL is opened only for a window and a sound device; a missing one is one line here, not a stop in
    // the middle of the start.
    if (!options.headless || !options.screenshotFile.empty()) {
        std::string missing;
        if (!engine::SdlLibraryAvailable(missing)) {
            std::fprintf(stderr, "cardboard-rover: %s (a window and sound need it; --headless does not)\n",
                         missing.c_str());
            return 2;
        }
    }
    // Before the content is read, whose sound effects are only synthesised for an output that is heard.
    if (!options.headless) engine::GetAudio().OpenDevice();
    const std::vector<std::string> errors = game::RegisterScenes(contentFolder);
    if (!errors.empty()) {
        PrintErrors(errors);
        return 2;
    }

    // Nobody looks at a headless run, so a link it opens starts no browser.
    std::optional<engine::NoBrowser> noBrowser;
    if (options.headless) noBrowser.emplace();
    engine::BackendOptions backend;
    backend.headless = options.headless;
    backend.width = options.width.value_or(0);
    backend.height = options.height.value_or(0);
    backend.safeArea = options.safeArea;
    backend.screenshot = options.screenshotFile;
    backend.finishFrames = !options.traceFramesFile.empty();
    std::optional<FrameTrace> frameTrace;
    if (!options.traceFramesFile.empty()) {
        frameTrace.emplace(options.traceFramesFile);
        if (!frameTrace->Error().empty()) {
            std::fprintf(stderr, "cardboard-rover: --trace-frames: %s\n", frameTrace->Error().c_str());
            return 2;
        }
    }
    engine::Application application(context, backend);
    application.Play(std::move(scripted));
    if (frameTrace) application.ObserveFrames([&](const engine::FrameTiming& timing) { frameTrace->Write(timing); });
    // Open before start-up, which reads the display's refresh rate and size.
    if (!application.Open()) return 2;
    // Made after the application so it goes first, while the GL context still exists. Headless runs draw
    // only for a screenshot and keep the silent audio output, which still keeps time.
    std::optional<engine::Renderer> renderer;
    if (!options.headless || !options.screenshotFile.empty()) {
        renderer.emplace();
        context.loop.SetRenderer(&*renderer);
    }
    if (options.traceProgress) StartProgressTrace();
    context.scenes.LoadNow(options.uiGallery ? game::UI_GALLERY_SCENE_NAME : game::FIRST_SCENE_NAME);

    const int frames = options.frames ? static_cast<int>(std::min<long long>(*options.frames, INT32_MAX)) : 0;
    const int result = application.Run(frames);
    context.loop.SetRenderer(nullptr);

    if (!options.dumpStateFile.empty()) {
        const std::string error = WriteStateDump(options.dumpStateFile);
        if (!error.empty()) {
            std::fprintf(stderr, "cardboard-rover: --dump-state: %s\n", error.c_str());
            return 2;
        }
    }
    return result;
}

}  // namespace app
