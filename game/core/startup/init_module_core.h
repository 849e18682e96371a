#pragma once
/// Start-up modules of the core services: tween scheduler, preferences, scene loader, frame rate.

#include <memory>
#include <string>

#include "game/core/startup/init_module.h"
#include "game/core/prefs/settings.h"

namespace game {

/// Attaches the tween scheduler to the start-up object and sizes its three tables.
class TweenInitModule : public InitModule {
public:
    TweenInitModule() : InitModule("Tween") {}

    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool enableSystemLogs = false;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Publishes the preference definitions and loads the stored settings.
class PrefsInitModule : public InitModule {
public:
    PrefsInitModule() : InitModule("Prefs Settings") {}

    std::shared_ptr<PrefsSettings> prefsSettings;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Attaches the scene loader to the start-up object; with `loadSceneOnStart` it loads `firstScene` behind
/// the fade (the tween module must come earlier in the list then).
class SceneLoaderInitModule : public InitModule {
public:
    SceneLoaderInitModule() : InitModule("Scene Loader") {}

    bool loadSceneOnStart = false;
    std::string firstScene;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Sets the engine's target frame rate: the display's refresh rate, or a fixed allowed rate.
class FrameRateInitModule : public InitModule {
public:
    /// Frames per second.
    enum class AllowedFrameRates : int { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    FrameRateInitModule() : InitModule("Frame Rate Manager") {}

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace game
