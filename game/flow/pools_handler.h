#pragma once
/// PoolsHandler: every pool a level draws its objects from, so that loading the next level is handing
/// everything back and drawing again. Owned by the LevelController.
///
/// The prop pools are made here, one per prop kind of the database ("Prop_" + the kind's name, 5 copies,
/// growing, registered with the pool manager); the scene pools "Torch", "Cardboard", "Coin" and "Tape" are
/// configured on the scene's pool manager (content/game-scene.json) and only looked up. Every getter
/// hands out a free copy judged by its own switch, switched on and not moved: the caller places it.
/// The working-part and part-visuals pools join with the rover.

#include <map>

#include "engine/core/transform.h"
#include "game/core/pool.h"
#include "game/level/level_database.h"
#include "game/track/ground_renderer.h"

namespace game {

class CoinBehavior;

class PoolsHandler {
public:
    static constexpr int PROP_POOL_SIZE = 5;

    std::map<Item, Pool*> propPools;
    Pool* torchPool = nullptr;
    Pool* cardboardPool = nullptr;
    Pool* coinPool = nullptr;
    Pool* tapePool = nullptr;

    /// Builds the prop pools of `database` and looks up the scene pools. A scene pool that is not
    /// configured logs one error naming it; its getter then answers nullptr.
    void Init(const LevelDatabase& database);

    GroundRenderer* GetCardboard();
    CoinBehavior* GetCoin();
    engine::Transform* GetTape();
    engine::Transform* GetProp(Item item);

    /// Switches every object of every level pool off (props, then "Torch", "Cardboard", "Coin", "Tape");
    /// none is destroyed and none is moved.
    void ReturnEverythingToPool();
};

}  // namespace game
