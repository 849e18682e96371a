/*
 * Helpers that add a trigger box to a model's copy and find its children by name.
 */
#include "game/flow/template_dressing.h"

namespace game {

engine::Collider2D& AddStandingTrigger(engine::Object& object, const engine::Vec2& size) {
    auto& trigger = object.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(size);
    // The box is centred on its offset, so a height of 1.5 is raised by 0.75 and spans 0 to 1.5.
    trigger.SetOffset({0.0f, size.y * 0.5f});
    trigger.SetTrigger(true);
    return trigger;
}

engine::Object* Child(engine::Object& root, const char* name) {
    engine::Transform* found = root.GetTransform().Find(name);
    return found ? &found->GetObject() : nullptr;
}

}  // namespace game
