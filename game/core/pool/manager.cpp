/*
 * Keeps one registered pool manager per context and answers lookups by name from it. Register
 * takes that place and, the first time it runs for a manager, files the pools by name and then
 * initialises them. Registry does the same on demand when a lookup finds nobody registered, and
 * poolsBuilt keeps a later OnCreate from building again. poolsList owns the pools while
 * poolsDictionary only points at them, so the two have to change together.
 */
#include "game/core/pool/manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

engine::ContextStatic<engine::Ref<PoolManager>> PoolManager::instance;
engine::ContextStatic<int> PoolManager::spawnedObjectAmount;

PoolManager::PoolManager(const std::vector<PoolSettings>& pools) {
    poolsList.reserve(pools.size());
    // Each pool has its own allocation, so the pointers in poolsDictionary and those given to
    // callers stay valid when poolsList grows.
    for (const PoolSettings& settings : pools) poolsList.push_back(std::make_unique<Pool>(settings));
}

PoolManager::~PoolManager() = default;

void PoolManager::OnCreate() {
    Register();
}

void PoolManager::OnDestroy() {
    // A manager that a later one has replaced must leave the newer registration in place when it
    // goes.
    if (instance.Get() == this) instance = nullptr;
}

void PoolManager::Register() {
    PoolManager* registered = instance.Get().Get();
    if (registered && registered != this) {
        engine::GetLog().Warning("[PoolManager] A second pool manager (on \"" + GetObject().Name() +
                                 "\") replaces the one on \"" + registered->GetObject().Name() + "\".");
    }
    instance = this;
    if (poolsBuilt) return;
    poolsBuilt = true;
    // Filing every name before any copy is made lets call-ins of the copies look their pools up already.
    std::erase_if(poolsList, [this](const std::unique_ptr<Pool>& pool) {
        // emplace leaves an existing entry alone, so of two pools with one name the first in the
        // list stays, and the second is destroyed without having been initialised.
        if (poolsDictionary.emplace(pool->Name(), pool.get()).second) return false;
        engine::GetLog().Error("[PoolManager] Pool name \"" + pool->Name() +
                               "\" is configured more than once; only the first such pool is built.");
        return true;
    });
    // By index: a copy's creation call-in may AddPool, which appends to the list (and initialises already).
    for (std::size_t i = 0; i < poolsList.size(); ++i) poolsList[i]->Initialize();
}

PoolManager* PoolManager::Registry() {
    if (PoolManager* registered = instance.Get().Get()) return registered;
    for (engine::Object* root : engine::Context::Current().world.Roots()) {
        if (auto* found = root->GetComponentInChildren<PoolManager>()) {
            found->Register();
            return found;
        }
    }
    return nullptr;
}

Pool* PoolManager::GetPoolByName(std::string_view name) {
    PoolManager* registry = Registry();
    if (!registry) return nullptr;
    const auto found = registry->poolsDictionary.find(name);
    return found != registry->poolsDictionary.end() ? found->second : nullptr;
}

Pool* PoolManager::AddPool(const PoolSettings& settings) {
    PoolManager* registry = Registry();
    if (!registry) {
        engine::GetLog().Error("[PoolManager] There is no pool manager in the scene; pool \"" +
                               settings.name + "\" was not added.");
        return nullptr;
    }
    if (const auto found = registry->poolsDictionary.find(settings.name);
        found != registry->poolsDictionary.end()) {
        engine::GetLog().Error("[Pool manager] Adding a new pool failed. Name \"" + settings.name +
                               "\" already exists.");
        return found->second;
    }
    Pool* pool = registry->poolsList.emplace_back(std::make_unique<Pool>(settings)).get();
    // Filed before Initialize, as in Register, so that call-ins of the pool's first copies can
    // already find it by name.
    registry->poolsDictionary.emplace(pool->Name(), pool);
    pool->Initialize();
    return pool;
}

bool PoolManager::PoolExists(std::string_view name) {
    // Asks the registration directly and not through Registry, so the question never registers a
    // manager or builds its pools.
    const PoolManager* registered = instance.Get().Get();
    return registered && registered->poolsDictionary.contains(name);
}

engine::Object* PoolManager::SpawnObject(const engine::Template& source, engine::Transform* parent) {
    engine::Object* copy = source.Instantiate(parent ? &parent->GetObject() : nullptr);
    if (copy) ++spawnedObjectAmount.Get();
    return copy;
}

int PoolManager::SpawnedObjectsAmount() {
    return spawnedObjectAmount.Get();
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int index) const {
    // The range is checked while the index is still signed, because a negative one would turn into
    // a huge position once cast to size_t.
    if (index < 0 || index >= static_cast<int>(poolsList.size())) return true;
    return poolsList[static_cast<std::size_t>(index)]->IsAllTemplatesAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int index) {
    if (index < 0 || index >= static_cast<int>(poolsList.size())) return;
    poolsList[static_cast<std::size_t>(index)]->RecalculateWeights();
}

}  // namespace game
