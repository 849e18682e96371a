/*
 * Supplies the desktop build's own definitions of the SDL functions the engine calls, so that SDL
 * is opened at run time instead of being linked. One LazyLibrary object stands behind both the
 * availability check and the forwarding functions, so the check's answer is about the very library
 * the later calls reach. Fixed-argument functions are generated from a table of macro lines, while
 * the variadic SDL_SetError is written out by hand. The browser build compiles none of this and
 * only keeps the check, which succeeds there.
 */
#include "engine/platform/sdl_library.h"

#ifdef __EMSCRIPTEN__

namespace engine {

// SDL is part of the program here, so there is nothing to open: the answer is a constant and the
// string is left untouched. Callers can therefore ask the same question on both builds.
bool SdlLibraryAvailable(std::string&) {
    return true;
}

}  // namespace engine

#else

#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/lazy_library.h"

namespace engine {

namespace {

// The unnamed namespace keeps this object private to the file, yet the macro lines below, outside
// the namespace, can still reach it as engine::sdl.
LazyLibrary sdl("libSDL2-2.0.so.0");

}  // namespace

bool SdlLibraryAvailable(std::string& problem) {
    return sdl.Available(problem);
}

}  // namespace engine

// Each forwards to SDL's function of its name (SDLCALL is empty on this platform).
#define CR_SDL_FUNCTION(Result, name, parameters, arguments) \
    CR_LAZY_FUNCTION(engine::sdl, Result, name, parameters, arguments)

// Parameters and arguments each sit in their own parentheses so that their commas do not split
// them into further macro arguments. A signature has to match the one in SDL.h, and an SDL
// function newly called on the desktop needs its own line here.
CR_SDL_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags))
CR_SDL_FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CR_SDL_FUNCTION(const char*, SDL_GetError, (void), ())
CR_SDL_FUNCTION(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
CR_SDL_FUNCTION(const char*, SDL_GetHint, (const char* name), (name))
CR_SDL_FUNCTION(const char*, SDL_GetPlatform, (void), ())
CR_SDL_FUNCTION(void, SDL_Delay, (Uint32 ms), (ms))
CR_SDL_FUNCTION(Uint64, SDL_GetPerformanceCounter, (void), ())
CR_SDL_FUNCTION(Uint64, SDL_GetPerformanceFrequency, (void), ())
CR_SDL_FUNCTION(int, SDL_PollEvent, (SDL_Event * event), (event))
// Video and GL.
CR_SDL_FUNCTION(const char*, SDL_GetCurrentVideoDriver, (void), ())
CR_SDL_FUNCTION(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                (title, x, y, w, h, flags))
CR_SDL_FUNCTION(void, SDL_DestroyWindow, (SDL_Window * window), (window))
CR_SDL_FUNCTION(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
CR_SDL_FUNCTION(int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))
CR_SDL_FUNCTION(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
CR_SDL_FUNCTION(int, SDL_GetCurrentDisplayMode, (int displayIndex, SDL_DisplayMode* mode), (displayIndex, mode))
CR_SDL_FUNCTION(int, SDL_GetDisplayDPI, (int displayIndex, float* ddpi, float* hdpi, float* vdpi),
                (displayIndex, ddpi, hdpi, vdpi))
CR_SDL_FUNCTION(void, SDL_EnableScreenSaver, (void), ())
CR_SDL_FUNCTION(void, SDL_DisableScreenSaver, (void), ())
CR_SDL_FUNCTION(int, SDL_GL_LoadLibrary, (const char* path), (path))
CR_SDL_FUNCTION(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
CR_SDL_FUNCTION(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
CR_SDL_FUNCTION(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
CR_SDL_FUNCTION(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))
CR_SDL_FUNCTION(int, SDL_GL_SetSwapInterval, (int interval), (interval))
CR_SDL_FUNCTION(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
// Sound.
CR_SDL_FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                 int allowed_changes),
                (device, iscapture, desired, obtained, allowed_changes))
CR_SDL_FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
CR_SDL_FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
// Gamepads.
CR_SDL_FUNCTION(int, SDL_NumJoysticks, (void), ())
CR_SDL_FUNCTION(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
CR_SDL_FUNCTION(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
CR_SDL_FUNCTION(void, SDL_GameControllerClose, (SDL_GameController * gamecontroller), (gamecontroller))
CR_SDL_FUNCTION(SDL_bool, SDL_GameControllerGetAttached, (SDL_GameController * gamecontroller), (gamecontroller))
CR_SDL_FUNCTION(SDL_bool, SDL_GameControllerHasRumble, (SDL_GameController * gamecontroller), (gamecontroller))
CR_SDL_FUNCTION(int, SDL_GameControllerRumble,
                (SDL_GameController * gamecontroller, Uint16 low_frequency_rumble, Uint16 high_frequency_rumble,
                 Uint32 duration_ms),
                (gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms))

// A C variadic function cannot hand its arguments on, so the message is formatted here.
extern "C" int SDLCALL SDL_SetError(SDL_PRINTF_FORMAT_STRING const char* format, ...) {
    // Looked up once, on the first call, and kept. Taking the type from SDL.h's declaration keeps
    // the pointer variadic, which the call below relies on.
    static const auto real = reinterpret_cast<decltype(&SDL_SetError)>(engine::sdl.Function("SDL_SetError"));
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    // Writes at most 1023 characters and the terminating null, so a longer message is cut short
    // rather than overrunning the buffer.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // The finished text goes in as an argument, not as the format: a message such as "50% done"
    // would otherwise have its percent sign read as a conversion with no argument behind it.
    return real("%s", message);
}

#endif
