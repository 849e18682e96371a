#include "engine/core/routine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/context.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: exception escaped a routine\n", stderr);
    std::abort();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::ScaledTime;
    resumeAt = Context::Current().time.TimeSinceStart() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::UnscaledTime;
    resumeAt = Context::Current().time.UnscaledTimeSinceStart() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Condition;
    condition = std::move(wait.condition);
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ReadyToResume(double scaledNow, double unscaledNow) const {
    const promise_type& promise = handle_.promise();
    switch (promise.waitKind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return scaledNow >= promise.resumeAt;
        case WaitKind::UnscaledTime: return unscaledNow >= promise.resumeAt;
        case WaitKind::Condition: return !promise.condition || promise.condition();
    }
    return true;
}

}  // namespace engine
