/*
 * Reads the ads entry of the start-up content into a module, then starts the ads manager from it.
 * Command-line overrides are merged while reading, so AdsManager::Init receives settings that
 * already include them.
 */
#include "game/ads/ads_manager_init_module.h"

#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_settings_override.h"
#include "game/ads/floating_message_init_module.h"
#include "game/core/startup/initialiser.h"

namespace game {

void AdsManagerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    AdsManager::Init(*this, loadAdOnStart);
    // The handler captures nothing, so it does not depend on this module staying alive.
    Initialiser::FirstAdsRequested().Subscribe([] { AdsManager::TryToLoadFirstAds(); });
}

std::shared_ptr<InitModule> ReadAdsManagerInitModule(const engine::ContentNode& entry,
                                                     const std::filesystem::path& contentFolder,
                                                     std::vector<std::string>& namedFileErrors) {
    auto module = std::make_shared<AdsManagerInitModule>();
    module->loadAdOnStart = entry.BoolOr("loadAdOnStart", module->loadAdOnStart);
    module->dummyCanvasTemplate = ReadTemplateName(entry, "dummyCanvas", ADS_DUMMY_CANVAS_TEMPLATE);
    const AdsSettingsOverride& override = GetAdsSettingsOverride();
    std::string fileName = entry.String("settings");
    if (!override.settingsFile.empty()) fileName = override.settingsFile;
    // With no file named by either source, settings stays null and there are no file errors to
    // pass on.
    if (fileName.empty()) return module;
    engine::ContentFile settingsFile = engine::ContentFile::Load(contentFolder / fileName);
    module->settings = ReadAdsData(settingsFile);
    if (module->settings) {
        // Replaces scripts kind by kind: an override for banner alone leaves the file's
        // interstitial and rewarded scripts in force.
        for (const auto& [kind, script] : override.failures) {
            module->settings->adMobContainer.testNetwork.failures[kind] = script;
        }
    }
    // Copied after ReadAdsData, and also when it gave no settings, so the reason for the failure
    // still reaches the caller.
    namedFileErrors.insert(namedFileErrors.end(), settingsFile.Errors().begin(), settingsFile.Errors().end());
    return module;
}

}  // namespace game
