#pragma once
/// The game's scenes: which objects the game scene holds, assembled from content.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* GAME_SCENE_NAME = "Game";
/// The UI toolkit's demonstration page (--ui-gallery), registered with the other scenes.
inline constexpr const char* UI_GALLERY_SCENE_NAME = "UI Gallery";

/// Reads what the game scene needs from `contentFolder` and registers the scene. Returns the problems
/// found, one line each ("<file>: <path>: <problem>"); empty means the scene is registered.
std::vector<std::string> RegisterGameScene(const std::filesystem::path& contentFolder);

/// Registers the game scene, the first scene (the start-up object from init.json), which loads it, and the
/// UI gallery. Returns every problem found; empty means all are registered and "Init" can be loaded.
std::vector<std::string> RegisterScenes(const std::filesystem::path& contentFolder);

/// Every problem of every content file the game reads, found exactly as a start would find them, but in a
/// context of its own so the caller's is untouched.
std::vector<std::string> CheckAllContent(const std::filesystem::path& contentFolder);

}  // namespace game
