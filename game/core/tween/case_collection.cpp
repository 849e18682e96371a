/*
 * Counts the completions of a group's members and reports when the count reaches the number added.
 * Members join first, since a lone member finishing early would already report at 1 == 1.
 */
#include "game/core/tween/case_collection.h"

namespace game {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    // shared_from_this needs the collection to be already owned by a shared_ptr; otherwise it
    // throws std::bad_weak_ptr.
    tweenCase->onCompleteCallback.Add(
        [collection = shared_from_this()] { collection->OnTweenCaseComplete(); });
    tweenCases.push_back(tweenCase);
    ++tweensCount;
}

bool TweenCaseCollection::IsComplete() const {
    for (const auto& tweenCase : tweenCases) {
        if (!tweenCase->isCompleted) return false;
    }
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& tweenCase : tweenCases) tweenCase->Complete();
}

void TweenCaseCollection::Kill() {
    for (const auto& tweenCase : tweenCases) tweenCase->Kill();
}

void TweenCaseCollection::OnComplete(TweenCallback::Handler callback) {
    onCompleteCallback.Add(std::move(callback));
}

void TweenCaseCollection::OnTweenCaseComplete() {
    ++completedTweensCount;
    if (completedTweensCount == tweensCount) onCompleteCallback.Invoke();
}

}  // namespace game
