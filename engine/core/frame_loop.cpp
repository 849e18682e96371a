#include "engine/core/frame_loop.h"

#include <algorithm>

#include "engine/core/context.h"

namespace engine {

void FrameLoop::AddStepper(PhysicsStepper* stepper) { steppers_.push_back(stepper); }

void FrameLoop::RemoveStepper(PhysicsStepper* stepper) { std::erase(steppers_, stepper); }

void FrameLoop::RunFrame(float realSeconds) {
    Context& context = Context::Current();
    Time& time = context.time;
    World& world = context.world;

    time.BeginFrame(realSeconds);
    world.RunStarts();

    accumulator_ += time.DeltaTime();
    const double step = time.FixedDeltaTime();
    time.SetInPhysicsStep(true);
    // The small allowance keeps 1/60 s frames from missing a 0.02 s step to rounding.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        ++stepCount_;
        world.RunPhysicsStep();
        for (std::size_t i = 0; i < steppers_.size(); ++i) steppers_[i]->Step(static_cast<float>(step));
    }
    time.SetInPhysicsStep(false);

    world.RunUpdate();
    world.RunRoutines(time.TimeSinceStart(), time.UnscaledTimeSinceStart());
    world.RunLateUpdate();
    if (renderer_) renderer_->Render();

    world.EndFrame();
    const int loads = context.scenes.LoadCount();
    // Begun before the load, so the scene's own call-ins already see Preparing().
    const bool covered = context.scenes.PendingLoadCovered();
    if (covered && renderer_) renderer_->BeginPreparation();
    context.scenes.ProcessPendingLoad();
    // A renderer that cannot spread the work (or has nothing to prepare with) makes it ready at once.
    if (context.scenes.LoadCount() != loads && !(covered && Preparing())) PrepareRenderer();
    context.preferences.Flush();
    context.dataFiles.RetryFailed(false);
}

}  // namespace engine
