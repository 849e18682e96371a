/*
 * Reads the content folder, checks it and registers the scenes that run from it. RegisterGameScene
 * fills a local GameContent file by file, gathering errors as it goes, and publishes it only if
 * there are none. RegisterScenes adds the ads start-up, the first scene and the gallery, and
 * CheckAllContent takes the same path in a context of its own before reading the folder's ads
 * settings files. An empty list of errors means success throughout.
 */
#include "game/scene/game_scene.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/content_reader.h"
#include "engine/core/context.h"
#include "game/ads/ads_data.h"
#include "game/ads/ads_settings_override.h"
#include "game/ads/ads_startup.h"
#include "game/core/startup/initialiser_content.h"
#include "game/core/pool/manager.h"
#include "game/core/pool/settings_reader.h"
#include "game/level/level_content.h"
#include "game/core/tween/tween.h"
#include "game/flow/flow_templates.h"
#include "game/flow/prop_templates.h"
#include "game/look/look_templates.h"
#include "game/rover/rover_templates.h"
#include "game/scene/game_content.h"
#include "game/scene/game_scene_assembly.h"
#include "game/store/store_controller.h"
#include "game/store/store_database_content.h"
#include "game/ui/ui_gallery.h"

namespace game {

namespace {

// Held per engine context, so games running in different contexts do not share their content.
engine::ContextStatic<GameContent> gameContent;

constexpr const char* GAME_SCENE_FILE = "game-scene.json";
constexpr const char* PHYSICS_FILE = "physics.json";
constexpr int GALLERY_TWEENS = 50;

// Reading a field can add an error to its file, so call this after the last read of that file, and
// once, since the lines are copied rather than taken.
void Collect(const engine::ContentFile& file, std::vector<std::string>& errors) {
    errors.insert(errors.end(), file.Errors().begin(), file.Errors().end());
}

// The braces hold the accepted range of each number. Masses start at 0.001, which rules out a body
// of zero or negative mass.
PropTuning ReadPropTuning(const engine::ContentNode& node) {
    PropTuning tuning;
    tuning.cupMass = node.Float("cupMass", {0.001, 100});
    tuning.cupPyramidTrigger = node.GetVec2("cupPyramidTrigger");
    tuning.roadBlockPieceMass = node.Float("roadBlockPieceMass", {0.001, 100});
    tuning.roadBlockTrigger = node.GetVec2("roadBlockTrigger");
    tuning.drawerMin = node.Float("drawerMin", {-100, 100});
    tuning.drawerMax = node.Float("drawerMax", {-100, 100});
    return tuning;
}

GroundRenderer::Settings ReadCardboardSettings(const engine::ContentNode& node) {
    GroundRenderer::Settings settings;
    settings.width = node.Float("width", {0.01, 100});
    settings.height = node.Float("height", {0.01, 100});
    settings.uScale = node.Float("uScale", {0.001, 1000});
    settings.initialU = node.Float("initialU", {-1000, 1000});
    settings.steps = node.Float("steps", {1, 200});
    return settings;
}

StallSettings ReadStallSettings(const engine::ContentNode& node) {
    StallSettings stall;
    stall.seconds = node.Float("seconds", {0.1, 60});
    stall.restSpeed = node.Float("restSpeed", {0, 10});
    stall.roofTilt = node.Float("roofTilt", {90, 180});
    return stall;
}

}  // namespace

GameContent& CurrentGameContent() { return gameContent.Get(); }

// Later files are read even when earlier ones fail, so the caller gets the errors of all of them
// together. The steps that depend on the levels or the store test for them first.
std::vector<std::string> RegisterGameScene(const std::filesystem::path& contentFolder) {
    std::vector<std::string> errors;
    GameContent content;

    LevelContent levels = LoadLevelContent(contentFolder);
    if (levels.Ok()) {
        content.levels = std::make_shared<const LevelDatabase>(std::move(levels.database));
    } else {
        // The level loader returns its errors in its result rather than in a ContentFile, so they
        // do not go through Collect. content.levels stays null here, which the hints and the
        // templates check below.
        errors.insert(errors.end(), levels.errors.begin(), levels.errors.end());
    }

    engine::ContentFile storeFile = engine::ContentFile::Load(contentFolder / STORE_CATALOGUE_FILE);
    content.store = ReadStoreDatabase(storeFile);
    Collect(storeFile, errors);

    engine::ContentFile cameraFile = engine::ContentFile::Load(contentFolder / CAMERA_CONTENT_FILE);
    // Without a result the default camera stays in the local content; errors collected from the
    // file then keep that content from being published.
    if (auto camera = ReadGameCameraContent(cameraFile, contentFolder)) content.camera = std::move(*camera);
    Collect(cameraFile, errors);

    engine::ContentFile settingsFile = engine::ContentFile::Load(contentFolder / SETTINGS_CONTENT_FILE);
    if (auto settings = ReadSettingsContent(settingsFile)) content.settings = std::move(*settings);
    Collect(settingsFile, errors);

    engine::ContentFile hintsFile = engine::ContentFile::Load(contentFolder / HINTS_CONTENT_FILE);
    std::vector<std::string> partNames;
    if (content.levels) {
        for (const auto& part : content.levels->roverParts) partNames.push_back(part->name);
    }
    // No list and an empty list differ: nullopt says the part names are unknown, while an empty
    // span would say that no part exists and make a hint's part look wrong. The span views
    // partNames, which has to stay alive and unchanged until ReadHints is done.
    const auto knownParts = content.levels ? std::optional<std::span<const std::string>>(partNames) : std::nullopt;
    if (auto hints = ReadHints(hintsFile, knownParts)) content.hints = std::move(*hints);
    Collect(hintsFile, errors);

    engine::ContentFile physicsFile = engine::ContentFile::Load(contentFolder / PHYSICS_FILE);
    content.physics = engine::ReadPhysicsSettings(physicsFile);
    Collect(physicsFile, errors);

    engine::ContentFile sceneFile = engine::ContentFile::Load(contentFolder / GAME_SCENE_FILE);
    // These parts of the scene file are read ahead of the pools because registering the templates
    // needs the cardboard's size and the props' tuning.
    content.cardboard = ReadCardboardSettings(sceneFile.Root().Field("cardboard"));
    content.levelCompleteReward = sceneFile.Root().Int("levelCompleteReward", {0, 1000000});
    content.stall = ReadStallSettings(sceneFile.Root().Field("stall"));
    const PropTuning propTuning = ReadPropTuning(sceneFile.Root().Field("props"));
    // The pools name templates, so the models are registered first; they need the levels and the store.
    // Without them the pools' names cannot be checked, and the levels' or the store's lines say why.
    const bool templatesMade = content.levels && content.store;
    if (templatesMade) {
        engine::Templates& templates = engine::Context::Current().templates;
        look::RegisterLookTemplates(templates, *content.levels, {content.cardboard.width, content.cardboard.height});
        const std::vector<std::string> partProblems = RegisterRoverTemplates(templates, *content.levels);
        errors.insert(errors.end(), partProblems.begin(), partProblems.end());
        RegisterFlowTemplates(templates, content.cardboard);
        RegisterPropTemplates(templates, *content.levels, propTuning);
    }
    content.pools = ReadPoolSettingsList(sceneFile.Root().Field("pools"),
                                         templatesMade ? TemplateCheck::Registered : TemplateCheck::Skipped);
    // Has to follow the last read of this file, the pools included, since a field not read by now
    // would be reported as unknown.
    sceneFile.ReportUnknownFields();
    Collect(sceneFile, errors);

    // Templates registered above stay in the context even when errors are returned; only the
    // content and the scene are held back.
    if (!errors.empty()) return errors;
    // The content is in place before the scene is registered, so the scene cannot be built from an
    // empty GameContent.
    CurrentGameContent() = std::move(content);
    engine::Context::Current().scenes.Register(GAME_SCENE_NAME, BuildGameScene);
    return {};
}

std::vector<std::string> RegisterScenes(const std::filesystem::path& contentFolder) {
    // Both are read whatever the first finds, so one run lists every fault of the content.
    std::vector<std::string> errors = RegisterGameScene(contentFolder);
    RegisterAdsStartup();
    // A game scene whose content is broken is still a scene init.json may name: its own lines say why.
    std::vector<std::string> broken;
    if (!errors.empty()) broken.push_back(GAME_SCENE_NAME);
    std::vector<std::string> firstSceneErrors = RegisterFirstScene(contentFolder, broken);
    errors.insert(errors.end(), firstSceneErrors.begin(), firstSceneErrors.end());
    // Registered whatever errors were found, so the gallery can still be opened with broken
    // content.
    engine::Context::Current().scenes.Register(UI_GALLERY_SCENE_NAME, [] {
        // The gallery runs without the start-up modules, so its animations get a scheduler of their own.
        engine::Object::Create("Tween")->AddComponent<Tween>().Init(GALLERY_TWEENS, 0, 0, false);
        // The screen is asked when the scene is built, not when it is registered, so the gallery
        // gets the size in force at that moment.
        const engine::Screen& screen = engine::Context::Current().screen;
        BuildUiGallery(screen.Width(), screen.Height());
    });
    return errors;
}

std::vector<std::string> CheckAllContent(const std::filesystem::path& contentFolder) {
    // Registering writes templates, scenes and content into the current context, so the check
    // needs one that ends with this function. It is made before RegisterScenes for that reason.
    engine::Context scratch;
    scratch.log.SetEchoToStderr(false);
    std::vector<std::string> errors = RegisterScenes(contentFolder);
    // `--ads` may point the game at any ads settings file of the folder, not only the one init.json names
    // (read above: a file already reported is not reported twice).
    std::vector<std::filesystem::path> adsFiles;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder, ignored)) {
        if (IsAdsSettingsFileName(entry.path().filename().string())) adsFiles.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the report come out the same on each run.
    std::sort(adsFiles.begin(), adsFiles.end());
    for (const std::filesystem::path& path : adsFiles) {
        engine::ContentFile file = engine::ContentFile::Load(path);
        // Called for the errors it leaves in the file; the data itself is not needed.
        ReadAdsData(file);
        // Matches error lines that begin with the file's path and a colon. The colon keeps one
        // path from matching a longer one that starts the same way, and a single matching line is
        // enough to skip the file's errors here.
        const std::string prefix = path.string() + ":";
        const bool reported = std::any_of(errors.begin(), errors.end(),
                                          [&](const std::string& line) { return line.starts_with(prefix); });
        if (!reported) errors.insert(errors.end(), file.Errors().begin(), file.Errors().end());
    }
    return errors;
}

}  // namespace game
