#pragma once
/// A camera-facing quad at the object's position: a texture tinted by a colour, sized in world units
/// (times the object's scale). The sprite shader (materials::DefaultSprite, or any material built on
/// shaders::Sprite) turns the quad to face the camera; the object's rotation does not turn it.
/// Colour and texture are written into the renderer's property block ("_Color", "_MainTex"), so sprites
/// share one material.

#include <memory>

#include "engine/render/render_component.h"

namespace engine {

class Texture;

class SpriteRenderer : public RenderComponent {
public:
    SpriteRenderer();

    /// Width and height in world units before the object's scale; (1, 1) by default.
    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& size) { size_ = size; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    /// nullptr draws a plain quad of the colour.
    void SetTexture(std::shared_ptr<Texture> texture);

    void Collect(const CameraView& view, DrawList& list) override;

private:
    Vec2 size_{1.0f, 1.0f};
    Color color_ = Color::White();
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Mesh> quad_;
};

}  // namespace engine
