#include "game/core/tween/callback.h"

namespace game {

void TweenCallback::Add(Handler handler) {
    if (!handler) return;
    if (!hasFirst_) {
        first_ = std::move(handler);
        hasFirst_ = true;
    } else {
        more_.push_back(std::move(handler));
    }
}

void TweenCallback::AddAll(TweenCallback&& other) {
    if (!other.hasFirst_) return;
    Add(std::move(other.first_));
    for (Handler& handler : other.more_) Add(std::move(handler));
    other.Clear();
}

void TweenCallback::Invoke() {
    // Each handler runs from a local and goes back to its slot afterwards: a handler that adds to this
    // callback may grow the list and must not be moved while it runs (moving a handler never allocates). An
    // empty slot means that handler is already running further up the stack.
    if (!hasFirst_) return;
    const unsigned clearsBefore = clearCount_;
    const std::size_t count = more_.size();
    for (std::size_t i = 0; i <= count; ++i) {
        Handler& slot = i == 0 ? first_ : more_[i - 1];
        if (!slot) continue;
        Handler running = std::move(slot);
        running();
        if (clearCount_ != clearsBefore) return;
        (i == 0 ? first_ : more_[i - 1]) = std::move(running);
    }
}

void TweenCallback::Clear() {
    first_ = Handler();
    more_.clear();
    hasFirst_ = false;
    ++clearCount_;
}

}  // namespace game
