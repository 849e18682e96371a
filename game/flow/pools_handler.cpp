/*
 * Builds the part and prop pools from the level database, then serves free copies of them by kind.
 * Init has to run before the getters: until then the maps are empty and the scene pool pointers
 * null, so each getter answers nullptr. The part maps own their pools, while the prop and scene
 * pools are plain pointers obtained from PoolManager. ReturnEverythingToPool walks both sorts,
 * which makes the copies available for the next level.
 */
#include "game/flow/pools_handler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/pool/manager.h"
#include "game/flow/coin_behavior.h"

namespace game {

namespace {

Pool* ScenePool(const char* name) {
    Pool* pool = PoolManager::GetPoolByName(name);
    if (!pool) engine::GetLog().Error(std::string("[PoolsHandler] the scene has no pool \"") + name + "\"");
    return pool;
}

// A null pool ends as nullptr here, so the getters can pass on a failed lookup unchecked.
template <typename T>
T* ComponentOfFreeCopy(Pool* pool) {
    engine::Object* copy = pool ? pool->GetPooledObject() : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

engine::Transform* TransformOfFreeCopy(Pool* pool) {
    engine::Object* copy = pool ? pool->GetPooledObject() : nullptr;
    return copy ? &copy->GetTransform() : nullptr;
}

}  // namespace

void PoolsHandler::Init(const LevelDatabase& database) {
    engine::Templates& templates = engine::Context::Current().templates;
    // The part maps are keyed by record address, so entries from an earlier Init must not stay
    // beside the new ones.
    roverPartPools.clear();
    partVisualsPools.clear();
    for (std::size_t i = 0; i < database.roverParts.size(); ++i) {
        const RoverPart* part = database.roverParts[i].get();
        const std::string name = "Rover Part " + std::to_string(i);
        auto working = std::make_unique<PoolGeneric<RoverPartBehavior>>(
            PoolSettings(name, templates.Get(part->partObject), PART_POOL_SIZE, true));
        auto visuals =
            std::make_unique<Pool>(PoolSettings(name + " visuals", templates.Get(part->buildVisuals), PART_POOL_SIZE, true));
        // These pools are made directly, not through PoolManager::AddPool, so they are initialized
        // here before the maps take ownership.
        working->Initialize();
        visuals->Initialize();
        roverPartPools[part] = std::move(working);
        partVisualsPools[part] = std::move(visuals);
    }
    propPools.clear();
    for (const Prop& prop : database.prop) {
        const PoolSettings settings("Prop_" + ItemName(prop.type), templates.Get(prop.templateName),
                                    PROP_POOL_SIZE, true);
        propPools[prop.type] = PoolManager::AddPool(settings);
    }
    // Bypasses ScenePool, so its error line is not written when this pool is absent.
    torchPool = PoolManager::GetPoolByName("Torch");  // nothing draws from it; it is only handed back
    cardboardPool = ScenePool("Cardboard");
    coinPool = ScenePool("Coin");
    tapePool = ScenePool("Tape");
}

// Matches by address: `part` must be the database's own record, as an equal copy finds nothing.
RoverPartBehavior* PoolsHandler::GetRoverPartBehavior(const RoverPart& part) {
    const auto found = roverPartPools.find(&part);
    return found != roverPartPools.end() ? found->second->GetPooledComponent() : nullptr;
}

engine::Object* PoolsHandler::GetRoverpartVisuals(const RoverPart& part) {
    const auto found = partVisualsPools.find(&part);
    return found != partVisualsPools.end() ? found->second->GetPooledObject() : nullptr;
}

GroundRenderer* PoolsHandler::GetCardboard() {
    return ComponentOfFreeCopy<GroundRenderer>(cardboardPool);
}

CoinBehavior* PoolsHandler::GetCoin() {
    return ComponentOfFreeCopy<CoinBehavior>(coinPool);
}

engine::Transform* PoolsHandler::GetTape() {
    return TransformOfFreeCopy(tapePool);
}

// An unlisted kind becomes a null pool, which gives nullptr; find, unlike operator[], adds no
// entry for it.
engine::Transform* PoolsHandler::GetProp(Item item) {
    const auto found = propPools.find(item);
    return TransformOfFreeCopy(found != propPools.end() ? found->second : nullptr);
}

void PoolsHandler::ReturnEverythingToPool() {
    for (auto& [part, pool] : roverPartPools) pool->ReturnToPoolEverything();
    for (auto& [part, pool] : partVisualsPools) pool->ReturnToPoolEverything();
    for (auto& [item, pool] : propPools) {
        // AddPool's result was stored unchecked, hence the test.
        if (pool) pool->ReturnToPoolEverything();
    }
    for (Pool* pool : {torchPool, cardboardPool, coinPool, tapePool}) {
        if (pool) pool->ReturnToPoolEverything();
    }
}

}  // namespace game
