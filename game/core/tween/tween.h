#pragma once
/// Tween: the one scheduler of every timed change in the game (delayed calls, transitions, moves, fades).
///
/// The start-up module attaches it to the start-up object and calls Init once; it lives as long as the
/// process. Its state is static (kept in the engine context, so a fresh context starts clean): three
/// lists of running cases, ticked every frame (Update), every physics step (PhysicsStep) and every frame
/// after all per-frame handlers (LateFrame). Only the first scheduler created ticks the lists. Its object
/// also hosts routines for static code that has no scene object of its own.
///
/// Everything runs on the main thread. Callbacks run inside a tick and may start, kill or complete any
/// case: starting appends to the end of a list, killing only marks, and removal waits for the end of
/// the tick. Ticks allocate nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/core/tween/case.h"
#include "game/core/tween/case_collection.h"
#include "game/core/tween/case_kinds.h"

namespace game {

class Tween : public engine::Behaviour {
public:
    /// The largest finite float: the length of cases that never complete by time.
    static constexpr float INFINITE_DURATION = 3.4028235e38f;

    Tween();

    /// Creates the three slot arrays with exactly these lengths (0 allowed) and stores systemLogs.
    /// Cases already running are kept (an array is never made shorter than what it holds). On a second
    /// scheduler only systemLogs is stored: the lists belong to the first.
    void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);

    bool systemLogs = false;

    /// The first scheduler created, or nullptr.
    static Tween* Instance();

    /// After `delay` seconds calls `callback`. A delay of 0 or less calls it at once and returns nullptr.
    static std::shared_ptr<TweenCaseDefault> DelayedCall(float delay, TweenCallback callback,
                                                         bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);
    /// Hands `callback` the value from startValue to resultValue over `time` seconds, eased, not clamped.
    static std::shared_ptr<TweenCaseFloat> DoFloat(float startValue, float resultValue, float time,
                                                   TweenCaseFloat::Callback callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    /// The same per colour channel.
    static std::shared_ptr<TweenCaseColor> DoColor(engine::Color startValue, engine::Color resultValue,
                                                   float time, TweenCaseColor::Callback callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    /// Calls `callback` with the case every tick until the callback calls Complete() on it.
    static std::shared_ptr<TweenCaseCondition> DoWaitForCondition(TweenCaseCondition::Callback callback,
                                                                  bool unscaledTime = false,
                                                                  TweenType tweenType = TweenType::Update);
    /// Calls `callback` in the tick of `updateMethod` that is `framesOffset` ticks on: NextFrame(f) from
    /// inside that list's tick fires in its next tick, from outside in its coming one. A list value outside
    /// the three types schedules nothing and returns nullptr.
    static std::shared_ptr<TweenCaseNextFrame> NextFrame(TweenCallback callback, int framesOffset = 1,
                                                         bool unscaledTime = false,
                                                         TweenType updateMethod = TweenType::Update);

    /// Set / clear isPaused on every case held in a list, or in all three.
    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    /// Kills every case held in a list, or in all three (before a scene change).
    static void Remove(TweenType tweenType);
    static void RemoveAll();
    /// Kills every case, in all three lists, whose target's object (or owner) is `root` or lies under it:
    /// an object handed out again (a pooled copy), or taken in hand, leaves the animations and delayed
    /// steps of its last use behind. Allocates nothing.
    static void KillTweensOf(const engine::Object& root);

    /// Until EndTweenCaseCollection, every case that starts is also added to the returned collection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    /// Starts `routine` on the scheduler's object, which survives scene changes. Returns 0 (and drops the
    /// routine) when there is no live scheduler.
    static engine::RoutineId InvokeRoutine(engine::Routine routine);
    static void StopCustomRoutine(engine::RoutineId handle);

    /// Lists a case (used by StartTween). A type outside the three lists nothing; an open collection
    /// takes the case either way.
    static void AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType);
    /// Queues a killed, listed case for removal at the end of its list's next tick (used by Kill).
    static void MarkForKilling(TweenCase& tween);

    /// The slot arrays (empty slots hold nullptr) and the live entry counts.
    static const std::vector<std::shared_ptr<TweenCase>>& UpdateTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& FixedTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& LateTweens();
    static int TweensCount(TweenType tweenType);
    /// Ticks so far of each list (counted even when the list is empty).
    static int UpdateFramesCount();
    static int FixedUpdateFramesCount();
    static int LateUpdateFramesCount();
    /// The tick count of a list, 0 for a value outside the three types.
    static int FramesCount(TweenType tweenType);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
};

}  // namespace game
