// The floor the drawn game's memory is measured against: a bare SDL2 program that opens a hidden 1080 x 1920
// window with an OpenGL 3.3 core context, as the game does, and draws a lit scene of 3,000 triangles into an
// offscreen picture with a depth buffer, then through a post pass (a wave over the picture) onto the window,
// FRAMES times (400 unless --frames says otherwise). With --read-back FILE it reads the last frame back and
// writes it as a PNG with the encoder the game's --screenshot uses. scripts/bench-figures takes its peak
// resident memory against the game's.
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "bench/probe_window.h"

using probe::HEIGHT;
using probe::WIDTH;

namespace {
// 50 x 30 quads of two triangles each: 3,000 triangles.
constexpr int COLUMNS = 50;
// Sheet() and the scene's draw call both size themselves from these two: 50 x 30 x 6 = 9,000
// vertices.
constexpr int ROWS = 30;

// Light is worked out per vertex: 0.3 of the base colour facing away, the full colour facing the
// light. The turn about the vertical axis swings within 0.3 radians either way. With w at 1 there
// is no perspective; depth only leans the picture through the 0.1 term. Locations 0 and 1 must
// match the attributes set up in main.
const char* const SCENE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform float time;
out vec3 shade;
void main() {
    vec3 towardsLight = normalize(vec3(0.3, 0.8, -0.5));
    shade = vec3(0.8, 0.6, 0.4) * (0.3 + 0.7 * max(dot(normal, towardsLight), 0.0));
    float turn = 0.3 * sin(time);
    vec3 p = vec3(position.x * cos(turn) - position.z * sin(turn), position.y, position.x * sin(turn) + position.z * cos(turn));
    gl_Position = vec4(p.x * 0.9, p.y * 0.9 - 0.1 * p.z, p.z * 0.5 + 0.5, 1.0);
}
)";
const char* const SCENE_FRAGMENT = R"(#version 330 core
in vec3 shade;
out vec4 colour;
void main() { colour = vec4(shade, 1.0); }
)";
// Needs no vertex buffer: ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which land at
// (-1,-1), (3,-1) and (-1,3). That one triangle covers the whole window, and uv runs from 0 to 1
// across the visible part.
const char* const POST_VERTEX = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The sideways shift is at most 0.004 of the width, about 4 pixels of 1080. Near the left and
// right edges it reaches outside the picture, where the texture's clamping repeats the border
// pixel.
const char* const POST_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
uniform float time;
out vec4 colour;
void main() { colour = texture(picture, uv + vec2(0.004 * sin(uv.y * 40.0 + time), 0.0)); }
)";

