// The browser build links its libraries statically and has no stubs to serve.
#ifndef __EMSCRIPTEN__

#include "engine/core/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void LazyLibrary::Open() {
    // Concurrent first callers wait here, so handle_ and problem_ are final once Open returns. A
    // failed open is remembered, not retried.
    std::call_once(opened_, [this] {
        // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL
        // keeps the library's names out of the global scope.
        handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) problem_ = std::string("cannot open ") + soname_ + ": " + ::dlerror();
    });
}

bool LazyLibrary::Available(std::string& problem) {
    Open();
    problem = problem_;
    return handle_ != nullptr;
}

void* LazyLibrary::Function(const char* name) {
    Open();
    void* function = handle_ ? ::dlsym(handle_, name) : nullptr;
    if (!function) {
        const std::string problem = handle_ ? std::string(soname_) + " has no " + name : problem_;
        std::fprintf(stderr, "cardboard-rover: %s\n", problem.c_str());
        std::exit(2);
    }
    return function;
}

}  // namespace engine

#endif
