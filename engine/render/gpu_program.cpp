/*
 * Builds a GL program from a shader's two bodies and records where its uniforms live. The stages
 * compile one after the other, then link, and a failure at any step deletes what was made and
 * leaves the program at 0 with the reason in the error string. Reflection runs on a linked
 * program, splitting engine uniforms, looked up by fixed names, from material properties, found by
 * enumeration.
 */
#include "engine/render/gpu_program.h"

#include <string_view>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's reported length counts the terminating null, which the loop below strips along with
    // trailing newlines.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        program ? glGetProgramInfoLog(object, length, nullptr, log.data())
                : glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint CompileStage(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // GL copies the source here, so the text need not outlive the call; the null length array
    // means it is read up to its terminator.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " stage: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void Reflect(GpuProgram& result) {
    const GLuint program = result.program;
    // A name that is undeclared or was optimised away gives -1, a location that glUniform calls
    // silently ignore.
    auto location = [program](const char* name) { return glGetUniformLocation(program, name); };
    result.model = location("u_Model");
    result.view = location("u_View");
    result.projection = location("u_Projection");
    result.normalMatrix = location("u_NormalMatrix");
    result.lightDirection = location("u_LightDirection");
    result.lightColor = location("u_LightColor");
    result.skyColor = location("u_SkyColor");
    result.groundColor = location("u_GroundColor");
    result.time = location("u_Time");
    result.screenParams = location("u_ScreenParams");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint nextUnit = 0;
    // glUniform1i writes to the program in use, so it must be bound before sampler units are
    // assigned in the loop.
    glUseProgram(program);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        const std::string_view view(name, static_cast<std::size_t>(length));
        // The u_ prefix is reserved for the engine: a material property named that way would never
        // reach the property table.
        if (view.starts_with("u_") || view.starts_with("gl_")) continue;
        GpuUniform uniform;
        uniform.id = PropertyId(view);
        uniform.location = glGetUniformLocation(program, name);
        uniform.type = type;
        if (type == GL_SAMPLER_2D) {
            // Samplers take units in enumeration order, so two of them get 0 and 1. The assignment
            // is stored in the program, so drawing needs to bind textures to these units without
            // setting the uniforms again.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        // Active uniforms without a location, such as members of uniform blocks, cannot be set one
        // by one and are left out.
        if (uniform.location >= 0) result.properties.push_back(uniform);
    }
    glUseProgram(0);
}

}  // namespace

GpuProgram CompileProgram(const Shader& shader, ShaderDialect dialect, std::string& error) {
    GpuProgram result;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, Shader::Source(dialect, shader.VertexBody()), error);
    if (!vertex) return result;
    const GLuint fragment =
        CompileStage(GL_FRAGMENT_SHADER, Shader::Source(dialect, shader.FragmentBody()), error);
    if (!fragment) {
        glDeleteShader(vertex);
        return result;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, the shaders are merely marked for deletion; GL releases them when the
    // program is deleted, so this holds for a failed link too.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return result;
    }
    result.program = program;
    Reflect(result);
    return result;
}

}  // namespace engine
