#pragma once
/// Draws the mesh of the object's MeshFilter with a material, placed by the object's transform.
/// Without a material it draws with the shared white lit material; without a filter or mesh it draws nothing.

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace engine {

class MeshRenderer : public RenderComponent {
public:
    void Collect(const CameraView& view, DrawList& list) override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace engine
