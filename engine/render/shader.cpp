/*
 * Builds the GLSL text of a shader stage by joining a dialect's preamble to a stored body; the
 * constructor just moves the strings in.
 */
#include "engine/render/shader.h"

namespace engine {

namespace {
// One triangle that covers the target, made from gl_VertexID alone, so the pass needs no vertex buffer.
constexpr std::string_view FULL_SCREEN_VERTEX = R"(
out vec2 v_Uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
}  // namespace

Shader::Shader(std::string name, std::string vertexBody, std::string fragmentBody)
    : name_(std::move(name)), vertexBody_(std::move(vertexBody)), fragmentBody_(std::move(fragmentBody)) {}

// Vertex ids 0, 1, 2 give corners (0,0), (2,0), (0,2), so positions (-1,-1), (3,-1), (-1,3): the
// visible square spans v_Uv 0 to 1.
std::shared_ptr<Shader> Shader::FullScreen(std::string name, std::string fragmentBody) {
    return std::make_shared<Shader>(std::move(name), std::string(FULL_SCREEN_VERTEX),
                                    std::move(fragmentBody));
}

std::string Shader::Source(ShaderDialect dialect, std::string_view body) {
    std::string source =
        dialect == ShaderDialect::Es300
            ? "#version 300 es\nprecision highp float;\nprecision highp int;\n#define ENGINE_GLES 1\n"
            : "#version 330 core\n";
    // GLSL wants #version ahead of any other code, so the body comes second.
    source += body;
    return source;
}

}  // namespace engine
