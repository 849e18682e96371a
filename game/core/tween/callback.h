#pragma once
/// A parameterless multicast callback: every handler added is called, in the order it was added.

#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/tween/handler.h"

namespace game {

class TweenCallback {
public:
    /// Captures of up to four pointers (a page's handle and a step, say) are kept in place, so a callback
    /// with one such handler allocates nothing.
    using Handler = TweenHandler<>;

    TweenCallback() = default;
    /// One handler (implicit, so a lambda can be passed wherever a TweenCallback is wanted).
    template <typename F>
    requires(std::is_constructible_v<Handler, F> && !std::is_same_v<std::decay_t<F>, TweenCallback>)
        TweenCallback(F&& handler) {  // NOLINT(google-explicit-constructor)
        Add(Handler(std::forward<F>(handler)));
    }

    /// Adds a handler after the ones already there; an empty handler is ignored. The first handler is kept
    /// in place, so a callback with one small handler allocates nothing beyond what the handler needs.
    void Add(Handler handler);
    TweenCallback& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    /// Adds every handler of `other` after the ones already there, in their order.
    void AddAll(TweenCallback&& other);

    /// Calls every handler in order. A handler may add handlers to this callback (they are first called
    /// by the next Invoke) or clear it (the rest are not called).
    void Invoke();
    void Clear();
    bool Empty() const { return !hasFirst_; }
    explicit operator bool() const { return hasFirst_; }

private:
    Handler first_;
    std::vector<Handler> more_;
    bool hasFirst_ = false;
    unsigned clearCount_ = 0;  // tells Invoke that a handler cleared the list under it
};

}  // namespace game