// Needs a current context. Compile results are not asked for one by one: a stage that failed to
// compile also makes the link fail, so the single link check covers both and ends the process.
GLuint Program(const char* vertex, const char* fragment) {
    const auto stage = [](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, stage(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, stage(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "scene_probe: a shader does not build\n");
        std::exit(1);
    }
    return program;
}

/// A wavy sheet: positions and normals, three vertices a triangle.
std::vector<float> Sheet() {
    std::vector<float> vertices;
    const auto height = [](float x, float z) { return 0.15f * std::sin(x * 6.0f) * std::cos(z * 4.0f); };
    const auto emit = [&](float x, float z) {
        const float e = 0.01f;
        const float dx = (height(x + e, z) - height(x - e, z)) / (2 * e);
        const float dz = (height(x, z + e) - height(x, z - e)) / (2 * e);
        const float length = std::sqrt(dx * dx + 1 + dz * dz);
        // Six floats a vertex, position then normal; the stride and offset given to
        // glVertexAttribPointer in main depend on this order.
        for (float value : {x, height(x, z) + z * 0.8f, z, -dx / length, 1 / length, -dz / length})
            vertices.push_back(value);
    };
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The grid spans -1 to 1: column 0 runs from -1 to -0.96 and column 49 ends at 1.
            // Neighbours compute their shared edge with the same expression, so no gap opens
            // between them.
            const float x0 = -1 + 2.0f * column / COLUMNS, x1 = -1 + 2.0f * (column + 1) / COLUMNS;
            const float z0 = -1 + 2.0f * row / ROWS, z1 = -1 + 2.0f * (row + 1) / ROWS;
            // Both triangles share the diagonal from (x0, z0) to (x1, z1); its ends are written
            // twice because there is no index buffer.
            emit(x0, z0), emit(x1, z0), emit(x1, z1);
            emit(x0, z0), emit(x1, z1), emit(x0, z1);
        }
    }
    return vertices;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 400;
    const char* readBack = nullptr;
    for (int i = 1; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, so `--frames abc`, `--frames 0` and a
        // missing value all fall through to the usage message and exit code 2.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--read-back") == 0 && i + 1 < argc) {
            readBack = argv[++i];
        } else {
            std::fprintf(stderr, "usage: scene_probe [--frames N] [--read-back FILE.png]\n");
            return 2;
        }
    }
    probe::Window window;
    if (!probe::Open("scene_probe", window)) return 1;

    const std::vector<float> sheet = Sheet();
    GLuint vao = 0, buffer = 0;
    glGenVertexArrays(1, &vao);
    // Bound before the attributes are described, because the vertex array object is what records
    // them.
    glBindVertexArray(vao);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sheet.size() * sizeof(float)), sheet.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    // A core profile refuses to draw with no vertex array bound, so the post pass gets one without
    // attributes.
    GLuint emptyVao = 0;
    glGenVertexArrays(1, &emptyVao);

    GLuint picture = 0, depth = 0, framebuffer = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, WIDTH, HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists. The default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, WIDTH, HEIGHT);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "scene_probe: the offscreen picture cannot be made\n");
        return 1;
    }

    const GLuint scene = Program(SCENE_VERTEX, SCENE_FRAGMENT);
    const GLuint post = Program(POST_VERTEX, POST_FRAGMENT);
    const GLint sceneTime = glGetUniformLocation(scene, "time");
    const GLint postTime = glGetUniformLocation(post, "time");
    // glUniform1i writes to the program in use, so `post` must be current here. Unit 0 stays the
    // active one throughout, so the plain glBindTexture in the loop feeds this sampler.
    glUseProgram(post);
    glUniform1i(glGetUniformLocation(post, "picture"), 0);
    glViewport(0, 0, WIDTH, HEIGHT);

    std::vector<unsigned char> pixels;
    int result = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Time comes from the frame number, not a clock, so the last of 400 frames is at 6.65 s
        // however fast the machine is.
        const float time = static_cast<float>(frame) / 60.0f;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // Switched on again every frame, as the post pass below turns it off.
        glEnable(GL_DEPTH_TEST);
        glClearColor(0.9f, 0.85f, 0.75f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(scene);
        glUniform1f(sceneTime, time);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, COLUMNS * ROWS * 6);

        // The picture stops being the render target before the post pass samples it; reading a
        // texture while drawing into it is undefined.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(post);
        glUniform1f(postTime, time);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);

        // Read before the swap, after which the back buffer's contents are undefined.
        if (readBack && frame == frames - 1) {
            pixels.resize(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            // GL returns the bottom row first, while a PNG starts at the top.
            stbi_flip_vertically_on_write(1);
            if (!stbi_write_png(readBack, WIDTH, HEIGHT, 4, pixels.data(), WIDTH * 4)) {
                std::fprintf(stderr, "scene_probe: cannot write %s\n", readBack);
                // A failed write only sets the exit code, so the window is still closed in the
                // usual way.
                result = 1;
            }
        }
        SDL_GL_SwapWindow(window.window);
    }
    // The buffers, textures and programs are not deleted one by one; they go with the context.
    probe::Close(window);
    return result;
}
