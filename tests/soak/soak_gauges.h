#pragma once
// What the soak reads off the running game between loads: the process's resident memory, the copies each
// pool has made, and the slot arrays of the three tween lists.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/context.h"

namespace soak {

/// Resident set size of this process, bytes (from /proc/self/statm; 0 when it cannot be read).
std::size_t ResidentBytes();

struct PoolSize {
    std::string name;
    std::size_t copies = 0;
};

/// Every pool the game scene reaches, with the copies it holds: the pool registry's (scene, prop and store
/// pools), the level controller's rover part pools and the coin clouds' pools.
std::vector<PoolSize> PoolSizes(engine::Context& context);

/// Slot array lengths of the per-frame, physics-step and late tween lists.
struct TweenSlots {
    std::size_t update = 0;
    std::size_t fixed = 0;
    std::size_t late = 0;
};
TweenSlots TweenSlotLengths();

/// One sample of the gauges.
struct Reading {
    std::size_t residentBytes = 0;
    /// Copies made by every pool so far (PoolManager::SpawnedObjectsAmount).
    int poolCopies = 0;
    TweenSlots tweenSlots;
};
Reading Read();

std::ostream& operator<<(std::ostream& out, const Reading& reading);
std::ostream& operator<<(std::ostream& out, const std::vector<PoolSize>& pools);

}  // namespace soak
