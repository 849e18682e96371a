#pragma once
// The window both bare probes draw into, opened as the game opens its own: hidden, WIDTH x HEIGHT, an
// OpenGL 3.3 core context, double-buffered with a 24-bit depth buffer.
#include <SDL.h>

#include <cstdio>

namespace probe {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

/// False, with one line on stderr under `name`, when SDL, the window or the context cannot be had.
inline bool Open(const char* name, Window& opened) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    opened.window = SDL_CreateWindow(name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    opened.context = opened.window ? SDL_GL_CreateContext(opened.window) : nullptr;
    if (!opened.context) {
        std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return false;
    }
    return true;
}

inline void Close(Window& opened) {
    SDL_GL_DeleteContext(opened.context);
    SDL_DestroyWindow(opened.window);
    SDL_Quit();
}

}  // namespace probe
