#pragma once
/// A shared library opened at its first use instead of at the program's start, for what a run may never
/// need (SDL for a window or a sound, libcrypto for a saved file): a library linked the usual way costs
/// every process its loading and relocations, whether it is called or not. The program names the library's
/// functions as always and links stubs of the same names, defined with CR_LAZY_FUNCTION, each of which
/// finds the library's own function at its first call. The browser build links its libraries statically
/// and has no stubs.

#include <mutex>
#include <string>

namespace engine {

class LazyLibrary {
public:
    /// `soname` as the dynamic loader finds it, e.g. "libSDL2-2.0.so.0".
    explicit constexpr LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    /// Whether it can be opened (it is, the first time); when not, `problem` names it and says why.
    bool Available(std::string& problem);
    /// The library's function `name`. Without the library, or without that function in it, the program
    /// cannot go on: one line on stderr says which, and it ends with exit code 2. Any thread.
    void* Function(const char* name);

private:
    void Open();

    const char* soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::string problem_;
};

}  // namespace engine

/// Defines the C function `name` of `library` (a LazyLibrary) with its header's declaration, forwarding to
/// the library's own: CR_LAZY_FUNCTION(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags)).
#define CR_LAZY_FUNCTION(library, Result, name, parameters, arguments)                            \
    extern "C" Result name parameters {                                                            \
        static const auto real = reinterpret_cast<decltype(&name)>((library).Function(#name)); \
        return real arguments;                                                                     \
    }
