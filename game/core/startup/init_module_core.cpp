/*
 * Connects the settings held by each core module to the service it configures. Tween and scene
 * loader become components of the start-up object, while preferences and frame rate act on objects
 * that exist elsewhere.
 */
#include "game/core/startup/init_module_core.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/initialiser.h"
#include "game/core/startup/scene_loader.h"
#include "game/core/tween/tween.h"

namespace game {

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetObject().AddComponent<Tween>().Init(tweensUpdateCount, tweensFixedUpdateCount,
                                                       tweensLateUpdateCount, enableSystemLogs);
}

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (!prefsSettings) {
        engine::GetLog().Error("[Initialiser]: PrefsInitModule has no prefsSettings");
        return;
    }
    prefsSettings->Init();
}

void SceneLoaderInitModule::CreateComponent(Initialiser& initialiser) {
    SceneLoader& loader = initialiser.GetObject().AddComponent<SceneLoader>();
    // An empty scene name stands for "load nothing", so firstScene is ignored while
    // loadSceneOnStart is off.
    loader.InitModule(initialiser, loadSceneOnStart ? firstScene : std::string());
}

void FrameRateInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    engine::Screen& screen = engine::Context::Current().screen;
    // The enumerators carry the rate as their value, so the cast turns Rate60 into 60.
    screen.SetTargetFrameRate(setFrameRateAutomatically ? screen.RefreshRate()
                                                        : static_cast<int>(defaultFrameRate));
}

}  // namespace game
