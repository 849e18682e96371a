#include "engine/core/routine.h"

#include <sanitizer/asan_interface.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/context.h"

namespace engine {

namespace {

/// Frames of ended routines, kept by size for the next routine that needs one: the same few routines
/// start again and again (every coin handed out spins, every burst switches itself off), so after the
/// first of each a start costs no allocation. Frames are rounded up to a grain so a kept frame fits any
/// routine of its class; a rare large frame goes straight to the heap and back. Under AddressSanitizer a
/// kept frame is poisoned past its link, so a routine used after its end is still caught.
class FramePool {
public:
    static constexpr std::size_t GRAIN = 64;
    static constexpr std::size_t LARGEST = 2048;

    ~FramePool() {
        for (std::size_t sizeClass = 0; sizeClass < free_.size(); ++sizeClass) {
            while (FreeFrame* frame = free_[sizeClass]) {
                ASAN_UNPOISON_MEMORY_REGION(frame, (sizeClass + 1) * GRAIN);
                free_[sizeClass] = frame->next;
                ::operator delete(frame);
            }
        }
        gone_ = true;
    }

    static void* Take(std::size_t size) {
        if (size > LARGEST || gone_) return ::operator new(size);
        FreeFrame*& head = pool_.free_[Class(size)];
        if (FreeFrame* frame = head) {
            ASAN_UNPOISON_MEMORY_REGION(frame, ClassBytes(size));
            head = frame->next;
            return frame;
        }
        return ::operator new(ClassBytes(size));
    }

    static void Give(void* memory, std::size_t size) {
        // A routine that outlives its thread's pool (one held by a static) is simply freed.
        if (size > LARGEST || gone_) {
            ::operator delete(memory);
            return;
        }
        FreeFrame*& head = pool_.free_[Class(size)];
        head = new (memory) FreeFrame{head};
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(memory) + sizeof(FreeFrame),
                                  ClassBytes(size) - sizeof(FreeFrame));
    }

private:
    struct FreeFrame {
        FreeFrame* next;
    };

    static std::size_t Class(std::size_t size) { return (size - 1) / GRAIN; }
    static std::size_t ClassBytes(std::size_t size) { return (Class(size) + 1) * GRAIN; }

    std::array<FreeFrame*, LARGEST / GRAIN> free_{};
    static thread_local FramePool pool_;
    static thread_local bool gone_;
};

thread_local FramePool FramePool::pool_;
thread_local bool FramePool::gone_ = false;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FramePool::Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    FramePool::Give(frame, size);
}

void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: exception escaped a routine\n", stderr);
    std::abort();
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::NextFrame;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::ScaledTime;
    resumeAt = Context::Current().time.TimeSinceStart() + wait.seconds;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::UnscaledTime;
    resumeAt = Context::Current().time.UnscaledTimeSinceStart() + wait.seconds;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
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
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledTime:
            return scaledNow >= promise.resumeAt;
        case WaitKind::UnscaledTime:
            return unscaledNow >= promise.resumeAt;
        case WaitKind::Condition:
            return !promise.condition || promise.condition();
    }
    return true;
}

}  // namespace engine
