#pragma once
/// The module that copies template objects under the start-up object, so they live for the whole process.

#include <string>
#include <vector>

#include "game/core/startup/init_module.h"

namespace game {

/// Copies every listed template, in list order, under the start-up object keeping the copy's local
/// placement. A name with no registered template logs an error and the loop goes on.
class TemplateInitModule : public InitModule {
public:
    TemplateInitModule() : InitModule("Template") {}

    /// Names of templates registered with the engine (engine::Templates).
    std::vector<std::string> templates;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace game
