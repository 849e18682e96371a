/*
 * Guards start-up with per-context flags so that a second start-up object removes itself instead
 * of running the modules again. OnCreate claims the game and runs the creation phase, OnStart runs
 * the first-frame phase and raises the ads event, and OnDestroy gives the claim back.
 */
#include "game/core/startup/initialiser.h"

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace game {

namespace {

constexpr const char* ALREADY_INITIALIZED = "[Initialiser]: Game is already initialized!";

engine::ContextStatic<engine::Ref<engine::Canvas>> systemCanvasStatic;
engine::ContextStatic<engine::Ref<engine::Object>> initialiserObject;
engine::ContextStatic<bool> isInititalized;
engine::ContextStatic<bool> isStartInitialized;
engine::ContextStatic<engine::Event<>> firstAdsRequested;

}  // namespace

Initialiser::Initialiser(std::shared_ptr<ProjectInitSettings> settings, engine::Canvas* canvas)
    : initSettings(std::move(settings)), systemCanvas(canvas) {}

engine::Canvas* Initialiser::SystemCanvas() {
    return systemCanvasStatic->Get();
}
engine::Object* Initialiser::InitialiserObject() {
    return initialiserObject->Get();
}
bool Initialiser::IsInititalized() {
    return isInititalized;
}
bool Initialiser::IsStartInitialized() {
    return isStartInitialized;
}
engine::Event<>& Initialiser::FirstAdsRequested() {
    return firstAdsRequested;
}

void Initialiser::OnCreate() {
    engine::Context::Current().screen.SetSleepTimeout(engine::Screen::NEVER_SLEEP);
    if (isInititalized) {
        DestroySelf();
        return;
    }
    // Flag, canvas and object are published before the modules run, so the static getters already
    // answer inside CreateComponent.
    isInititalized = true;
    initialisedGame_ = true;
    systemCanvasStatic = systemCanvas;
    initialiserObject = &GetObject();
    GetObject().SurviveSceneChanges();
    if (!initSettings) {
        engine::GetLog().Error("[Initialiser]: initSettings is not set; no module runs");
        return;
    }
    initSettings->Init(*this);
}

void Initialiser::OnStart() {
    if (destroying_) return;  // a duplicate already said so while it was created
    if (isStartInitialized) {
        DestroySelf();
        return;
    }
    if (initSettings) initSettings->StartInit(*this);
    // Set after the modules' StartInit, which therefore still see false, but before the event,
    // whose handlers see true.
    isStartInitialized = true;
    firstAdsRequested->Invoke();
}

void Initialiser::OnDestroy() {
    // A duplicate never sets initialisedGame_, so its destruction leaves the flag alone.
    if (initialisedGame_) isInititalized = false;
}

void Initialiser::DestroySelf() {
    engine::GetLog().Info(ALREADY_INITIALIZED);
    // Makes OnStart return at once if it still runs after this, so the message is not logged
    // twice.
    destroying_ = true;
    engine::Object::Destroy(&GetObject());
}

}  // namespace game
