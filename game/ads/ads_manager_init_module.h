#pragma once
/// The start-up module of the ads manager ("Ads Manager").

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/templates.h"
#include "game/ads/ads_data.h"
#include "game/core/startup/init_module.h"

namespace game {

/// Starts the ads manager with its settings and placeholder canvas, and hooks the first ads to the
/// start-up object's first frame (Initialiser::FirstAdsRequested).
class AdsManagerInitModule : public InitModule {
public:
    AdsManagerInitModule() : InitModule("Ads Manager") {}

    std::shared_ptr<AdsData> settings;
    /// The placeholder network's canvas; copied when any ad kind uses the placeholder.
    engine::Template dummyCanvasTemplate;
    bool loadAdOnStart = true;

    void CreateComponent(Initialiser& initialiser) override;
    void StartInit(Initialiser& /*initialiser*/) override {}
};

/// Reads an "AdsManagerInitModule" entry of init.json: "settings" names the ads settings file (relative to
/// `contentFolder`), which is read and checked with it; "dummyCanvas" (optional, default "AdsDummyCanvas")
/// names a registered template; "loadAdOnStart" is optional (true). The command line's AdsSettingsOverride
/// (ads_settings_override.h) may name another settings file and replace the stand-in network's failures.
/// The named file's problems are appended to `namedFileErrors`; those of the entry go to its own file.
std::shared_ptr<InitModule> ReadAdsManagerInitModule(const engine::ContentNode& entry,
                                                     const std::filesystem::path& contentFolder,
                                                     std::vector<std::string>& namedFileErrors);

}  // namespace game
