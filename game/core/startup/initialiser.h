#pragma once
/// The start-up object's behaviour: brings the services up exactly once per process.
///
/// Created: keeps the screen awake; a start-up object that finds the game already initialised logs
/// "[Initialiser]: Game is already initialized!" and destroys its own object. The first one instead marks
/// itself initialised, publishes its system canvas and object, survives scene changes and runs every
/// module's CreateComponent. First frame: every module's StartInit, then FirstAdsRequested is raised (the
/// ads manager subscribes its TryToLoadFirstAds there when it exists).
///
/// Only the start-up object that initialised the game clears IsInititalized when it is destroyed: a
/// destroyed duplicate must not reopen start-up for the next copy of the first scene.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/core/startup/init_module.h"

namespace engine {
class Object;
}

namespace game {

class Initialiser : public engine::Behaviour {
public:
    /// `settings` is the module list to run; `canvas` the overlay canvas of this object (may be null when
    /// no module draws panels).
    Initialiser(std::shared_ptr<ProjectInitSettings> settings, engine::Canvas* canvas);

    std::shared_ptr<ProjectInitSettings> initSettings;
    engine::Ref<engine::Canvas> systemCanvas;

    /// The first start-up object's system canvas, or nullptr.
    static engine::Canvas* SystemCanvas();
    /// The first start-up object; modules parent what they create under it. Nullptr before start-up.
    static engine::Object* InitialiserObject();
    /// True once a start-up object has run the creation steps, until that object is destroyed.
    static bool IsInititalized();
    /// True once a start-up object has run the first-frame steps; never cleared.
    static bool IsStartInitialized();
    /// Raised once, at the end of the first start-up object's first frame: the moment to load the first ads.
    static engine::Event<>& FirstAdsRequested();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DestroySelf();

    bool initialisedGame_ = false;
    bool destroying_ = false;
};

}  // namespace game
