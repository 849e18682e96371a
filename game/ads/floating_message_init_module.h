#pragma once
/// The start-up module of the floating message ("Floating Message").

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/templates.h"
#include "game/core/startup/init_module.h"

namespace game {

/// Copies the floating-message canvas under the start-up object (local placement reset to the identity)
/// and publishes its FloatingMessage.
class FloatingMessageInitModule : public InitModule {
public:
    FloatingMessageInitModule() : InitModule("Floating Message") {}

    engine::Template canvas;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Reads a "FloatingMessageInitModule" entry of init.json: "canvas" (optional, default
/// "FloatingMessageCanvas") names a registered template.
std::shared_ptr<InitModule> ReadFloatingMessageInitModule(const engine::ContentNode& entry,
                                                          const std::filesystem::path& contentFolder,
                                                          std::vector<std::string>& namedFileErrors);

/// The template `key` of `entry` names (`fallback` when left out), or an unset one with the problem
/// reported on the entry when no template of that name is registered.
engine::Template ReadTemplateName(const engine::ContentNode& entry, std::string_view key,
                                  std::string_view fallback);

}  // namespace game
