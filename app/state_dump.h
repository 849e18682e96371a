#pragma once
/// The --dump-state file: the game's state as JSON when a run ends (keys listed in docs/state-dump.md).

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

/// The state of the current context, as the dump's JSON document.
nlohmann::json CollectState();

/// Writes the dump; returns an error text, empty on success.
std::string WriteStateDump(const std::filesystem::path& file);

}  // namespace app
