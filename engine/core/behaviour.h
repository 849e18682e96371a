#pragma once
/// Behaviours and their call-ins: the contract every game script relies on.
///
/// - OnCreate: once, when the behaviour first finds its object active in the hierarchy: at once when it
///   is added to an active object (or when a template copy or a scene finishes building), otherwise when
///   the object first becomes active. Runs whether or not the behaviour is enabled.
/// - OnEnable / OnDisable: whenever the behaviour becomes (or stops being) enabled on an object that is
///   active in the hierarchy; OnEnable follows OnCreate at once. Destruction runs OnDisable first.
/// - OnStart: once, before the first OnUpdate, at the start of the frame after the behaviour was first
///   enabled. Within one frame every OnCreate of a scene runs before any OnStart, so behaviours register
///   in OnCreate and look each other up in OnStart.
/// - OnPhysicsStep / OnUpdate / OnLateUpdate: each physics step, each frame, and each frame after every
///   OnUpdate and routine has run. Ticking is opt-in: pass the ticks you want to the constructor. Within
///   a tick, behaviours run by ascending order value, then in the order they were created.
/// - OnTriggerEnter2D: a 2D collider entered a trigger; both sides hear it (see the physics layer).
/// - OnFocusChanged: the window gained or lost focus (the phone equivalent of pausing).
/// - OnDestroy: once, when the object or the behaviour is really destroyed (end of frame), if it was created.
///
/// Routines started with StartRoutine are resumed every frame after OnUpdate; they stop when the
/// object stops being active in the hierarchy or the behaviour is destroyed.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum Tick : std::uint8_t {
    TickNone = 0,
    TickUpdate = 1 << 0,
    TickPhysicsStep = 1 << 1,
    TickLateUpdate = 1 << 2,
};

class Behaviour : public Component {
public:
    /// `ticks` selects the per-frame call-ins this behaviour receives; `order` sorts it within each tick.
    explicit Behaviour(std::uint8_t ticks = TickNone, int order = 0) : ticks_(ticks), order_(order) {}

    bool Enabled() const { return enabled_; }
    /// Switches the behaviour on or off, with OnEnable/OnDisable when its object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled, created, and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    /// Starts a routine on this behaviour; it runs at once up to its first wait.
    /// Starting a routine on a behaviour that is not active and enabled does nothing and returns an empty id.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    std::uint8_t Ticks() const { return ticks_; }
    int Order() const { return order_; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Object;
    friend class PhysicsWorld2D;  // delivers OnTriggerEnter2D after each step

    std::uint8_t ticks_;
    int order_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    std::uint64_t sequence_ = 0;  // creation order, for stable tick order
};

}  // namespace engine
