#pragma once
/// TweenCaseCollection: a group of cases that reports once, when every member has completed.
///
/// Each member's completion callback holds the collection, so a collection stays alive while any of its
/// cases runs even if its creator lets go of it. A killed member never completes, so a collection with
/// a killed member never reports.

#include <memory>
#include <vector>

#include "game/core/tween/callback.h"
#include "game/core/tween/case.h"

namespace game {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    TweenCallback onCompleteCallback;
    int completedTweensCount = 0;
    int tweensCount = 0;

    /// Adds a member and subscribes to its completion.
    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);
    /// AddTween, chainable: `*collection + a + b`.
    TweenCaseCollection& operator+(const std::shared_ptr<TweenCase>& tweenCase) {
        AddTween(tweenCase);
        return *this;
    }

    /// Whether every member has isCompleted (true for an empty collection).
    bool IsComplete() const;
    /// Forces completion of every member (see TweenCase::Complete).
    void Complete();
    /// Kills every member.
    void Kill();
    /// Adds a handler run when the last member completes.
    void OnComplete(TweenCallback::Handler callback);
    /// Counts one member's completion; the last one runs the collection's callbacks.
    void OnTweenCaseComplete();
};

}  // namespace game
