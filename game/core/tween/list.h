#pragma once
/// One list of running cases (per-frame, physics-step or late), as the scheduler keeps three of them.
///
/// Design note. `tweens` is a fixed-size slot array, grown by 50 when an insertion finds it full. Slots
/// never move while a tick's loop runs: cases started during the loop are appended and reached by the
/// same loop, killed ones only go to `killingTweens`, and removal waits until the loop is over. Removal
/// empties a slot and records the lowest hole; the holes are closed lazily by one order-keeping pass
/// (Reorganize) before the next loop or the next insertion. Outside a loop and after compaction, slots
/// 0..count-1 hold the live cases in the order they were started, each with activeId equal to its slot.

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/tween/case.h"

namespace game {

class TweenList {
public:
    static constexpr int GROWTH = 50;

    /// `name` goes into the growth warning: "update", "fixed" or "late".
    TweenList(TweenType type, std::string_view name) : type_(type), name_(name) {}

    /// Sets the slot array to `length` slots (negative counts as 0), keeping any case already listed.
    void Init(int length);
    /// Lists a case: grows a full array (with the warning), closes holes, appends.
    void Add(std::shared_ptr<TweenCase> tween);
    /// Records a killed case for removal at the end of the next tick; it must be listed here.
    void MarkForKilling(TweenCase& tween);
    /// One tick: counts it, closes holes, advances every live case by the given steps (seconds), then
    /// removes the killed ones. `timeStopped`: the time scale is 0, so only unscaled cases move.
    void Tick(float scaledStep, float unscaledStep, bool timeStopped);
    /// Closes the holes removals left, keeping the order of the live cases.
    void Reorganize();

    /// Sets or clears isPaused on every case held, including any above count before compaction.
    void SetPaused(bool paused);
    /// Kills every case held.
    void KillAll();
    /// Kills every case held whose target's object (or owner) is `root` or lies under it.
    void KillTargeting(const engine::Object& root);

    const std::vector<std::shared_ptr<TweenCase>>& Tweens() const { return tweens; }
    int Count() const { return count; }
    int MaxActiveLookupID() const { return maxActiveLookupID; }
    int FramesCount() const { return framesCount; }
    bool HasActiveTweens() const { return hasActiveTweens; }
    bool RequiresActiveReorganization() const { return requiresActiveReorganization; }

private:
    /// The loop of a tick over the listed cases; `TIME_STOPPED` as Tick's timeStopped.
    template <bool TIME_STOPPED>
    void AdvanceCases(float scaledStep, float unscaledStep);
    void RemoveActiveTween(TweenCase& tween);
    void Resize(std::size_t length);

    TweenType type_;
    std::string_view name_;
    std::vector<std::shared_ptr<TweenCase>> tweens;
    int count = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;
    int maxActiveLookupID = -1;
    std::vector<TweenCase*> killingTweens;  // listed cases, so the slot array keeps them alive
    int framesCount = 0;
};

}  // namespace game
