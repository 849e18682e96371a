// The floor a cold start is measured against: a bare SDL2 program that opens a hidden 1080 x 1920 window
// with an OpenGL 3.3 core context, clears it and presents one frame, as the game does before its first
// frame, and nothing else. With --read-back FILE it also reads the frame back and writes it as a PNG with
// the same encoder the game's --screenshot uses, the floor of a drawn start. scripts/bench-start times it
// against the game.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
}  // namespace

int main(int argc, char** argv) {
    const char* readBack = argc == 3 && std::strcmp(argv[1], "--read-back") == 0 ? argv[2] : nullptr;
    if (argc != 1 && !readBack) {
        std::fprintf(stderr, "usage: start_probe [--read-back FILE.png]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "start_probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("start_probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                                          HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "start_probe: %s\n", SDL_GetError());
        return 1;
    }
    glViewport(0, 0, WIDTH, HEIGHT);
    glClearColor(0.9f, 0.85f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int result = 0;
    if (readBack) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (!stbi_write_png(readBack, WIDTH, HEIGHT, 4, pixels.data(), WIDTH * 4)) {
            std::fprintf(stderr, "start_probe: cannot write %s\n", readBack);
            result = 1;
        }
    }
    SDL_GL_SwapWindow(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
