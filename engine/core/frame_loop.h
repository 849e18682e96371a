#pragma once
/// One frame of the engine, in order:
///  1. OnStart of behaviours enabled since the last frame;
///  2. the physics steps the fixed-step accumulator owes; each step runs the OnPhysicsStep call-ins, then
///     every registered stepper (the physics worlds, which dispatch their trigger call-ins after simulating);
///  3. OnUpdate; 4. routines; 5. OnLateUpdate; 6. the renderer, if any;
///  7. end of frame: deferred destruction, a pending scene load, the preferences flush.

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

private:
    std::vector<PhysicsStepper*> steppers_;
    FrameRenderer* renderer_ = nullptr;
    double accumulator_ = 0.0;
    long long stepCount_ = 0;
};

}  // namespace engine
