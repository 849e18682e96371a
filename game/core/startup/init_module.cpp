/*
 * Passes the start-up object to the modules in list order, once for creation and once for the
 * first frame.
 */
#include "game/core/startup/init_module.h"

namespace game {

void ProjectInitSettings::Init(Initialiser& initialiser) {
    for (const auto& module : initModules) module->CreateComponent(initialiser);
}

void ProjectInitSettings::StartInit(Initialiser& initialiser) {
    for (const auto& module : initModules) module->StartInit(initialiser);
}

}  // namespace game
