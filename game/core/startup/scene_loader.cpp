/*
 * Moves the game from one scene to the next, with one registered loader and two lists of per-scene
 * subscriptions. A load runs the leave subscriptions, asks the scene manager for the scene,
 * directly or once the fade has reached black, and updates the scene names without waiting for it.
 * The open subscriptions run when the manager reports the change, and the fade back is retried on
 * each update until no load is pending or being prepared. InitModule must come first: without a
 * loader, loading, subscribing and fading only log an error.
 */
#include "game/core/startup/scene_loader.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/startup/initialiser.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {

engine::ContextStatic<engine::Ref<SceneLoader>> instance;
engine::ContextStatic<std::string> currentScene;
engine::ContextStatic<engine::Event<>> onSceneChanged;
// Has to outlive the call, because PrevScene returns a reference to it when there is no loader.
const std::string NO_SCENE;

/// Fades the panel's alpha from where it is to `alpha` in unscaled time.
std::shared_ptr<TweenCaseFloat> FadeTo(engine::UIImage& panel, float alpha) {
    // The tween may outlive the panel, so the setter holds a Ref and skips the write once the
    // image is gone.
    engine::Ref<engine::UIImage> target(&panel);
    return Tween::DoFloat(
        panel.color.a, alpha, SceneLoader::FADE_DURATION,
        [target](float value) {
            if (engine::UIImage* image = target.Get()) image->SetAlpha(value);
        },
        true);
}

/// Nothing left behind the fade: no load pending, none being made ready.
bool ScreenReady() {
    const engine::Context& context = engine::Context::Current();
    return context.scenes.PendingSceneName().empty() && !context.loop.Preparing();
}

void Hide(engine::UIImage& panel) {
    panel.SetAlpha(0.0f);
    panel.raycastTarget = false;
    panel.GetObject().SetActive(false);
}

}  // namespace

SceneLoader* SceneLoader::Instance() {
    return instance->Get();
}

const std::string& SceneLoader::CurrentScene() {
    return currentScene;
}

const std::string& SceneLoader::PrevScene() {
    const SceneLoader* loader = Instance();
    return loader ? loader->prevScene : NO_SCENE;
}

engine::Event<>& SceneLoader::OnSceneChanged() {
    return onSceneChanged;
}

SceneLoader* SceneLoader::Required(const char* operation) {
    SceneLoader* loader = Instance();
    if (!loader) {
        engine::GetLog().Error(std::string("[SceneLoader]: ") + operation + " before the loader was set up");
    }
    return loader;
}

void SceneLoader::InitModule(Initialiser& /*initialiser*/, const std::string& firstScene) {
    // A refused second loader returns before it subscribes or takes the instance, so its OnDestroy
    // leaves the first loader's registration alone.
    if (Instance() && Instance() != this) {
        engine::GetLog().Warning("[SceneLoader]: Module already exists!");
        engine::Object::Destroy(this);
        return;
    }
    instance = engine::Ref<SceneLoader>(this);
    CreateFadePanel();
    engine::SceneManager& scenes = engine::Context::Current().scenes;
    currentScene = scenes.ActiveSceneName();
    sceneChangedToken_ = scenes.ActiveSceneChanged.Subscribe(
        [this](const std::string& /*previous*/, const std::string& next) { OnActiveSceneChanged(next); });
    subscribed_ = true;
    if (!firstScene.empty()) LoadScene(firstScene, SceneTransition::Fade);
}

void SceneLoader::CreateFadePanel() {
    engine::Canvas* canvas = Initialiser::SystemCanvas();
    if (!canvas) {
        engine::GetLog().Warning("[SceneLoader]: no system canvas; the fade panel sits on the loader");
    }
    engine::Object* parent = canvas ? &canvas->GetObject() : &GetObject();
    engine::Object* panel = engine::Object::Create("FadePanel", nullptr);
    engine::Transform& transform = panel->GetTransform();
    transform.SetParent(&parent->GetTransform(), false);
    transform.SetLocalScale(engine::Vec3(1.0f));
    transform.SetLocalPosition(engine::Vec3(0.0f));
    auto& rect = panel->AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    rect.bleeds = true;
    engine::UIImage& image = panel->AddComponent<engine::UIImage>(engine::Color(0, 0, 0, 0), true);
    panel->SetActive(false);
    fadePanel = &image;
}

void SceneLoader::OnDestroy() {
    if (subscribed_) engine::Context::Current().scenes.ActiveSceneChanged.Unsubscribe(sceneChangedToken_);
    if (Instance() == this) instance = engine::Ref<SceneLoader>();
}

