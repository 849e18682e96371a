/*
 * Keeps the GLSL sources of the engine's shaders and builds shaders, a disc texture and default
 * materials from them on demand. Each accessor hands its slot and a maker to Cached, which runs
 * the maker only while the slot of the current context is empty. Material makers call the shader
 * and texture accessors, so asking for a material also creates what it depends on. The returned
 * objects are shared: a change to a default material shows wherever that context uses it.
 */
#include "engine/render/builtin_assets.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/context.h"

namespace engine {

namespace {

constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_NormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_Projection * u_View * world;
}
)";

// The ambient weight maps normal.y from -1..1 to 0..1: facing down gives the ground colour, up the
// sky colour, sideways an even mix. The light direction points towards the light and is not
// normalised here. Near-zero normals take the face normal path, as normalising them would be
// undefined. Back faces flip their normal so both sides of a sheet are lit properly.
constexpr std::string_view LIT_FRAGMENT = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Flat;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_SkyColor;
uniform vec3 u_GroundColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 normal;
    if (_Flat > 0.5 || dot(v_Normal, v_Normal) < 1e-8) {
        // The face normal from screen-space derivatives always points at the viewer (left-handed world).
        normal = normalize(cross(dFdy(v_WorldPosition), dFdx(v_WorldPosition)));
    } else {
        normal = normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
    }
    vec4 albedo = _Color * texture(_MainTex, v_Uv) * v_Color;
    vec3 ambient = mix(u_GroundColor, u_SkyColor, normal.y * 0.5 + 0.5);
    vec3 direct = u_LightColor * max(dot(normal, u_LightDirection), 0.0);
    fragColor = vec4(albedo.rgb * (ambient + direct), albedo.a);
}
)";

// Reads just v_Uv and v_Color, which both the mesh and the sprite vertex stage write, so it can be
// paired with either.
constexpr std::string_view UNLIT_FRAGMENT = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = _Color * texture(_MainTex, v_Uv) * v_Color;
}
)";

// The centre is moved to view space and the corners are added there, which keeps the quad parallel
// to the image plane. Size comes from the lengths of the matrix columns; lengths have no sign, so
// a negative scale does not mirror the sprite. Attribute locations match the mesh stage, with the
// normal's location 1 left unused.
constexpr std::string_view SPRITE_VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 centre = u_View * vec4(u_Model[3].xyz, 1.0);
    vec2 size = vec2(length(u_Model[0].xyz), length(u_Model[1].xyz));
    gl_Position = u_Projection * (centre + vec4(a_Position.xy * size, 0.0, 0.0));
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
}
)";

// The vertex stage comes from Shader::FullScreen and has to supply v_Uv.
constexpr std::string_view COPY_FRAGMENT = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_Uv);
}
)";

std::shared_ptr<Shader> MakeSurfaceShader(std::string name, std::string_view vertex,
                                          std::string_view fragment) {
    auto shader = std::make_shared<Shader>(std::move(name), std::string(vertex), std::string(fragment));
    shader->Defaults().SetColor(properties::COLOR, Color::White());
    shader->Defaults().SetTexture(properties::MAIN_TEX, nullptr);
    // Scale 1 and offset 0 leave texture coordinates unchanged; an all-zero vector would make
    // every vertex sample one point.
    shader->Defaults().SetVector(properties::MAIN_TEX_ST, Vec4(1.0f, 1.0f, 0.0f, 0.0f));
    return shader;
}

std::shared_ptr<Material> MakeBlendedMaterial(const std::shared_ptr<Shader>& shader) {
    auto material = std::make_shared<Material>(shader);
    material->SetBlend(BlendMode::Alpha);
    // Without culling, flat strips and quads are visible from both sides.
    material->SetCull(CullMode::Off);
    return material;
}

/// A context-local value made on first use.
template <typename T, typename Make>
const std::shared_ptr<T>& Cached(const ContextStatic<std::shared_ptr<T>>& slot, Make make) {
    // Taken by reference, so the assignment below fills the slot itself and later calls find the
    // value there.
    std::shared_ptr<T>& value = slot.Get();
    if (!value) value = make();
    return value;
}

std::shared_ptr<Texture> MakeSoftDisc() {
    constexpr int SIZE = 32;
    auto texture = std::make_shared<Texture>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Maps pixel centres to -1..1: column 0 gives -0.96875 and column 31 gives 0.96875, so
            // the disc is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
            // Falls from 1 at the centre to 0 at the rim; the clamp keeps the corners, further out
            // than 1, at 0. Times 2.5 and capped, alpha stays 1 up to a distance of 0.6 and is 0.5
            // at 0.8.
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1, 1, 1, std::min(1.0f, edge * 2.5f)));
        }
    }
    // Clamping stops filtering at a border from blending in texels of the opposite side.
    texture->SetWrap(WrapMode::Clamp);
    return texture;
}

ContextStatic<std::shared_ptr<Shader>> litShader, unlitShader, spriteShader, copyShader;
ContextStatic<std::shared_ptr<Texture>> softDisc;
ContextStatic<std::shared_ptr<Material>> litMaterial, spriteMaterial, trailMaterial, particleMaterial;

}  // namespace

namespace shaders {
const std::shared_ptr<Shader>& Lit() {
    return Cached(litShader, [] { return MakeSurfaceShader("Engine/Lit", MESH_VERTEX, LIT_FRAGMENT); });
}
const std::shared_ptr<Shader>& Unlit() {
    return Cached(unlitShader, [] { return MakeSurfaceShader("Engine/Unlit", MESH_VERTEX, UNLIT_FRAGMENT); });
}
const std::shared_ptr<Shader>& Sprite() {
    return Cached(spriteShader,
                  [] { return MakeSurfaceShader("Engine/Sprite", SPRITE_VERTEX, UNLIT_FRAGMENT); });
}
const std::shared_ptr<Shader>& FullScreenCopy() {
    // Bypasses MakeSurfaceShader, so the colour, texture and scale defaults are not set here.
    return Cached(copyShader,
                  [] { return Shader::FullScreen("Engine/FullScreenCopy", std::string(COPY_FRAGMENT)); });
}
}  // namespace shaders

namespace textures {
const std::shared_ptr<Texture>& SoftDisc() {
    return Cached(softDisc, MakeSoftDisc);
}
}  // namespace textures

namespace materials {
const std::shared_ptr<Material>& DefaultLit() {
    // Blend and cull are left as Material's constructor sets them.
    return Cached(litMaterial, [] { return std::make_shared<Material>(shaders::Lit()); });
}
const std::shared_ptr<Material>& DefaultSprite() {
    return Cached(spriteMaterial, [] { return MakeBlendedMaterial(shaders::Sprite()); });
}
const std::shared_ptr<Material>& DefaultTrail() {
    return Cached(trailMaterial, [] { return MakeBlendedMaterial(shaders::Unlit()); });
}
const std::shared_ptr<Material>& DefaultParticle() {
    return Cached(particleMaterial, [] {
        // Builds a material of its own instead of changing DefaultTrail's, which would put the
        // disc on trails as well.
        auto material = MakeBlendedMaterial(shaders::Unlit());
        material->SetTexture(properties::MAIN_TEX, textures::SoftDisc());
        return material;
    });
}
}  // namespace materials

}  // namespace engine
