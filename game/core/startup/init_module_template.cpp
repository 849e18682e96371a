/*
 * Looks up each listed template by name in the current context and instantiates it with the
 * start-up object as parent. Lookup happens at run time, so templates must be registered before
 * this module runs.
 */
#include "game/core/startup/init_module_template.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/initialiser.h"

namespace game {

void TemplateInitModule::CreateComponent(Initialiser& initialiser) {
    const engine::Templates& registry = engine::Context::Current().templates;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const engine::Template& entry = registry.Get(templates[i]);
        if (!entry.IsSet()) {
            engine::GetLog().Error("[Initialiser]: templates[" + std::to_string(i) + "]: template \"" +
                                   templates[i] + "\" is missing");
            // Skips only this entry; an unset template is never instantiated.
            continue;
        }
        entry.Instantiate(&initialiser.GetObject());
    }
}

}  // namespace game