void SceneLoader::LoadScene(const std::string& sceneName, SceneTransition transition) {
    SceneLoader* loader = Required("LoadScene");
    if (!loader) return;
    engine::SceneManager& scenes = engine::Context::Current().scenes;
    // Checked before the leave subscriptions run, since dispatching removes the callOnce ones for
    // good.
    if (!scenes.Has(sceneName)) {
        engine::GetLog().Error("[SceneLoader]: Scene " + sceneName + " can't be found!");
        return;
    }
    Dispatch(loader->sceneLeaveEvents, currentScene);
    engine::GetLog().Info("[SceneLoader]: Loading scene: " + sceneName);
    if (transition == SceneTransition::Fade) {
        // Runs at full black, half a second later, so the name is captured by copy. Removing all
        // tweens here cannot stop the fade back, because FadeBackWhenReady creates that one after
        // this callback returns.
        FadePanel([sceneName] {
            Tween::RemoveAll();
            onSceneChanged->Invoke();
            engine::Context::Current().scenes.LoadCovered(sceneName);
        });
    } else {
        // Handlers called here still read the old CurrentScene; in a faded load they run after the
        // names below have changed.
        onSceneChanged->Invoke();
        scenes.Load(sceneName);
    }
    // Set when the load is asked for, not when it happens: going from Menu to Game, PrevScene is
    // Menu and CurrentScene is Game throughout the fade.
    loader->prevScene = currentScene;
    currentScene = sceneName;
}

void SceneLoader::ReloadScene(SceneTransition transition) {
    const std::string scene = CurrentScene();  // LoadScene changes it
    LoadScene(scene, transition);
}

void SceneLoader::OnSceneOpened(const std::string& scene, SceneCallback callback, bool callOnce) {
    if (SceneLoader* loader = Required("OnSceneOpened")) {
        loader->sceneOpenEvents.emplace_back(scene, std::move(callback), callOnce);
    }
}

void SceneLoader::OnSceneLeave(const std::string& scene, SceneCallback callback, bool callOnce) {
    if (SceneLoader* loader = Required("OnSceneLeave")) {
        loader->sceneLeaveEvents.emplace_back(scene, std::move(callback), callOnce);
    }
}

void SceneLoader::OnActiveSceneChanged(const std::string& newScene) {
    Dispatch(sceneOpenEvents, newScene);
    // A scene made ready at once (no renderer) fades back from its load's frame, as it always did.
    if (fadeBackWaiting_) FadeBackWhenReady();
}

void SceneLoader::OnUpdate() {
    if (fadeBackWaiting_) FadeBackWhenReady();
}

void SceneLoader::Stop(std::shared_ptr<TweenCase>& fade) {
    KillIfActive(fade);
    fade.reset();
}

void SceneLoader::FadeBackWhenReady() {
    // Stays true while a load is pending or in preparation, so OnUpdate tries again; once it is
    // false, one fade back starts and the retries end.
    fadeBackWaiting_ = !ScreenReady();
    if (fadeBackWaiting_ || !fadePanel) return;
    engine::Ref<engine::UIImage> target = fadePanel;
    fadeBack_ = FadeTo(*fadePanel, 0.0f);
    fadeBack_->OnComplete([target] {
        if (engine::UIImage* faded = target.Get()) Hide(*faded);
    });
}

void SceneLoader::Dispatch(std::vector<SceneEvent>& events, const std::string& scene) {
    // Last added first. A callback may subscribe again (appended past the walk) or load a scene, so each
    // subscription is taken off (when callOnce) before its callback runs, and the callback runs from a copy.
    for (std::size_t i = events.size(); i-- > 0;) {
        // The size is tested again because a callback that loads a scene can dispatch on this same
        // list and shorten it.
        if (i >= events.size() || events[i].scene != scene) continue;
        SceneCallback callback = events[i].callback;
        // Erasing moves only later entries, which the backward walk has passed: for scene A in a
        // list A, B, A it calls index 2, skips 1, then calls 0.
        if (events[i].callOnce) events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) callback();
    }
}

void SceneLoader::FadePanel(std::function<void()> callback) {
    SceneLoader* loader = Required("FadePanel");
    if (!loader || !loader->fadePanel) return;
    engine::UIImage& panel = *loader->fadePanel;
    panel.raycastTarget = true;
    // Shown already (a load still being made ready behind it, or on its way back): from where it is, so
    // what it hides does not flash up.
    if (!panel.GetObject().ActiveSelf()) panel.SetAlpha(0.0f);
    panel.GetObject().SetActive(true);
    // Cleared so that OnUpdate does not start a fade back while this fade to black is running.
    loader->fadeBackWaiting_ = false;
    // Both earlier fades are killed, or two cases would write the panel's alpha in the same ticks.
    // A killed case runs no completion callback, which is how an earlier faded load gets dropped.
    Stop(loader->fadeIn_);
    Stop(loader->fadeBack_);
    engine::Ref<SceneLoader> self(loader);
    loader->fadeIn_ = FadeTo(panel, 1.0f);
    loader->fadeIn_->OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        // Follows the callback so that a load asked for there is seen as pending; the Ref covers a
        // loader destroyed meanwhile.
        if (SceneLoader* owner = self.Get()) owner->FadeBackWhenReady();
    });
}

void SceneLoader::HideFadePanel() {
    SceneLoader* loader = Instance();
    if (loader && loader->fadePanel) Hide(*loader->fadePanel);
}

}  // namespace game
