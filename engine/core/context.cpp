/*
 * Keeps a per-thread chain of nested contexts and, in each, a table of ContextStatic values found
 * by process-wide index.
 */
#include "engine/core/context.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace engine {

thread_local Context* Context::current_ = nullptr;

namespace detail {
std::size_t NextContextStaticIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

Context::Context() : previous_(current_) { current_ = this; }

Context::~Context() {
    // Objects go first, while every service they may call from their destroyed call-ins still exists.
    world.DestroyAll();
    preferences.Flush();
    dataFiles.RetryFailed(true);
    // Runs from highest index to lowest, whatever the order of first use; slots never used in this
    // context are null.
    for (auto it = locals_.rbegin(); it != locals_.rend(); ++it) {
        if (it->value) it->destroy(it->value);
    }
    // Comes last so that the teardown above still finds this context through Current().
    current_ = previous_;
}

void Context::NoCurrentContext() {
    std::fputs("fatal: no engine context exists\n", stderr);
    std::abort();
}

void* Context::LocalSlot(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    // First use of index 5 in a fresh context grows the table to 6, leaving 0 to 4 null.
    if (index >= locals_.size()) locals_.resize(index + 1);
    LocalValue& local = locals_[index];
    if (!local.value) {
        local.value = create();
        local.destroy = destroy;
    }
    return local.value;
}

}  // namespace engine
