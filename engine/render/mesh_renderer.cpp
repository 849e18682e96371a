/*
 * Queues the mesh held by the object's MeshFilter for drawing, together with the material,
 * property block and world matrix.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"

namespace engine {

void MeshRenderer::Collect(const CameraView& /*view*/, DrawList& list) {
    // The lookup is repeated while the reference is empty, so a filter added later is still picked
    // up.
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    MeshFilter* filter = filter_.Get();
    if (!filter || !filter->GetMesh()) return;
    const Material* material = MaterialOr(materials::DefaultLit());
    list.AddMesh(*material, &PropertyBlock(), filter->GetMesh(), GetTransform().LocalToWorld());
}

}  // namespace engine
