#pragma once
/// The content the game scene reads once at start: read-only for the rest of the run.

#include <memory>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "game/core/pool/settings.h"
#include "game/view/camera_content.h"
#include "game/level/level_database.h"
#include "game/rover/rover_behavior.h"
#include "game/track/ground_renderer.h"
#include "game/store/store_database.h"
#include "game/ui/hints_content.h"
#include "game/ui/settings_content.h"

namespace game {

struct GameContent {
    std::shared_ptr<const LevelDatabase> levels;
    std::shared_ptr<StoreDatabase> store;
    /// The pools the scene's pool manager is configured with (content/game-scene.json).
    std::vector<PoolSettings> pools;
    /// The camera's poses for each screen shape and the wave shader (content/camera.json).
    GameCameraContent camera;
    /// Gravity and the layer collision matrix (content/physics.json).
    engine::PhysicsSettings physics;
    /// The tracks' strip: depth, thickness, texture repeat and samples per segment.
    GroundRenderer::Settings cardboard;
    /// Coins paid for completing a level before any multiplier.
    int levelCompleteReward = 0;
    /// When a run that can no longer finish ends.
    StallSettings stall;
    /// The settings column's animation, layout and links (content/settings.json).
    SettingsContent settings;
    /// The first-time hints, in the order they are offered (content/hints.json).
    std::vector<Hint> hints;
};

/// The current context's game content (empty until RegisterGameScene has read it).
GameContent& CurrentGameContent();

}  // namespace game
