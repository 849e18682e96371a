/*
 * Runs a builder inside a world build and hangs its result under the requested parent before that
 * build closes.
 */
#include "engine/core/templates.h"

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace engine {

Object* Template::Instantiate(Object* parent) const {
    if (!builder_) {
        GetLog().Error("Cannot copy a template that is not set");
        return nullptr;
    }
    World& world = Context::Current().world;
    world.BeginBuild();
    Object* root = builder_();
    // Parented before EndBuild, so OnCreate sees the final parent; false keeps the builder's local
    // placement.
    if (root && parent) root->GetTransform().SetParent(&parent->GetTransform(), false);
    world.EndBuild();
    return root;
}

void Templates::Register(const std::string& name, TemplateBuilder builder) {
    templates_[name] = Template(name, std::move(builder));
}

const Template& Templates::Get(const std::string& name) const {
    // Gives a miss a lasting reference to return.
    static const Template unset;
    const auto found = templates_.find(name);
    return found != templates_.end() ? found->second : unset;
}

}  // namespace engine
