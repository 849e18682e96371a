/*
 * Posts collect in a locked list that Drain swaps with running_, empty between drains, so
 * callbacks run with the lock free and may call Post or Count themselves.
 */
#include "game/ads/main_thread_queue.h"

namespace game {

void MainThreadQueue::Post(SimpleCallback callback) {
    if (!callback) return;
    const std::lock_guard lock(mutex_);
    mainThreadEvents_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    {
        const std::lock_guard lock(mutex_);
        if (mainThreadEvents_.empty()) return;
        running_.swap(mainThreadEvents_);
    }
    for (SimpleCallback& callback : running_) callback();
    running_.clear();
}

std::size_t MainThreadQueue::Count() const {
    const std::lock_guard lock(mutex_);
    return mainThreadEvents_.size();
}

}  // namespace game
