#pragma once
/// Changes scenes, optionally behind a full-screen fade to black, and calls subscribers when a named scene
/// opens or is left.
///
/// The loader lives on the start-up object (it survives scene changes) and draws its fade panel on the
/// start-up object's system canvas. A faded load takes 0.5 s to black, stops every running tween, loads
/// the scene, and takes 0.5 s back; the fade runs in unscaled time, and the panel blocks input while it is
/// shown. The load itself happens at the end of the frame in which it was asked for.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class Initialiser;

class SceneLoader : public engine::Behaviour {
public:
    enum class SceneTransition : int { None = 0, Fade = 1 };

    using SceneCallback = std::function<void()>;

    struct SceneEvent {
        SceneEvent(std::string sceneName, SceneCallback sceneCallback, bool once)
            : scene(std::move(sceneName)), callback(std::move(sceneCallback)), callOnce(once) {}

        std::string scene;
        SceneCallback callback;
        /// Drop the subscription after its first call.
        bool callOnce = false;
    };

    /// Seconds of each half of the fade.
    static constexpr float FADE_DURATION = 0.5f;

    /// Sets the loader up on the start-up object; with a `firstScene` name it loads that scene with the fade.
    /// A second loader logs "[SceneLoader]: Module already exists!" and removes itself.
    void InitModule(Initialiser& initialiser, const std::string& firstScene);

    /// The one loader, or nullptr.
    static SceneLoader* Instance();
    /// The scene shown, or being loaded once a load was asked for.
    static const std::string& CurrentScene();
    /// The scene before it.
    static const std::string& PrevScene();
    /// Raised just before every scene load; subscribe or clear it freely.
    static engine::Event<>& OnSceneChanged();

    /// Loads `sceneName` in place of the current scene. Leave subscriptions of the current scene run first
    /// (last added first); CurrentScene changes at once. An unknown name logs
    /// "[SceneLoader]: Scene <name> can't be found!" and changes nothing.
    static void LoadScene(const std::string& sceneName, SceneTransition transition);
    static void ReloadScene(SceneTransition transition);

    /// Calls `callback` each time `scene` becomes the active scene (only the first time with callOnce).
    static void OnSceneOpened(const std::string& scene, SceneCallback callback, bool callOnce);
    /// Calls `callback` each time a load leaves `scene` (only the first time with callOnce).
    static void OnSceneLeave(const std::string& scene, SceneCallback callback, bool callOnce);

    /// Fades to black (0.5 s, unscaled), calls `callback`, fades back in (0.5 s) and hides the panel.
    static void FadePanel(std::function<void()> callback);
    /// Hides the fade panel at once.
    static void HideFadePanel();

    /// The fade panel's image (for the renderer and for tests).
    engine::UIImage* FadePanelImage() const { return fadePanel.Get(); }
    std::size_t OpenSubscriptionCount() const { return sceneOpenEvents.size(); }
    std::size_t LeaveSubscriptionCount() const { return sceneLeaveEvents.size(); }

protected:
    void OnDestroy() override;

private:
    void CreateFadePanel();
    void OnActiveSceneChanged(const std::string& newScene);
    static void Dispatch(std::vector<SceneEvent>& events, const std::string& scene);
    static SceneLoader* Required(const char* operation);

    std::string prevScene;
    std::vector<SceneEvent> sceneOpenEvents;
    std::vector<SceneEvent> sceneLeaveEvents;
    engine::Ref<engine::UIImage> fadePanel;
    engine::Event<>::Token sceneChangedToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
