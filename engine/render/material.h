#pragma once
/// A material: a shader, the values of its properties, and how its pixels meet the frame (blending, depth,
/// face culling). Many renderers share one material; per-renderer differences go in property blocks.
/// Changing a property takes effect on the next frame drawn; it never allocates once the property exists.

#include <memory>

#include "engine/render/material_properties.h"
#include "engine/render/shader.h"

namespace engine {

enum class BlendMode : std::uint8_t {
    Opaque,   ///< replaces what is behind
    Alpha,    ///< blends by the fragment's alpha
    Additive  ///< adds colour × alpha (glows, sparks)
};

/// Which faces are not drawn. Front faces are those a triangle's (B - A) x (C - A) points out of.
enum class CullMode : std::uint8_t { Back, Front, Off };

class Material : public MaterialProperties {
public:
    static constexpr int QUEUE_OPAQUE = 2000;
    static constexpr int QUEUE_TRANSPARENT = 3000;
    /// Queues from this value up are drawn after the opaque ones, back to front.
    static constexpr int QUEUE_FIRST_TRANSPARENT = 2500;

    explicit Material(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    BlendMode Blend() const { return blend_; }
    /// Sets the blending; also turns depth writes off for blended modes and on for opaque.
    void SetBlend(BlendMode blend);
    CullMode Cull() const { return cull_; }
    void SetCull(CullMode cull) { cull_ = cull; }
    bool DepthWrite() const { return depthWrite_; }
    void SetDepthWrite(bool write) { depthWrite_ = write; }
    bool DepthTest() const { return depthTest_; }
    void SetDepthTest(bool test) { depthTest_ = test; }

    /// Drawing order: lower queues first. Defaults to QUEUE_OPAQUE, or QUEUE_TRANSPARENT for blended modes.
    int RenderQueue() const;
    /// An explicit queue; a negative value goes back to the default for the blend mode.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    /// The value of a property as the shader will see it without a block: the material's own, else the
    /// shader's default, else nullptr.
    const Entry* Resolve(PropertyId id) const;

private:
    std::shared_ptr<Shader> shader_;
    BlendMode blend_ = BlendMode::Opaque;
    CullMode cull_ = CullMode::Back;
    bool depthWrite_ = true;
    bool depthTest_ = true;
    int renderQueue_ = -1;
};

}  // namespace engine
