#pragma once
/// One frame of the engine, in order:
///  1. OnStart of behaviours enabled since the last frame;
///  2. the physics steps the fixed-step accumulator owes; each step runs the OnPhysicsStep call-ins, then
///     every registered stepper (the physics worlds, which dispatch their trigger call-ins after simulating);
///  3. OnUpdate; 4. routines; 5. OnLateUpdate; 6. the renderer, if any;
///  7. end of frame: deferred destruction, a pending scene load (made ready by the renderer at once, or over
///     the next frames for a covered load), the preferences flush.

#include <vector>

namespace engine {

/// Something advanced once per physics step after the physics-step call-ins (a physics world).
class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    virtual void Step(float seconds) = 0;
};

/// Something that draws the frame after the late call-ins.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render() = 0;
    /// Makes ready, without showing anything, all that the next Render would upload or build for the first
    /// time, so that frame binds nothing new. The loop calls it right after a scene load, in the frame whose
    /// end the load happened at.
    virtual void Prepare() {}
    /// The same work spread over the next Renders, for a screen that stays covered meanwhile: each of them
    /// draws no camera, only the overlays (what covers the screen), and makes ready a share of what the
    /// cameras will draw, until all is. A Prepare meanwhile has the walk start over, so what was laid out
    /// since is made ready too. The loop calls it just before a covered scene load, and Prepare after the
    /// load when Preparing() is false then (the default: prepared at once).
    virtual void BeginPreparation() {}
    /// Whether Renders are still making ready instead of drawing the cameras.
    virtual bool Preparing() const { return false; }
};

class FrameLoop {
public:
    /// Runs one frame that stands for `realSeconds` of real time.
    void RunFrame(float realSeconds);
    /// Physics steps run so far.
    long long StepCount() const { return stepCount_; }

    void AddStepper(PhysicsStepper* stepper);
    void RemoveStepper(PhysicsStepper* stepper);
    void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    /// FrameRenderer::Prepare of the renderer, if any: for a caller that has just laid out what the next
    /// frame shows for the first time (a level), besides the scene loads the loop prepares by itself.
    void PrepareRenderer() {
        if (renderer_) renderer_->Prepare();
    }
    /// Whether the frames still make the scene of a covered load ready (SceneManager::LoadCovered): the
    /// cover must stay until this turns false.
    bool Preparing() const { return renderer_ && renderer_->Preparing(); }

private:
    std::vector<PhysicsStepper*> steppers_;
    FrameRenderer* renderer_ = nullptr;
    double accumulator_ = 0.0;
    long long stepCount_ = 0;
};

}  // namespace engine
