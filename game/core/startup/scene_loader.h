#pragma once
/// Changes scenes, optionally behind a full-screen fade to black, and calls subscribers when a named scene
/// opens or is left.
///
/// The loader lives on the start-up object (it survives scene changes) and draws its fade panel on the
/// start-up object's system canvas. A faded load takes 0.5 s to black, stops every running tween, loads
/// the scene, and takes 0.5 s back once the frames have made the new scene ready behind the black (its
/// textures, meshes and programs, a share a frame: FrameLoop::Preparing); the fade runs in unscaled time,
/// and the panel blocks input while it is shown. The load itself happens at the end of the frame in which it
/// was asked for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class Initialiser;
class TweenCase;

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

    SceneLoader() : engine::Behaviour(engine::TickUpdate) {}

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

    /// Fades to black (0.5 s, unscaled), calls `callback`, fades back in (0.5 s) once no scene load is
    /// pending or being made ready, and hides the panel. A fade asked while the panel is shown starts from
    /// where it is and takes the place of the earlier one: a callback of that one not called yet is
    /// dropped, so of faded loads asked one over another the last is the scene that opens.
    static void FadePanel(std::function<void()> callback);
    /// Hides the fade panel at once.
    static void HideFadePanel();

    /// The fade panel's image (for the renderer and for tests).
    engine::UIImage* FadePanelImage() const { return fadePanel.Get(); }
    std::size_t OpenSubscriptionCount() const { return sceneOpenEvents.size(); }
    std::size_t LeaveSubscriptionCount() const { return sceneLeaveEvents.size(); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CreateFadePanel();
    /// Fades back in when the screen has nothing left to hide; otherwise a later frame does.
    void FadeBackWhenReady();
    static void Stop(std::shared_ptr<TweenCase>& fade);
    void OnActiveSceneChanged(const std::string& newScene);
    static void Dispatch(std::vector<SceneEvent>& events, const std::string& scene);
    static SceneLoader* Required(const char* operation);

    std::string prevScene;
    std::vector<SceneEvent> sceneOpenEvents;
    std::vector<SceneEvent> sceneLeaveEvents;
    engine::Ref<engine::UIImage> fadePanel;
    engine::Event<>::Token sceneChangedToken_ = 0;
    bool subscribed_ = false;
    bool fadeBackWaiting_ = false;
    std::shared_ptr<TweenCase> fadeIn_, fadeBack_;
};

}  // namespace game
