#pragma once
/// The start-up content (content/init.json) and the first scene built from it.
///
/// init.json holds the system canvas's sort order and the ordered module list; each module entry names its
/// kind ("module": "TweenInitModule", ...) and gives that kind's settings, every one optional with the
/// kind's constructor default. PrefsInitModule names its preference file ("prefsSettings": "prefs.json",
/// relative to init.json), which is read and checked with it. The format is described in
/// docs/content-format.md.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "game/core/startup/init_module.h"

namespace engine {
class Object;
}

namespace game {

/// What init.json describes.
struct StartupContent {
    std::shared_ptr<ProjectInitSettings> initSettings;
    /// Drawing order of the start-up object's overlay canvas (framework panels lie on top of the game's).
    int systemCanvasSortOrder = 1000;
};

/// The name of the scene that holds the start-up object.
inline constexpr const char* FIRST_SCENE_NAME = "Init";
inline constexpr const char* INIT_CONTENT_FILE = "init.json";

/// Reads one module entry of init.json into its module; files the entry names are looked up in
/// `contentFolder`, and their problems appended to `namedFileErrors` (the entry's own go to its file).
using InitModuleReader = std::function<std::shared_ptr<InitModule>(
    const engine::ContentNode& entry, const std::filesystem::path& contentFolder,
    std::vector<std::string>& namedFileErrors)>;

/// Lets init.json name a module kind of a folder above core (the ads manager, the floating message), in
/// the current context; register before init.json is read. A name registered again gets the new reader.
void RegisterInitModuleKind(const std::string& name, InitModuleReader reader);

/// Reads `file` (init.json); files it names are looked up in `contentFolder`. Every problem of init.json
/// and of the files it names is appended to `errors` ("<file>: <path>: <problem>"); with any error the
/// result has no initSettings. `brokenScenes` exist but could not be registered because their own content
/// is broken: a first scene among them is no fault of init.json.
StartupContent ReadStartupContent(engine::ContentFile& file, const std::filesystem::path& contentFolder,
                                  std::vector<std::string>& errors,
                                  const std::vector<std::string>& brokenScenes = {});

/// Makes the start-up object: "Initialiser" with its overlay canvas "SystemCanvas" as a child, and the
/// Initialiser behaviour that runs `content`'s modules. Call it from a scene builder.
engine::Object* BuildStartupObject(const StartupContent& content);

/// Reads `contentFolder`/init.json and registers the first scene (FIRST_SCENE_NAME), which holds the
/// start-up object. Register the game's scenes first: a first scene to load that is not registered (nor
/// among `brokenScenes`) is an error too. Returns the problems found, one line each; empty means the scene is registered.
std::vector<std::string> RegisterFirstScene(const std::filesystem::path& contentFolder,
                                            const std::vector<std::string>& brokenScenes = {});

}  // namespace game
