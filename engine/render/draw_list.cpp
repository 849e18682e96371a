/*
 * Gathers what one camera draws as items, plus shared vertex and index arrays for streamed
 * geometry. Clear() comes first, since its view matrix gives the depth of the items added
 * afterwards. Streamed geometry is appended to the arrays and then queued as an index range, and
 * Sort() finally puts the items in drawing order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/material.h"

namespace engine {

void DrawList::Clear(const Mat4& view) {
    view_ = view;
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawItem& DrawList::NewItem(const Material& material, const MaterialProperties* block, const Mat4& model,
                            const Vec3& worldCentre) {
    // The returned reference points into the vector, so it must be filled in before another item
    // is added.
    DrawItem& item = items_.emplace_back();
    item.material = &material;
    item.block = block && !block->Empty() ? block : nullptr;
    item.model = model;
    item.depth = (view_ * Vec4(worldCentre, 1.0f)).z;
    item.queue = material.RenderQueue();
    item.sequence = static_cast<std::uint32_t>(items_.size() - 1);
    return item;
}

void DrawList::AddMesh(const Material& material, const MaterialProperties* block,
                       const std::shared_ptr<Mesh>& mesh, const Mat4& model) {
    // The model matrix's fourth column is its translation, so a mesh is sorted by its origin, not
    // by the middle of its bounds.
    NewItem(material, block, model, Vec3(model[3])).mesh = &mesh;
}

namespace {
/// Grows by doubling: a resize past capacity by more than the current size would allocate exactly the new
/// size, so geometry that creeps up frame by frame (a particle system filling up) would reallocate each time.
template <typename T>
void GrowFor(std::vector<T>& values, std::size_t count) {
    const std::size_t needed = values.size() + count;
    // With capacity 100, size 90 and 20 more, 110 are needed and 200 reserved.
    if (needed > values.capacity()) values.reserve(std::max(needed, 2 * values.capacity()));
}
}  // namespace

StreamVertex* DrawList::AppendVertices(std::uint32_t count) {
    const std::size_t start = vertices_.size();
    GrowFor(vertices_, count);
    vertices_.resize(start + count);
    // The address is taken after the resize, which may have moved the array.
    return vertices_.data() + start;
}

std::uint32_t* DrawList::AppendIndices(std::uint32_t count) {
    const std::size_t start = indices_.size();
    GrowFor(indices_, count);
    indices_.resize(start + count);
    return indices_.data() + start;
}

void DrawList::AddStream(const Material& material, const MaterialProperties* block, std::uint32_t firstIndex,
                         std::uint32_t indexCount, const Mat4& model, const Vec3& worldCentre) {
    if (indexCount == 0) return;
    DrawItem& item = NewItem(material, block, model, worldCentre);
    item.firstIndex = firstIndex;
    item.indexCount = indexCount;
}

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Both queues are equal here, so testing one is enough. Items at depths 2 and 9 draw as 2,
        // 9 when opaque, so nearer surfaces can hide farther ones early, but as 9, 2 when
        // transparent, because blending needs the farther one first.
        if (a.queue < Material::QUEUE_FIRST_TRANSPARENT) {
            const auto* shaderA = a.material->GetShader().get();
            const auto* shaderB = b.material->GetShader().get();
            // std::less gives unrelated pointers a consistent order, which the plain operator does
            // not promise.
            if (shaderA != shaderB) return std::less<>()(shaderA, shaderB);
            if (a.depth != b.depth) return a.depth < b.depth;
        } else if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
