#pragma once
/// Routines: C++20 coroutines resumed once per frame by the world, after the OnUpdate call-ins.
///
///     engine::Routine Blink(Lamp& lamp) {
///         for (;;) {
///             lamp.Toggle();
///             co_await engine::WaitForSeconds{0.5f};
///         }
///     }
///     behaviour.StartRoutine(Blink(lamp));
///
/// A routine runs at once up to its first wait. Waits: NextFrame (resume next frame), WaitForSeconds
/// (scaled time), WaitForSecondsRealtime (unscaled time), WaitUntil (a condition checked every frame).
/// Resuming a routine allocates nothing, and neither does starting one once a routine of about the same
/// size has ended on this thread: ended frames are kept for the next (see routine.cpp).

// Emscripten 3.1.6's libc++ has only the Coroutines TS header, whose types the compiler takes as well.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint32_t;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    enum class WaitKind { None, NextFrame, ScaledTime, UnscaledTime, Condition };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;
        std::function<bool()> condition;

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(WaitForSeconds wait);
        coro::suspend_always await_transform(WaitForSecondsRealtime wait);
        coro::suspend_always await_transform(WaitUntil wait);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Whether the wait it is suspended on is over at these times (scaled and unscaled seconds).
    bool ReadyToResume(double scaledNow, double unscaledNow) const;
    void Resume() { handle_.resume(); }

private:
    explicit Routine(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
    coro::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
