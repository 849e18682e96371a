/*
 * Builds the object trees a rover part is made of and the small look it has in the tray.
 * AttachVisuals, AddPickTarget and AddShell hang something on an existing object, while
 * BuildVisualsObject makes a new tree: a root with the pick sphere and, under it, one child that
 * carries the shrink, turn and centring. TurnIntoGhost undoes exactly that layout, so the two must
 * change together.
 */
#include "game/rover/part_assembly.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/physics_helper.h"

namespace game {

// The child count taken beforehand marks where the new pieces start, which relies on them being
// added at the end: with 2 children before and 3 pieces added, indices 2, 3 and 4 are listed.
void AttachVisuals(engine::Object& parent, const look::Model& model, std::vector<engine::Ref<engine::Object>>& visuals) {
    const int before = parent.GetTransform().ChildCount();
    look::AttachModel(parent, model);
    for (int i = before; i < parent.GetTransform().ChildCount(); ++i) {
        visuals.emplace_back(&parent.GetTransform().GetChild(i)->GetObject());
    }
}

engine::Object& AddPickTarget(engine::Object& parent, const engine::Vec3& centre, float radius) {
    engine::Object* pick = engine::Object::Create("Pickable", &parent);
    pick->SetLayer(static_cast<int>(PhysicsLayer::Pickable));
    auto& sphere = pick->AddComponent<engine::SphereCollider3D>();
    sphere.SetCenter(centre);
    sphere.SetRadius(radius);
    return *pick;
}

engine::Object& AddShell(engine::Object& parent, float mass, const engine::Vec2& size, const engine::Vec2& offset) {
    engine::Object* shell = engine::Object::Create("Shell", &parent);
    auto& body = shell->AddComponent<engine::Rigidbody2D>();
    body.SetMass(mass);
    body.SetSimulated(false);
    auto& box = shell->AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    return *shell;
}

engine::Object* BuildVisualsObject(const std::string& name, const std::vector<PlacedModel>& models,
                                   const engine::Vec3& centre, float span, const engine::Vec3& turn) {
    engine::Object* root = engine::Object::Create(name);
    root->SetTag(std::string(PhysicsHelper::TAG_VISUALS));
    root->SetLayer(static_cast<int>(PhysicsLayer::Pickable));
    root->AddComponent<engine::SphereCollider3D>().SetRadius(TRAY_SIZE * 0.5f);
    // `span` must not be zero. A part 1.6 units across gets 0.32 / 1.6 = 0.2.
    const float scale = TRAY_SIZE / span;
    engine::Object* shrunk = engine::Object::Create("Model", root);
    const engine::Quat rotation = engine::EulerToQuat(turn);
    shrunk->GetTransform().SetLocalScale(engine::Vec3(scale));
    shrunk->GetTransform().SetLocalRotation(rotation);
    // The centre goes through the same turn and scale as the models, so it lands on the root: at
    // scale 0.2 without a turn, a centre at x = 1 needs an offset of -0.2.
    shrunk->GetTransform().SetLocalPosition(-(rotation * centre) * scale);
    for (const PlacedModel& placed : models) {
        // The piece is named after the model's first entry, so the model must not be empty.
        engine::Object* piece = look::AddModelChild(*shrunk, placed.model->front().name, *placed.model, placed.position);
        piece->GetTransform().SetLocalEulerAngles(placed.rotation);
    }
    return root;
}

void TurnIntoGhost(engine::Object& visuals, const std::shared_ptr<engine::Material>& material) {
    visuals.SetTag("");
    visuals.SetLayer(static_cast<int>(PhysicsLayer::Default));
    if (auto* pick = visuals.GetComponent<engine::SphereCollider3D>()) pick->SetEnabled(false);
    // Found by the name BuildVisualsObject gives it; under another name the ghost would keep the
    // tray's size.
    if (engine::Transform* shrunk = visuals.GetTransform().Find("Model")) {
        shrunk->SetLocalPosition(engine::Vec3(0.0f));
        shrunk->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        shrunk->SetLocalScale(engine::Vec3(1.0f));
    }
    std::vector<engine::MeshRenderer*> renderers;
    visuals.GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) renderer->SetMaterial(material);
}

}  // namespace game
