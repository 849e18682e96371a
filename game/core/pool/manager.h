#pragma once
/// PoolManager: the scene's registry of named pools. When it is created it becomes the registry, files its
/// configured pools by name and makes their initial copies; other pools are added at run time with AddPool.
/// The static operations answer from the registry; GetPoolByName and AddPool find the scene's manager if
/// none has registered yet. A later manager replaces the registry (with a warning); the earlier one keeps
/// its pools but is no longer reached through the static operations. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/core/templates.h"
#include "game/core/pool/pool.h"
#include "game/core/pool/settings.h"

namespace game {

class PoolManager : public engine::Behaviour {
public:
    /// Name of the editor tools' record of observed pool sizes (see PoolManagerCache).
    static constexpr std::string_view CACHE_FILE_NAME = "PoolManagerCache";

    /// `pools`: the configured pools (names must be unique), built when the manager is created.
    explicit PoolManager(const std::vector<PoolSettings>& pools = {});
    ~PoolManager() override;

    /// The registered pool of that name, or nullptr (also when there is no manager in the scene).
    static Pool* GetPoolByName(std::string_view name);
    /// Makes, registers and initialises a pool. A taken name logs an error and answers the registered pool;
    /// with no manager in the scene it logs an error and answers nullptr.
    static Pool* AddPool(const PoolSettings& settings);
    /// Whether a pool of that name is registered; false while there is no registry.
    static bool PoolExists(std::string_view name);
    /// A new copy of `source` under `parent` (nullptr: the scene root), counted in SpawnedObjectsAmount.
    /// An unset template logs an error and answers nullptr (not counted).
    static engine::Object* SpawnObject(const engine::Template& source, engine::Transform* parent);
    /// Copies made by every pool of this context so far.
    static int SpawnedObjectsAmount();
    /// Always nullptr: pools without a container of their own put their copies at the scene root.
    static engine::Transform* ObjectsContainerTransform() { return nullptr; }

    /// The configured pools followed by those added at run time.
    const std::vector<std::unique_ptr<Pool>>& PoolsList() const { return poolsList; }
    /// Editor support: IsAllTemplatesAssigned of the pool at `index` of PoolsList (true past the end).
    bool IsAllTemplatesAssignedAtPool(int index) const;
    /// Editor support: RecalculateWeights of the pool at `index` of PoolsList (nothing outside it).
    void RecalculateWeightsAtPool(int index);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The registered manager, or the scene's active manager made the registry on the spot.
    static PoolManager* Registry();
    /// Becomes the registry; the first time, files the configured pools and initialises them.
    void Register();

    std::vector<std::unique_ptr<Pool>> poolsList;
    std::map<std::string, Pool*, std::less<>> poolsDictionary;
    bool poolsBuilt = false;

    static engine::ContextStatic<engine::Ref<PoolManager>> instance;
    static engine::ContextStatic<int> spawnedObjectAmount;
};

}  // namespace game
