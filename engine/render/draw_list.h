#pragma once
/// What one camera will draw this frame: a list of draw items and the vertices of geometry made on the fly
/// (trails, particles, overlays), which the renderer streams to the GPU in one buffer per list.
/// Items point at materials, blocks and meshes owned by the components that added them; a list lives for
/// one draw only. Clearing keeps every buffer's capacity, so a warm list allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Mesh;
class MaterialProperties;

/// A vertex of streamed geometry, already in the space its item's model matrix maps from.
struct StreamVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct DrawItem {
    const Material* material = nullptr;
    const MaterialProperties* block = nullptr;    ///< overrides, or nullptr
    const std::shared_ptr<Mesh>* mesh = nullptr;  ///< a stored mesh, or nullptr for a stream range
    std::uint32_t firstIndex = 0;                 ///< stream range, in indices
    std::uint32_t indexCount = 0;
    Mat4 model{1.0f};
    float depth = 0.0f;  ///< distance along the camera's forward axis, for sorting
    int queue = 0;
    std::uint32_t sequence = 0;  ///< order of submission, the last tie-breaker
};

class DrawList {
public:
    /// Empties the list for a camera with this world-to-camera matrix.
    void Clear(const Mat4& view);

    /// Queues a stored mesh. The mesh pointer must stay valid until the list is drawn.
    void AddMesh(const Material& material, const MaterialProperties* block, const std::shared_ptr<Mesh>& mesh,
                 const Mat4& model);

    /// Room for `count` more stream vertices; write them through the returned pointer. The first of them
    /// has the index VertexCount() had before the call. Valid until the next Append call.
    StreamVertex* AppendVertices(std::uint32_t count);
    /// Room for `count` more indices (absolute, into the whole stream).
    std::uint32_t* AppendIndices(std::uint32_t count);
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices_.size()); }
    /// Queues indices [firstIndex, firstIndex + indexCount) of the stream, drawn with `model`; `worldCentre`
    /// gives the sorting depth.
    void AddStream(const Material& material, const MaterialProperties* block, std::uint32_t firstIndex,
                   std::uint32_t indexCount, const Mat4& model, const Vec3& worldCentre);

    /// Orders the items: by queue; within opaque queues by shader then near to far; within transparent
    /// queues far to near; submission order breaks ties.
    void Sort();

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<StreamVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    DrawItem& NewItem(const Material& material, const MaterialProperties* block, const Mat4& model,
                      const Vec3& worldCentre);

    Mat4 view_{1.0f};
    std::vector<DrawItem> items_;
    std::vector<StreamVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
