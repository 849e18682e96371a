#pragma once
/// The editor tools' record of observed pool sizes, per scene (PoolManager::CACHE_FILE_NAME). Kept so that
/// configured sizes can be tuned from what play sessions needed; nothing at run time reads it.

#include <map>
#include <string>
#include <vector>

namespace game {

struct PoolCache {
    PoolCache() = default;
    PoolCache(std::string name, int size) : poolName(std::move(name)), poolSize(size) {}

    /// Logs the update and folds `newSize` into the running integer average:
    /// (poolSize * updatesCount + newSize) / (updatesCount + 1); then counts the update.
    void UpdateSize(int newSize);

    std::string poolName;
    bool ignoreCache = false;
    int poolSize = 0;
    int updatesCount = 1;
};

/// Cache id (one per scene) to the sizes observed for its pools.
struct PoolManagerCache {
    std::map<std::string, std::vector<PoolCache>> pools;
};

}  // namespace game
