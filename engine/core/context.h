#pragma once
/// The engine context: every piece of per-process state, engine and game alike, lives here.
///
/// Creating a Context makes it current; destroying it destroys every object it holds (with their
/// disabled/destroyed call-ins), flushes the preferences, writes again what failed to save and restores the previous current context.
/// A test that creates a fresh Context therefore starts as a new process would. Game code keeps its
/// static-looking state (`instance` fields, static lists) in ContextStatic variables for the same reason.
///
/// The current context is per thread: a thread that creates a Context runs its own game, apart from the
/// games of other threads (many headless games side by side in one process). A context and everything in it
/// belong to the thread that created it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/data_files.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The current context of this thread. There must be one: creating a Context is the first thing a program,
    /// a test or a worker thread does.
    static Context& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    // Declaration order is construction order; world goes first on destruction (see ~Context).
    Log log;
    Paths paths;
    Time time;
    Random random;
    Screen screen;
    Input input;
    DataFiles dataFiles;
    Preferences preferences;
    Templates templates;
    World world;
    SceneManager scenes;
    FrameLoop loop;

    /// Storage for ContextStatic values; created on first use, destroyed with the context.
    void* LocalSlot(std::size_t index, void* (*create)(), void (*destroy)(void*));

private:
    struct LocalValue {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    std::vector<LocalValue> locals_;
    Context* previous_ = nullptr;
    static thread_local Context* current_;
    [[noreturn]] static void NoCurrentContext();
};

// Inline: weak references ask for the current world on every access.
inline Context& Context::Current() {
    if (!current_) NoCurrentContext();
    return *current_;
}

namespace detail {
std::size_t NextContextStaticIndex();
}

/// A variable that looks static but lives in the current context, reset for every fresh context.
/// Starts value-initialised (nullptr, 0, false, empty) unless given an initial value.
template <typename T>
class ContextStatic {
public:
    ContextStatic() : index_(detail::NextContextStaticIndex()) {}

    T& Get() const {
        void* slot = Context::Current().LocalSlot(
            index_, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(slot);
    }
    operator T&() const { return Get(); }
    T* operator->() const { return &Get(); }
    ContextStatic& operator=(const T& value) {
        Get() = value;
        return *this;
    }

private:
    std::size_t index_;
};

}  // namespace engine
