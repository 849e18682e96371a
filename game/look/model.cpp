/*
 * Gathers shapes into named, coloured pieces and hangs the finished pieces under engine objects.
 * Paint finds or makes the entry for a name, Build turns the entries into meshes paired with their
 * materials, and AttachModel gives each piece a child object. ModelTemplate holds a built model
 * inside the function it returns, so the roots made by that function point at the same meshes and
 * materials.
 */
#include "game/look/model.h"

#include "engine/render/builtin_assets.h"
#include "engine/render/mesh_renderer.h"

namespace game::look {

std::shared_ptr<engine::Material> PaperMaterial(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(engine::shaders::Lit());
    material->SetColor(engine::properties::COLOR, color);
    material->SetFloat(engine::properties::FLAT, 1.0f);
    return material;
}

std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(engine::shaders::Unlit());
    material->SetColor(engine::properties::COLOR, color);
    return material;
}

std::shared_ptr<engine::Material> GhostMaterial(const engine::Color& color) {
    std::shared_ptr<engine::Material> material = GlowMaterial(color);
    // GlowMaterial makes a new material on each call, so switching the blend mode here leaves
    // other glowing pieces opaque.
    material->SetBlend(engine::BlendMode::Alpha);
    return material;
}

MeshBuilder& ModelBuilder::Paint(const std::string& name, const engine::Color& color) {
    // Looked up by name first, so that a repeated name does not make a paper material only to drop
    // it.
    for (Entry& entry : entries_) {
        if (entry.name == name) return Paint(name, entry.material);
    }
    return Paint(name, PaperMaterial(color));
}

MeshBuilder& ModelBuilder::Paint(const std::string& name, std::shared_ptr<engine::Material> material) {
    Entry* found = nullptr;
    for (Entry& entry : entries_) {
        if (entry.name == name) found = &entry;
    }
    if (!found) found = &entries_.emplace_back(Entry{name, std::move(material), MeshBuilder{}});
    // Set on every call, because a builder found again still carries the placement of its last
    // Paint. After SetPlacement, paint the name again: a reference kept from earlier goes on using
    // the old placement.
    found->mesh.SetPlacement(placement_);
    return found->mesh;
}

Model ModelBuilder::Build() const {
    Model model;
    for (const Entry& entry : entries_) {
        if (!entry.mesh.Empty()) model.push_back({entry.name, entry.mesh.Build(), entry.material});
    }
    return model;
}

void AttachModel(engine::Object& parent, const Model& model) {
    for (const ModelPiece& piece : model) {
        engine::Object* child = engine::Object::Create(piece.name, &parent);
        child->AddComponent<engine::MeshFilter>().SetMesh(piece.mesh);
        child->AddComponent<engine::MeshRenderer>().SetMaterial(piece.material);
    }
}

engine::Object* AddModelChild(engine::Object& parent, const std::string& name, const Model& model,
                              const engine::Vec3& localPosition) {
    engine::Object* child = engine::Object::Create(name, &parent);
    child->GetTransform().SetLocalPosition(localPosition);
    AttachModel(*child, model);
    return child;
}

engine::TemplateBuilder ModelTemplate(std::string rootName, Model model) {
    return [rootName = std::move(rootName), model = std::move(model)] {
        engine::Object* root = engine::Object::Create(rootName);
        AttachModel(*root, model);
        return root;
    };
}

}  // namespace game::look
