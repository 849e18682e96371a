/*
 * Turns a sprite's size, colour and texture into one mesh draw. The setters keep a copy for the
 * getters and write the property block at once, so Collect only has to build the matrix and hand
 * over the shared quad.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/primitives.h"

namespace engine {

namespace {
ContextStatic<std::shared_ptr<Mesh>> sharedQuad;
}

SpriteRenderer::SpriteRenderer() {
    std::shared_ptr<Mesh>& quad = sharedQuad.Get();
    // The first sprite of a context makes the quad; later ones reuse it.
    if (!quad) quad = primitives::Quad();
    quad_ = quad;
    PropertyBlock().SetColor(properties::COLOR, color_);
    PropertyBlock().SetTexture(properties::MAIN_TEX, nullptr);
}

void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    PropertyBlock().SetColor(properties::COLOR, color);
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = texture;
    PropertyBlock().SetTexture(properties::MAIN_TEX, std::move(texture));
}

void SpriteRenderer::Collect(const CameraView& /*view*/, DrawList& list) {
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    // The sprite shader takes the centre from the translation and the size from the axis lengths.
    Mat4 model = glm::translate(Mat4(1.0f), transform.Position());
    // Size (2, 1) under scale (3, 3) gives axis lengths 6 and 3; rotation is left out.
    model = glm::scale(model, Vec3(size_.x * scale.x, size_.y * scale.y, 1.0f));
    list.AddMesh(*MaterialOr(materials::DefaultSprite()), &PropertyBlock(), quad_, model);
}

}  // namespace engine
