#pragma once
/// The GL side of a shader: compiling and linking its two stages for a dialect, and the table of uniforms
/// the renderer sets (engine uniforms by role, material properties by id). Needs a current GL context.
/// Internal to the renderer; game code uses Shader.

#include "engine/render/gl.h"

#include <string>
#include <vector>

#include "engine/render/material_properties.h"
#include "engine/render/shader.h"

namespace engine {

struct GpuUniform {
    PropertyId id;
    GLint location = -1;
    GLenum type = 0;
    GLint unit = -1;  ///< texture unit, for samplers
};

struct GpuProgram {
    GLuint program = 0;
    // Engine uniforms; -1 where the shader does not declare one.
    GLint model = -1, view = -1, projection = -1, normalMatrix = -1;
    GLint lightDirection = -1, lightColor = -1, skyColor = -1, groundColor = -1;
    GLint time = -1, screenParams = -1;
    std::vector<GpuUniform> properties;
};

/// Compiles and links `shader` for `dialect`. On failure returns a program of 0 and puts the stage and the
/// driver's message in `error`.
GpuProgram CompileProgram(const Shader& shader, ShaderDialect dialect, std::string& error);

}  // namespace engine
