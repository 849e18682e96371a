#include "game/core/tween/list.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace game {

void TweenList::Resize(std::size_t length) {
    tweens.resize(length);
    // One kill per listed case at most, so a killing list this long never grows during a tick.
    killingTweens.reserve(length);
}

void TweenList::Init(int length) {
    Resize(std::max<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                 static_cast<std::size_t>(maxActiveLookupID + 1)));
}

void TweenList::Add(std::shared_ptr<TweenCase> tween) {
    if (count >= static_cast<int>(tweens.size())) {
        Resize(tweens.size() + GROWTH);
        engine::GetLog().Warning("[Tween]: The amount of the tweens (" + std::string(name_) +
                                 ") was adjusted. Current size - " + std::to_string(tweens.size()) +
                                 ". Change the default amount to prevent performance leak!");
    }
    if (requiresActiveReorganization) Reorganize();

    TweenCase& added = *tween;
    added.isActive = true;
    added.listedType_ = static_cast<int>(type_);
    maxActiveLookupID = count;
    added.activeId = count;
    tweens[static_cast<std::size_t>(count)] = std::move(tween);
    ++count;
    hasActiveTweens = true;
}

void TweenList::MarkForKilling(TweenCase& tween) {
    killingTweens.push_back(&tween);
}

void TweenList::Reorganize() {
    if (count == 0) {
        maxActiveLookupID = -1;
        reorganizeFromID = -1;
        requiresActiveReorganization = false;
        return;
    }
    if (reorganizeFromID == maxActiveLookupID) {
        maxActiveLookupID = reorganizeFromID - 1;
        reorganizeFromID = -1;
        requiresActiveReorganization = false;
        return;
    }
    const int top = maxActiveLookupID;
    maxActiveLookupID = reorganizeFromID - 1;
    int holes = 1;
    for (int i = reorganizeFromID + 1; i <= top; ++i) {
        auto& slot = tweens[static_cast<std::size_t>(i)];
        if (slot) {
            const int to = i - holes;
            slot->activeId = to;
            tweens[static_cast<std::size_t>(to)] = std::move(slot);  // leaves slot i empty
            maxActiveLookupID = to;
        } else {
            ++holes;
        }
    }
    reorganizeFromID = -1;
    requiresActiveReorganization = false;
}

void TweenList::RemoveActiveTween(TweenCase& tween) {
    const int slot = tween.activeId;
    tween.activeId = -1;
    tween.listedType_ = -1;
    // A removed case never runs again; dropping its handlers also frees whatever they captured (a
    // collection holds its cases, and each case's handler holds the collection).
    tween.onCompleteCallback.Clear();
    requiresActiveReorganization = true;
    if (reorganizeFromID == -1 || reorganizeFromID > slot) reorganizeFromID = slot;
    --count;
    hasActiveTweens = count > 0;
    tweens[static_cast<std::size_t>(slot)].reset();  // last: this may destroy the case
}

void TweenList::Tick(float scaledStep, float unscaledStep, bool timeStopped) {
    ++framesCount;
    if (!hasActiveTweens) return;
    if (requiresActiveReorganization) Reorganize();

    // The time scale is 0 in no frame but a paused game's: the usual loop need not ask each case.
    if (timeStopped) {
        AdvanceCases<true>(scaledStep, unscaledStep);
    } else {
        AdvanceCases<false>(scaledStep, unscaledStep);
    }

    for (auto it = killingTweens.rbegin(); it != killingTweens.rend(); ++it) RemoveActiveTween(**it);
    killingTweens.clear();
}

template <bool TIME_STOPPED>
void TweenList::AdvanceCases(float scaledStep, float unscaledStep) {
    const float steps[2] = {scaledStep, unscaledStep};  // by isUnscaled
    // Count and slots are read anew each time round: callbacks may start cases, which are appended
    // (possibly into a grown array) and ticked by this same loop. Every slot below count holds a case:
    // the holes were closed before the loop, and no case leaves before it is over.
    for (int i = 0; i < count; ++i) {
        TweenCase* tween = tweens[static_cast<std::size_t>(i)].get();
        if (!tween->alwaysValid_ && !tween->Validate()) {
            tween->MarkKilled();
            continue;
        }
        // Running is active and not paused: one comparison of the two flags instead of two tests.
        if (tween->isActive <= tween->isPaused) continue;
        // A time scale of 0 holds every case but the unscaled ones.
        if (TIME_STOPPED && !tween->isUnscaled) continue;
        const float step = steps[tween->isUnscaled];
        tween->Advance(step);
        tween->Invoke(step);
        if (tween->isCompleted) {
            tween->DefaultComplete();
            tween->onCompleteCallback.Invoke();
            tween->MarkKilled();
        }
    }
}

void TweenList::SetPaused(bool paused) {
    for (int i = 0; i <= maxActiveLookupID; ++i) {
        if (TweenCase* tween = tweens[static_cast<std::size_t>(i)].get()) tween->isPaused = paused;
    }
}

void TweenList::KillAll() {
    for (int i = 0; i <= maxActiveLookupID; ++i) {
        if (TweenCase* tween = tweens[static_cast<std::size_t>(i)].get()) tween->MarkKilled();
    }
}

void TweenList::KillTargeting(const engine::Object& root) {
    const engine::Transform& rootTransform = root.GetTransform();
    for (int i = 0; i <= maxActiveLookupID; ++i) {
        TweenCase* tween = tweens[static_cast<std::size_t>(i)].get();
        const engine::Object* target = tween ? tween->parentObject.Get() : nullptr;
        if (target && !tween->isKilling && target->GetTransform().IsChildOf(rootTransform)) tween->MarkKilled();
    }
}

}  // namespace game
