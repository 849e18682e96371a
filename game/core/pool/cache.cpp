/*
 * Folds an observed pool size into a running average.
 */
#include "game/core/pool/cache.h"

#include "engine/core/log.h"

namespace game {

void PoolCache::UpdateSize(int newSize) {
    // Integer division drops the fraction: size 10 with a count of 1, observing 15, gives 25 / 2 =
    // 12.
    const int averaged = (poolSize * updatesCount + newSize) / (updatesCount + 1);
    engine::GetLog().Info("[PoolManager] Pool \"" + poolName + "\" observed size " + std::to_string(newSize) +
                          "; cached size " + std::to_string(poolSize) + " -> " + std::to_string(averaged) +
                          ".");
    poolSize = averaged;
    ++updatesCount;
}

}  // namespace game
