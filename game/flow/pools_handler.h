#pragma once
/// PoolsHandler: every pool a level draws its objects from, so that loading the next level is handing
/// everything back and drawing again. Owned by the LevelController.
///
/// Made here: per rover part kind of the database, by its position there, a pool of working parts
/// ("Rover Part {i}", the part's template) and one of their tray looks ("Rover Part {i} visuals"), 3 copies
/// each, growing, owned here; per prop kind a pool "Prop_" + the kind's name (5 copies, growing, registered
/// with the pool manager). The scene pools "Torch", "Cardboard", "Coin" and "Tape" are configured on the
/// scene's pool manager (content/game-scene.json) and only looked up. Every getter hands out a free copy
/// judged by its own switch, switched on and not moved: the caller places it.

#include <map>
#include <memory>

#include "engine/core/transform.h"
#include "game/core/pool/pool.h"
#include "game/core/pool/generic.h"
#include "game/level/level_database.h"
#include "game/rover/rover_part_behavior.h"
#include "game/track/ground_renderer.h"

namespace game {

class CoinBehavior;

class PoolsHandler {
public:
    static constexpr int PART_POOL_SIZE = 3;
    static constexpr int PROP_POOL_SIZE = 5;

    std::map<const RoverPart*, std::unique_ptr<PoolGeneric<RoverPartBehavior>>> roverPartPools;
    std::map<const RoverPart*, std::unique_ptr<Pool>> partVisualsPools;
    std::map<Item, Pool*> propPools;
    Pool* torchPool = nullptr;
    Pool* cardboardPool = nullptr;
    Pool* coinPool = nullptr;
    Pool* tapePool = nullptr;

    /// Builds the part and prop pools of `database` and looks up the scene pools. A scene pool that is not
    /// configured logs one error naming it; its getter then answers nullptr.
    void Init(const LevelDatabase& database);

    /// A working part of that kind, switched on (nullptr for a kind the database does not list).
    RoverPartBehavior* GetRoverPartBehavior(const RoverPart& part);
    /// A tray look of that kind, switched on.
    engine::Object* GetRoverpartVisuals(const RoverPart& part);

    GroundRenderer* GetCardboard();
    CoinBehavior* GetCoin();
    engine::Transform* GetTape();
    engine::Transform* GetProp(Item item);

    /// Switches every object of every level pool off (working parts, their looks, props, then "Torch",
    /// "Cardboard", "Coin", "Tape"); none is destroyed and none is moved.
    void ReturnEverythingToPool();
};

}  // namespace game
