/*
 * Holds a shader with its drawing state and supplies defaults: the blend mode picks the queue, and
 * the shader fills in property values the material lacks.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

void Material::SetBlend(BlendMode blend) {
    blend_ = blend;
    // This overwrites an earlier SetDepthWrite, so a custom depth setting has to come after
    // SetBlend.
    depthWrite_ = blend == BlendMode::Opaque;
}

int Material::RenderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return blend_ == BlendMode::Opaque ? QUEUE_OPAQUE : QUEUE_TRANSPARENT;
}

const MaterialProperties::Entry* Material::Resolve(PropertyId id) const {
    if (const Entry* own = Find(id)) return own;
    return shader_ ? shader_->Defaults().Find(id) : nullptr;
}

}  // namespace engine
