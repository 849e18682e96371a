#pragma once
/// Models made by code: flat-coloured pieces, each one mesh with one material, shown by child objects.
///
/// A model is built once (when its template is registered) and every copy shares its meshes and
/// materials, so copying a template only makes objects and components. Pieces are painted by name: all
/// shapes painted "Wood" go into one mesh, drawn with one paper material.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/look/mesh_builder.h"

namespace game::look {

/// Lit, opaque, lit per face: the folded-paper look in one flat colour.
std::shared_ptr<engine::Material> PaperMaterial(const engine::Color& color);

/// Unlit: a colour that shines the same under any light (lamp bulbs, a TV's glow).
std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& color);

/// Unlit and see-through, drawn after the opaque world without hiding what lies behind it: a ghost's look.
/// Its colour's alpha is how faint it is.
std::shared_ptr<engine::Material> GhostMaterial(const engine::Color& color);

struct ModelPiece {
    std::string name;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

using Model = std::vector<ModelPiece>;

class ModelBuilder {
public:
    /// The placement given to shapes painted from now on (identity at first), as MeshBuilder's.
    void SetPlacement(const engine::Mat4& placement) { placement_ = placement; }
    const engine::Mat4& Placement() const { return placement_; }

    /// The mesh builder of the piece `name`, made with a paper material of `color` the first time the
    /// name is used (later calls keep the first colour), set to the current placement. The reference
    /// stays valid for the builder's life.
    MeshBuilder& Paint(const std::string& name, const engine::Color& color);
    /// The same with a material of the caller's.
    MeshBuilder& Paint(const std::string& name, std::shared_ptr<engine::Material> material);

    /// The pieces in the order their names were first painted; empty pieces are left out.
    Model Build() const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<engine::Material> material;
        MeshBuilder mesh;
    };
    engine::Mat4 placement_{1.0f};
    std::deque<Entry> entries_;  // a deque: painting a new name keeps earlier builders where they are
};

/// One child of `parent` per piece, named after it, drawing it.
void AttachModel(engine::Object& parent, const Model& model);

/// A child of `parent` named `name` at `localPosition`, showing `model` (nothing when empty).
engine::Object* AddModelChild(engine::Object& parent, const std::string& name, const Model& model,
                              const engine::Vec3& localPosition = engine::Vec3(0.0f));

/// Calls `visit` with every vertex of every mesh shown under `object` (itself included), placed by
/// `toRoot` times the placements below `object`: with the identity, in `object`'s own frame, before its own
/// placement and scale.
template <typename Visit>
void ForEachModelVertex(const engine::Object& object, const engine::Mat4& toRoot, Visit&& visit) {
    if (const auto* filter = object.GetComponent<engine::MeshFilter>(); filter && filter->GetMesh()) {
        for (const engine::Vec3& vertex : filter->GetMesh()->Vertices()) visit(engine::Vec3(toRoot * engine::Vec4(vertex, 1.0f)));
    }
    for (const engine::Transform* child : object.GetTransform().Children()) {
        const engine::Mat4 placement = glm::translate(engine::Mat4(1.0f), child->LocalPosition()) *
                                       glm::mat4_cast(child->LocalRotation()) *
                                       glm::scale(engine::Mat4(1.0f), child->LocalScale());
        ForEachModelVertex(child->GetObject(), toRoot * placement, visit);
    }
}

/// A template whose copies are a root named `rootName` showing `model`.
engine::TemplateBuilder ModelTemplate(std::string rootName, Model model);

}  // namespace game::look
