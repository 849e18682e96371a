#pragma once
/// Scenes by name. Loading a scene destroys every root object that does not survive scene changes,
/// restarts scene time, builds the new scene (creation call-ins run once everything exists) and raises
/// ActiveSceneChanged. A load asked for during a frame happens at the end of that frame.

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"

namespace engine {

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    void Register(const std::string& name, SceneBuilder builder);
    bool Has(const std::string& name) const { return scenes_.contains(name); }

    /// Asks for `name` to replace the current scene at the end of the frame. An unknown name logs an
    /// error and returns false; nothing changes.
    bool Load(const std::string& name);
    /// Load, for a caller that keeps the screen covered until the frame loop has made the new scene ready
    /// (FrameLoop::Preparing): the loop then spreads that work over the frames after the load instead of
    /// doing it all in the load's own frame.
    bool LoadCovered(const std::string& name);
    /// Loads at once (start-up, tests). Same rules as Load.
    bool LoadNow(const std::string& name);
    /// Performs a pending load; called by the frame loop after end-of-frame destruction.
    void ProcessPendingLoad();

    const std::string& ActiveSceneName() const { return active_; }
    const std::string& PendingSceneName() const { return pending_; }
    /// Whether the pending load was asked for with LoadCovered.
    bool PendingLoadCovered() const { return !pending_.empty() && pendingCovered_; }
    int LoadCount() const { return loadCount_; }

    /// (previous scene name, new scene name), after the new scene is built.
    Event<const std::string&, const std::string&> ActiveSceneChanged;

private:
    std::map<std::string, SceneBuilder> scenes_;
    std::string active_;
    std::string pending_;
    bool pendingCovered_ = false;
    int loadCount_ = 0;
};

}  // namespace engine
