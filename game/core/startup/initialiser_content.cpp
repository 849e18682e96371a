/*
 * Turns the start-up content file into an ordered module list and registers a first scene that
 * builds the start-up object from it. RegisterFirstScene loads the file and ReadStartupContent
 * matches each entry's kind by name, built-in kinds before registered ones, then lets that kind's
 * reader fill a module. The built-in readers share a ReadState that tells them what came earlier
 * in the list and gathers the problems of other files. The list is handed out only when no error
 * was found. Further kinds must be registered before the file is read.
 */
#include "game/core/startup/initialiser_content.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/core/startup/audio_init_module.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/init_module_outside.h"
#include "game/core/startup/init_module_template.h"
#include "game/core/startup/initialiser.h"
#include "game/core/prefs/settings_content.h"

namespace game {

namespace {

using engine::ContentNode;

/// What module readers share while one file is read.
struct ReadState {
    // Both references point at the caller's arguments, so a ReadState must not outlive the
    // ReadStartupContent call that makes it.
    const std::filesystem::path& contentFolder;
    const std::vector<std::string>& brokenScenes;
    /// Problems of the files init.json names.
    std::vector<std::string> namedFileErrors;
    // Entries are read first to last, so for a later reader true means that the module stands
    // earlier in the list.
    bool tweenListed = false;
    bool prefsListed = false;
};

constexpr engine::IntRange TABLE_SIZE{.min = 0, .max = 100000};

// Keeps file order and repeated names, so a name listed twice is handled twice when the module
// runs.
std::vector<std::string> Names(const ContentNode& entry, std::string_view key) {
    std::vector<std::string> names;
    for (const ContentNode& name : entry.ArrayOrEmpty(key)) names.push_back(name.AsString());
    return names;
}

std::shared_ptr<InitModule> ReadTween(const ContentNode& entry, ReadState& state) {
    auto module = std::make_shared<TweenInitModule>();
    // The fallback is the module's own current value, so defaults are kept in one place, the
    // member initialisers of the class.
    module->tweensUpdateCount = entry.IntOr("tweensUpdateCount", module->tweensUpdateCount, TABLE_SIZE);
    module->tweensFixedUpdateCount =
        entry.IntOr("tweensFixedUpdateCount", module->tweensFixedUpdateCount, TABLE_SIZE);
    module->tweensLateUpdateCount =
        entry.IntOr("tweensLateUpdateCount", module->tweensLateUpdateCount, TABLE_SIZE);
    module->enableSystemLogs = entry.BoolOr("enableSystemLogs", module->enableSystemLogs);
    state.tweenListed = true;
    return module;
}

std::shared_ptr<InitModule> ReadPrefs(const ContentNode& entry, ReadState& state) {
    auto module = std::make_shared<PrefsInitModule>();
    // Set before the file name is looked at, so an entry without a usable file still counts as
    // listed and ReadAudioController does not add an ordering error.
    state.prefsListed = true;
    const std::string fileName = entry.String("prefsSettings");
    if (fileName.empty()) return module;
    engine::ContentFile prefsFile = engine::ContentFile::Load(state.contentFolder / fileName);
    module->prefsSettings = ReadPrefsSettings(prefsFile);
    // prefsFile collects its own errors and ends with this function, so they are copied to where
    // ReadStartupContent checks them.
    state.namedFileErrors.insert(state.namedFileErrors.end(), prefsFile.Errors().begin(),
                                 prefsFile.Errors().end());
    return module;
}

std::shared_ptr<InitModule> ReadSceneLoader(const ContentNode& entry, ReadState& state) {
    auto module = std::make_shared<SceneLoaderInitModule>();
    module->loadSceneOnStart = entry.BoolOr("loadSceneOnStart", module->loadSceneOnStart);
    module->firstScene = entry.StringOr("firstScene", module->firstScene);
    // A first scene that will not be loaded is kept but not checked.
    if (!module->loadSceneOnStart) return module;
    if (module->firstScene.empty()) {
        // A scene counts as known if it is registered or listed in brokenScenes, so a name in that
        // list does not also get the "no scene" error here.
        entry.Field("firstScene").Error("a scene name is needed when loadSceneOnStart is set");
    } else if (!engine::Context::Current().scenes.Has(module->firstScene) &&
               std::find(state.brokenScenes.begin(), state.brokenScenes.end(), module->firstScene) ==
                   state.brokenScenes.end()) {
        entry.Field("firstScene").Error("no scene named \"" + module->firstScene + "\" exists");
    }
    // Only order matters here: Tween then SceneLoader passes, while SceneLoader then Tween fails
    // because tweenListed is still false at this point.
    if (!state.tweenListed) {
        entry.Error(
            "SceneLoaderInitModule loads a first scene behind a fade, so TweenInitModule must come before "
            "it");
    }
    return module;
}

std::shared_ptr<InitModule> ReadFrameRate(const ContentNode& entry, ReadState& /*state*/) {
    using Rate = FrameRateInitModule::AllowedFrameRates;
    // Content gives the enumerator's name, not a number: "Rate90" becomes Rate::Rate90, which is
    // 90 when the module casts it.
    static constexpr std::array<engine::ContentName<Rate>, 4> RATES = {{
        {"Rate30", Rate::Rate30},
        {"Rate60", Rate::Rate60},
        {"Rate90", Rate::Rate90},
        {"Rate120", Rate::Rate120},
    }};
    auto module = std::make_shared<FrameRateInitModule>();
    module->setFrameRateAutomatically =
        entry.BoolOr("setFrameRateAutomatically", module->setFrameRateAutomatically);
    module->defaultFrameRate = entry.EnumOr<Rate>("defaultFrameRate", RATES, module->defaultFrameRate);
    return module;
}

std::shared_ptr<InitModule> ReadTemplate(const ContentNode& entry, ReadState& /*state*/) {
    auto module = std::make_shared<TemplateInitModule>();
    module->templates = Names(entry, "templates");
    return module;
}

std::shared_ptr<InitModule> ReadContentAsset(const ContentNode& entry, ReadState& /*state*/) {
    auto module = std::make_shared<ContentAssetInitModule>();
    module->initObjects = Names(entry, "initObjects");
    return module;
}

std::shared_ptr<InitModule> ReadAppsFlyer(const ContentNode& entry, ReadState& /*state*/) {
    auto module = std::make_shared<AppsFlyerInitModule>();
    module->developerKey = entry.StringOr("developerKey", "");
    module->appleID = entry.StringOr("appleID", "");
    return module;
}

std::shared_ptr<InitModule> ReadFacebook(const ContentNode& entry, ReadState& /*state*/) {
    auto module = std::make_shared<FacebookInitModule>();
    module->appID = entry.StringOr("appID", "");
    return module;
}

std::shared_ptr<InitModule> ReadOneSignal(const ContentNode& entry, ReadState& /*state*/) {
    auto module = std::make_shared<OneSignalInitModule>();
    module->iOSAppID = entry.StringOr("iOSAppID", "");
    module->androidAppID = entry.StringOr("androidAppID", "");
    return module;
}

std::shared_ptr<InitModule> ReadAudioController(const ContentNode& entry, ReadState& state) {
    // The error does not end the reading, so problems in the audio settings file are found in the
    // same pass.
    if (!state.prefsListed) {
        entry.Error(
            "AudioControllerInitModule starts with the stored volume and vibration, so PrefsInitModule must "
            "come before it");
    }
    return ReadAudioControllerInitModule(entry, state.contentFolder, state.namedFileErrors);
}

/// A module kind without settings.
template <typename Module>
std::shared_ptr<InitModule> ReadPlain(const ContentNode& /*entry*/, ReadState& /*state*/) {
    // The unused parameters above give every instance the signature that ModuleKind::read needs.
    return std::make_shared<Module>();
}

// Ties the name written in an entry's "module" field to the function that reads such an entry.
struct ModuleKind {
    std::string_view name;
    std::shared_ptr<InitModule> (*read)(const ContentNode& entry, ReadState& state);
};

// The size must match the rows: with too few, std::array fills the rest with an empty name and a
// null reader.
constexpr std::array<ModuleKind, 13> MODULE_KINDS = {{
    {"TweenInitModule", ReadTween},
    {"PrefsInitModule", ReadPrefs},
    {"AudioControllerInitModule", ReadAudioController},
    {"SceneLoaderInitModule", ReadSceneLoader},
    {"FrameRateInitModule", ReadFrameRate},
    {"TemplateInitModule", ReadTemplate},
    {"ContentAssetInitModule", ReadContentAsset},
    {"AppsFlyerInitModule", ReadAppsFlyer},
    {"FacebookInitModule", ReadFacebook},
    {"FirebaseInitModule", ReadPlain<FirebaseInitModule>},
    {"FirebaseDynamicLinksInitModule", ReadPlain<FirebaseDynamicLinksInitModule>},
    {"FirebaseMessagesInitModule", ReadPlain<FirebaseMessagesInitModule>},
    {"OneSignalInitModule", ReadOneSignal},
}};

/// Module kinds registered by higher folders, in registration order.
engine::ContextStatic<std::vector<std::pair<std::string, InitModuleReader>>> registeredKinds;

}  // namespace

// A known name gets its reader replaced in place, so it keeps its position and is not listed twice
// among the registered kinds.
void RegisterInitModuleKind(const std::string& name, InitModuleReader reader) {
    for (auto& [known, knownReader] : registeredKinds.Get()) {
        if (known == name) {
            knownReader = std::move(reader);
            return;
        }
    }
    registeredKinds->emplace_back(name, std::move(reader));
}

StartupContent ReadStartupContent(engine::ContentFile& file, const std::filesystem::path& contentFolder,
                                  std::vector<std::string>& errors, const std::vector<std::string>& brokenScenes) {
    const auto& registered = registeredKinds.Get();
    std::vector<std::string_view> kindNames;
    for (const ModuleKind& kind : MODULE_KINDS) kindNames.push_back(kind.name);
    // These views point into the registered names, so no reader may register a kind while the file
    // is being read.
    for (const auto& [name, reader] : registered) kindNames.push_back(name);

    StartupContent content;
    auto settings = std::make_shared<ProjectInitSettings>();
    ReadState state{contentFolder, brokenScenes, {}};
    const ContentNode root = file.Root();
    const ContentNode canvas = root.OptionalField("systemCanvas");
    if (canvas.Exists()) {
        content.systemCanvasSortOrder = canvas.IntOr("sortOrder", content.systemCanvasSortOrder);
    }
    for (const ContentNode& entry : root.Array("initModules")) {
        const int kind = entry.Field("module").AsChoice(kindNames);
        // An entry of no known kind is skipped, and the later ones are still read and checked.
        if (kind < 0) continue;
        const auto index = static_cast<std::size_t>(kind);
        std::shared_ptr<InitModule> module;
        if (index < MODULE_KINDS.size()) {
            module = MODULE_KINDS[index].read(entry, state);
        } else {
            // Registered kinds follow the 13 built-in ones in kindNames, so index 12 is still
            // OneSignalInitModule and index 14 is registered[1].
            const InitModuleReader& reader = registered[index - MODULE_KINDS.size()].second;
            // A registered reader gets no ReadState, so it cannot check the order of modules, and
            // it must return a module because moduleName is set on the result.
            module = reader(entry, state.contentFolder, state.namedFileErrors);
        }
        module->moduleName = entry.StringOr("moduleName", module->moduleName, engine::TextRule::NonEmpty);
        settings->initModules.push_back(std::move(module));
    }
    // Comes after all readers and before the error check, so that what it reports counts as well.
    file.ReportUnknownFields();
    // One problem in any file withholds the whole list; the start-up file's own errors are passed
    // on first, then those of the files it names.
    if (file.HasErrors() || !state.namedFileErrors.empty()) {
        errors.insert(errors.end(), file.Errors().begin(), file.Errors().end());
        errors.insert(errors.end(), state.namedFileErrors.begin(), state.namedFileErrors.end());
    } else {
        content.initSettings = std::move(settings);
    }
    return content;
}

engine::Object* BuildStartupObject(const StartupContent& content) {
    engine::Object* root = engine::Object::Create("Initialiser");
    engine::Object* canvasObject = engine::Object::Create("SystemCanvas", root);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>(content.systemCanvasSortOrder);
    // Added last because it takes the address of the canvas, which must exist by then.
    root->AddComponent<Initialiser>(content.initSettings, &canvas);
    return root;
}

std::vector<std::string> RegisterFirstScene(const std::filesystem::path& contentFolder,
                                            const std::vector<std::string>& brokenScenes) {
    std::vector<std::string> errors;
    engine::ContentFile file = engine::ContentFile::Load(contentFolder / INIT_CONTENT_FILE);
    StartupContent content = ReadStartupContent(file, contentFolder, errors, brokenScenes);
    // With any error the scene stays unregistered, and an empty result means it was registered.
    if (!errors.empty()) return errors;
    // The lambda holds its own copy of content, so it stays usable after this function returns.
    // The copy shares the module list, so every build of the scene gets the same module objects.
    engine::Context::Current().scenes.Register(FIRST_SCENE_NAME, [content] { BuildStartupObject(content); });
    return errors;
}

}  // namespace game
