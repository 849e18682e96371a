#pragma once
/// How the level flow turns the look's models into working templates: each model is re-registered under
/// its own name, and every copy gets its workings (behaviours, triggers, rigid bodies) added to it.

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/physics/collider_2d.h"

namespace game {

/// Re-registers the model under `name` so that every copy is handed to `dress` before it is returned.
template <typename Dress>
void DressTemplate(engine::Templates& templates, const std::string& name, Dress dress) {
    const engine::Template model = templates.Get(name);
    templates.Register(name, [model, dress] {
        engine::Object* copy = model.Instantiate();
        if (copy) dress(*copy);
        return copy;
    });
}

/// A box trigger of `size` standing on the object's origin (its bottom edge at the origin).
engine::Collider2D& AddStandingTrigger(engine::Object& object, const engine::Vec2& size);

/// The direct child of that name, or nullptr.
engine::Object* Child(engine::Object& root, const char* name);

}  // namespace game
