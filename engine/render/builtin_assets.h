#pragma once
/// The engine's own shaders, textures and the materials renderers fall back to. One set per engine context,
/// made on first use.
///
/// - Lit: the papercraft look. Albedo = _Color × _MainTex × vertex colour, lit by a hemisphere ambient
///   (u_GroundColor below, u_SkyColor above) plus one directional light (RenderSettings). _Flat > 0.5 lights
///   each triangle by its face normal, so smooth meshes read as folded paper.
/// - Unlit: _Color × _MainTex × vertex colour, no light (trails, particles, flat UI-like props).
/// - Sprite: Unlit, but the quad turns to face the camera in the vertex stage; its model matrix gives the
///   centre and the size (scale x, y), rotation is ignored.
/// - FullScreenCopy: copies _MainTex to the target (the post pass's default).
/// Each lit/unlit/sprite shader has the defaults _Color white, _MainTex white, _MainTex_ST (1, 1, 0, 0).

#include <memory>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

namespace shaders {
const std::shared_ptr<Shader>& Lit();
const std::shared_ptr<Shader>& Unlit();
const std::shared_ptr<Shader>& Sprite();
const std::shared_ptr<Shader>& FullScreenCopy();
}  // namespace shaders

namespace textures {
/// 32 x 32 white disc whose alpha falls off smoothly to the rim: a soft spark.
const std::shared_ptr<Texture>& SoftDisc();
}  // namespace textures

namespace materials {
/// White, opaque, lit; for mesh renderers that were given no material.
const std::shared_ptr<Material>& DefaultLit();
/// Alpha-blended, two-sided sprite material, for sprite renderers that were given none.
const std::shared_ptr<Material>& DefaultSprite();
/// Alpha-blended, two-sided, unlit and untextured, for trails that were given none.
const std::shared_ptr<Material>& DefaultTrail();
/// DefaultTrail with the soft disc as its texture, for particle systems that were given none.
const std::shared_ptr<Material>& DefaultParticle();
}  // namespace materials

}  // namespace engine
