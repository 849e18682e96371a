#pragma once
/// A small animator: named states, each a clip, started by a trigger of the same name; an idle state in
/// between; events at key times handed to a callback.
///
/// SetTrigger(name) starts that state's clip from its beginning on the next frame tick (scaled time, times
/// Speed()). A clip that does not loop holds its last pose when it ends, and the animator goes back to idle,
/// which loops the idle clip when there is one. While a clip plays, every event whose time it passes in a
/// tick is delivered in time order (an event at 0 as the clip starts, one at the clip's end as it ends).
/// Only the values a clip has curves for are written; the others keep the pose the object had when the
/// clip started. Targets are found by path when a clip starts; a missing one is skipped with a warning.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/animation_clip.h"

namespace engine {

class Object;

class Animator : public Behaviour {
public:
    static constexpr std::string_view IDLE = "Idle";

    Animator() : Behaviour(TickUpdate) {}

    /// Adds (or replaces) the state started by `trigger`.
    void AddState(std::string trigger, std::shared_ptr<const AnimationClip> clip);
    /// The clip looped while idle; nullptr (the default) holds the last pose.
    void SetIdleClip(std::shared_ptr<const AnimationClip> clip);
    /// Starts the trigger's state at the next tick; an unknown trigger logs one warning and does nothing.
    void SetTrigger(std::string_view trigger);
    /// Receives every event a playing clip passes, during the frame tick.
    void SetEventHandler(std::function<void(const AnimationEvent&)> handler) {
        handler_ = std::move(handler);
    }

    /// The trigger name of the state playing, or IDLE.
    std::string_view CurrentState() const {
        return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].trigger) : IDLE;
    }
    bool IsIdle() const { return current_ < 0; }
    /// Seconds into the clip playing (the idle clip while idle).
    float StateTime() const { return time_; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void OnUpdate() override;

private:
    struct State {
        std::string trigger;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Target {
        Ref<Object> object;
        Vec3 base[3];  // position, Euler angles, scale when the clip started
        Vec3 pose[3];  // the same, as this tick's curves set them
        bool moves[3] = {false, false, false};
    };

    /// Starts state `index` (-1: idle) from its beginning and finds the clip's targets.
    void Start(int index);
    void Advance(float seconds);
    /// Delivers the events with from < time <= to (from inclusive when `includeFrom`).
    void Deliver(const AnimationClip& clip, float from, float to, bool includeFrom);
    void ApplyPose(const AnimationClip& clip, float time);
    Object* FindTarget(std::string_view path) const;

    std::vector<State> states_;
    std::shared_ptr<const AnimationClip> idle_;
    int pending_ = -1;
    int current_ = -1;  // -1: idle
    std::shared_ptr<const AnimationClip> playing_;
    float time_ = 0.0f;
    bool fresh_ = false;  // the clip has just started: events at its start are still due
    float speed_ = 1.0f;
    std::function<void(const AnimationEvent&)> handler_;
    std::vector<Target> targets_;
    std::vector<int> trackTargets_;  // per track of the playing clip: index into targets_, or -1
};

}  // namespace engine
