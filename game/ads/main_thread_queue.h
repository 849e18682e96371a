#pragma once
/// MainThreadQueue: work posted from any thread, run on the main thread by Drain().
///
/// Post appends under a lock, so an ad network may post from threads of its own. Drain takes the whole
/// list under the lock (a swap with a kept list, so a warm drain allocates nothing) and runs it outside
/// the lock in posting order: a callback posted while a drain runs, even by one of the callbacks it runs,
/// waits for the next drain and is never lost.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace game {

class MainThreadQueue {
public:
    /// A parameterless callback.
    using SimpleCallback = std::function<void()>;

    /// Any thread. An empty callback is ignored.
    void Post(SimpleCallback callback);
    /// Main thread only: runs everything posted before this call, first posted first.
    void Drain();
    /// Callbacks waiting for the next drain.
    std::size_t Count() const;

private:
    mutable std::mutex mutex_;
    std::vector<SimpleCallback> mainThreadEvents_;
    std::vector<SimpleCallback> running_;
};

}  // namespace game
