#pragma once
/// Multicast callbacks: subscribers are called in subscription order.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks invoked together. Subscribing returns a token for unsubscribing.
/// Subscribing or unsubscribing from inside an invocation is allowed: a handler added during
/// Invoke is first called by the next Invoke, a removed one is not called again.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint32_t;

    Token Subscribe(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }

    void Unsubscribe(Token token) {
        for (auto& entry : handlers_) {
            if (entry.token == token) entry.handler = nullptr;
        }
        if (depth_ == 0) Compact();
    }

    void Clear() {
        for (auto& entry : handlers_) entry.handler = nullptr;
        if (depth_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto& entry : handlers_) {
            if (entry.handler) return false;
        }
        return true;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].handler) handlers_[i].handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };

    void Compact() {
        std::erase_if(handlers_, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
    int depth_ = 0;
};

}  // namespace engine
