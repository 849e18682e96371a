/*
 * Keeps scene builders by name and changes scene in two steps: a request records the name, and
 * ProcessPendingLoad later tears down and builds.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/context.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool SceneManager::Load(const std::string& name) {
    if (!Has(name)) {
        GetLog().Error("Scene '" + name + "' is not registered");
        return false;
    }
    pending_ = name;
    // Clearing this makes the latest request win, so a plain Load after LoadCovered is uncovered.
    pendingCovered_ = false;
    return true;
}

bool SceneManager::LoadCovered(const std::string& name) {
    if (!Load(name)) return false;
    pendingCovered_ = true;
    return true;
}

bool SceneManager::LoadNow(const std::string& name) {
    if (!Load(name)) return false;
    ProcessPendingLoad();
    return true;
}

void SceneManager::ProcessPendingLoad() {
    if (pending_.empty()) return;
    const std::string previous = active_;
    // The request is emptied before the builder runs, so a Load made during the build stays
    // pending for the next call.
    active_ = std::exchange(pending_, std::string());
    Context& context = Context::Current();
    context.world.DestroySceneObjects();
    context.time.RestartSceneTime();
    ++loadCount_;
    context.world.BeginBuild();
    scenes_.at(active_)();
    context.world.EndBuild();
    ActiveSceneChanged.Invoke(previous, active_);
}

}  // namespace engine
