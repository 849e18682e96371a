#pragma once
/// GhostBehavior: records every run of the rover and plays the best earlier run of the level beside it.
///
/// It follows the rover instead of being called, so every way into a run (the menu's play, the launch
/// button, a retry) is covered: a launch starts a recording of the body and each mounted part, sampled
/// every GhostRun::SAMPLE_INTERVAL of the run's clock (the physics steps since the launch) into buffers made
/// once, so a step allocates nothing. The finish or the crash ends it and offers it to the store, which keeps
/// it when it beats the level's best. A run left before its end (home, restart, another level) is dropped.
///
/// At the launch, when the store holds a best run of the level and the player's setting shows ghosts, a
/// faint copy of that rover (each piece the part's tray model in its own frame, see TurnIntoGhost) plays it
/// in step with the run's clock, a little behind the track so the rover hides it wherever the two meet. It
/// fades out FADE_SECONDS after either run ends, and is gone at once when the rover is reset. Ghost pieces
/// are kept between runs and handed out again by template, so a warm launch makes nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/flow/ghost_store.h"
#include "game/rover/rover_behavior.h"

namespace game {

class GhostBehavior : public engine::Behaviour {
public:
    /// After the rover's step, so a sample sees what the step before left.
    static constexpr int PHYSICS_ORDER = RoverBehavior::PHYSICS_ORDER + 1;
    /// The ghost stands this far behind the rover's track (further from the camera).
    static constexpr float DEPTH_BEHIND = 0.15f;
    static constexpr float ALPHA = 0.42f;
    static constexpr float FADE_SECONDS = 0.4f;

    explicit GhostBehavior(std::shared_ptr<const LevelDatabase> database);

    engine::Ref<RoverBehavior> rover;
    GhostStore store;

    /// The scene's ghost, or nullptr.
    static GhostBehavior* Instance();

    /// Whether a ghost is on screen now.
    bool Playing() const { return playing_; }
    /// The run being recorded (its pieces and samples so far).
    const GhostRun& Recording() const { return recording_; }
    /// The ghost's piece `index` (the body first), while it plays.
    engine::Object* GhostPiece(std::size_t index) const;
    /// Seconds of the current run's clock.
    float RunTime() const { return runTime_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    struct Shown {
        std::string visuals;  ///< the template it is a copy of
        engine::Ref<engine::Object> object;
        bool inUse = false;
    };

    void StartRun(RoverBehavior& launched);
    void Sample();
    void EndRun();
    void StartGhost(const GhostRun& best);
    void StopGhost();
    Shown* TakePiece(const std::string& part);

    std::shared_ptr<const LevelDatabase> database_;
    std::shared_ptr<engine::Material> material_;
    engine::Ref<engine::Object> root_;
    // The run being recorded: its rover's launch number (0: none), the pieces' transforms, the samples.
    int launch_ = 0;
    // The launch number of the last run a recording was started for, so an ended run is not started again.
    int lastLaunch_ = 0;
    const Level* recordedLevel_ = nullptr;
    std::vector<engine::Ref<engine::Object>> recorded_;
    GhostRun recording_;
    float runTime_ = 0.0f;
    float nextSample_ = 0.0f;
    float startX_ = 0.0f;
    // The ghost on screen: the run it plays, a piece object per piece, how far its fade has gone.
    bool playing_ = false;
    GhostRun ghost_;
    std::vector<Shown*> pieces_;
    std::vector<std::unique_ptr<Shown>> kept_;
    bool runEnded_ = false;
    float fade_ = 0.0f;
};

}  // namespace game
