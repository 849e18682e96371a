#pragma once
/// A shader program written once in GLSL and compiled for the context at hand: `#version 330 core` on
/// desktop OpenGL, `#version 300 es` on OpenGL ES (phones). The sources hold no #version line; the renderer
/// puts the preamble in front. Write bodies in the common subset: `in`/`out`, `layout(location = N)` only on
/// vertex inputs and fragment outputs, `texture()`, no sampler bindings in the source.
///
/// The contract between engine and shader:
/// - vertex inputs: location 0 `a_Position` (vec3), 1 `a_Normal` (vec3), 2 `a_Uv` (vec2), 3 `a_Color` (vec4);
///   an input the geometry lacks reads (0, 0, -1) for the normal, (0, 0) for uv, white for colour;
/// - engine uniforms (set when the shader declares them): `u_Model`, `u_View`, `u_Projection` (mat4),
///   `u_NormalMatrix` (mat3), `u_LightDirection` (vec3, unit, pointing towards the light), `u_LightColor`,
///   `u_SkyColor`, `u_GroundColor` (vec3), `u_Time` (vec4: seconds, sin, cos, frame count), `u_ScreenParams`
///   (vec4: target width and height in pixels, their inverses);
/// - every other uniform is a material property of the same name (float, vec2..vec4, sampler2D); a value
///   missing from the renderer's block, the material and the shader's defaults reads 0 (textures: white).
/// A full-screen shader (FullScreen) gets `in vec2 v_Uv` (0..1 over the target) and the picture drawn so
/// far as `_MainTex`.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material_properties.h"

namespace engine {

enum class ShaderDialect { Desktop330, Es300 };

class Shader {
public:
    /// `name` appears in compile-error lines; the bodies are GLSL without a #version line.
    Shader(std::string name, std::string vertexBody, std::string fragmentBody);

    /// A post-pass shader: the engine's full-screen vertex stage with this fragment body.
    static std::shared_ptr<Shader> FullScreen(std::string name, std::string fragmentBody);

    const std::string& Name() const { return name_; }
    const std::string& VertexBody() const { return vertexBody_; }
    const std::string& FragmentBody() const { return fragmentBody_; }

    /// Values a material falls back to for the properties it does not set.
    MaterialProperties& Defaults() { return defaults_; }
    const MaterialProperties& Defaults() const { return defaults_; }

    /// The complete source of one stage: the dialect's preamble, then `body`.
    static std::string Source(ShaderDialect dialect, std::string_view body);

private:
    std::string name_;
    std::string vertexBody_;
    std::string fragmentBody_;
    MaterialProperties defaults_;
};

}  // namespace engine
