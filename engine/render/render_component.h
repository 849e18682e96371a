#pragma once
/// The base of everything a camera draws: mesh, sprite and trail renderers, particle systems.
///
/// A render component is drawn while it is enabled on an object active in the hierarchy; it joins the
/// context's registry in OnEnable and leaves it in OnDisable, so the renderer never walks the hierarchy.
/// A camera draws it when the camera's culling mask holds the object's layer. Each frame, for each camera,
/// the renderer asks it to Collect its draw items; Collect must not allocate once the component is warm.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class ScreenOverlay;

/// What a component needs to know about the camera it is drawn for.
struct CameraView {
    Mat4 view{1.0f};        ///< world to camera
    Mat4 projection{1.0f};  ///< camera to clip
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    int pixelWidth = 1;
    int pixelHeight = 1;
};

class RenderComponent : public Behaviour {
public:
    /// The material drawn with; a component without one draws with its kind's default, if it has one.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// Per-renderer overrides of the material's properties (empty: none).
    MaterialPropertyBlock& PropertyBlock() { return block_; }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }

    /// Appends this component's draw items for `view`.
    virtual void Collect(const CameraView& view, DrawList& list) = 0;

protected:
    explicit RenderComponent(std::uint8_t ticks = TickNone, int order = 0) : Behaviour(ticks, order) {}
    void OnEnable() final;
    void OnDisable() final;
    /// Hooks for subclasses, run after joining and before leaving the registry.
    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}

    /// The material to draw with: the component's own, else `fallback` (may be null).
    const Material* MaterialOr(const std::shared_ptr<Material>& fallback) const {
        return material_ ? material_.get() : fallback.get();
    }

private:
    std::shared_ptr<Material> material_;
    MaterialPropertyBlock block_;
};

/// The live cameras, render components and screen overlays of the current context, in the order they were
/// enabled (or registered).
struct RenderRegistry {
    std::vector<RenderComponent*> renderers;
    std::vector<Camera*> cameras;
    std::vector<ScreenOverlay*> overlays;
};

RenderRegistry& GetRenderRegistry();

}  // namespace engine
