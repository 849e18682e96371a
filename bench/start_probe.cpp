// The floor a cold start is measured against: a bare SDL2 program that opens a hidden 1080 x 1920 window
// with an OpenGL 3.3 core context, clears it and presents one frame, as the game does before its first
// frame, and nothing else. With --read-back FILE it also reads the frame back and writes it as a PNG with
// the same encoder the game's --screenshot uses, the floor of a drawn start. scripts/bench-start times it
// against the game.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "bench/probe_window.h"

using probe::HEIGHT;
using probe::WIDTH;

int main(int argc, char** argv) {
    const char* readBack = argc == 3 && std::strcmp(argv[1], "--read-back") == 0 ? argv[2] : nullptr;
    if (argc != 1 && !readBack) {
        std::fprintf(stderr, "usage: start_probe [--read-back FILE.png]\n");
        return 2;
    }
    probe::Window window;
    if (!probe::Open("start_probe", window)) return 1;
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
    SDL_GL_SwapWindow(window.window);
    probe::Close(window);
    return result;
}
