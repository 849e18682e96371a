#pragma once
/// The game's scenes: which objects the game scene holds, assembled from content.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* GAME_SCENE_NAME = "Game";

/// Reads what the game scene needs from `contentFolder` and registers the scene. Returns the problems
/// found, one line each ("<file>: <path>: <problem>"); empty means the scene is registered.
std::vector<std::string> RegisterGameScene(const std::filesystem::path& contentFolder);

/// Registers the game scene, then the first scene (the start-up object from init.json), which loads it.
/// Returns every problem found; empty means both are registered and "Init" can be loaded.
std::vector<std::string> RegisterScenes(const std::filesystem::path& contentFolder);

/// Every problem of every content file the game reads, found exactly as a start would find them, but in a
/// context of its own so the caller's is untouched.
std::vector<std::string> CheckAllContent(const std::filesystem::path& contentFolder);

}  // namespace game
