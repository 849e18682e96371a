#pragma once
/// Frame and physics-step time. All values are seconds.
///
/// DeltaTime() is the scaled frame time, except inside a physics step, where it is the fixed step (so
/// code shared by both ticks reads the right step). The time scale multiplies frame and step time; a
/// scale of 0 stops physics steps and scaled time while unscaled time runs on.

#include <cstdint>

namespace engine {

class Time {
public:
    float DeltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return inPhysicsStep_ ? FixedUnscaledDeltaTime() : unscaledDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    /// The real time one physics step stands for: the fixed step divided by the time scale.
    float FixedUnscaledDeltaTime() const { return timeScale_ > 0.0f ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0f ? seconds : fixedDeltaTime_; }

    float TimeScale() const { return timeScale_; }
    /// Negative scales are treated as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    /// The largest frame time fed to the accumulator (a long stall does not owe a hundred steps).
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

    /// Scaled seconds since the context started.
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    /// Scaled seconds since the current scene was loaded.
    double SceneTime() const { return sceneTime_; }
    /// Frames begun so far (the first frame is frame 1 while it runs).
    std::int64_t FrameCount() const { return frameCount_; }
    bool InPhysicsStep() const { return inPhysicsStep_; }

    // Driven by the frame loop and the scene manager.
    void BeginFrame(float realSeconds);
    void SetInPhysicsStep(bool inStep) { inPhysicsStep_ = inStep; }
    void RestartSceneTime() { sceneTime_ = 0.0; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double sceneTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
