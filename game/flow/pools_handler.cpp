#include "game/flow/pools_handler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/pool_manager.h"
#include "game/flow/coin_behavior.h"

namespace game {

namespace {

Pool* ScenePool(const char* name) {
    Pool* pool = PoolManager::GetPoolByName(name);
    if (!pool) engine::GetLog().Error(std::string("[PoolsHandler] the scene has no pool \"") + name + "\"");
    return pool;
}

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
    propPools.clear();
    for (const Prop& prop : database.prop) {
        const PoolSettings settings("Prop_" + ItemName(prop.type),
                                    engine::Context::Current().templates.Get(prop.templateName), PROP_POOL_SIZE,
                                    true);
        propPools[prop.type] = PoolManager::AddPool(settings);
    }
    torchPool = PoolManager::GetPoolByName("Torch");  // nothing draws from it; it is only handed back
    cardboardPool = ScenePool("Cardboard");
    coinPool = ScenePool("Coin");
    tapePool = ScenePool("Tape");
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

engine::Transform* PoolsHandler::GetProp(Item item) {
    const auto found = propPools.find(item);
    return TransformOfFreeCopy(found != propPools.end() ? found->second : nullptr);
}

void PoolsHandler::ReturnEverythingToPool() {
    for (auto& [item, pool] : propPools) {
        if (pool) pool->ReturnToPoolEverything();
    }
    for (Pool* pool : {torchPool, cardboardPool, coinPool, tapePool}) {
        if (pool) pool->ReturnToPoolEverything();
    }
}

}  // namespace game
