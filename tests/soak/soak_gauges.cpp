/*
 * Samples how much memory, how many pooled copies and how many tween slots the running game holds.
 * Read bundles the cheap totals into one Reading, while PoolSizes walks the pools one by one, so
 * that growth in the total can be traced to a named pool. The stream operators print both.
 */
#include "tests/soak/soak_gauges.h"

#include <unistd.h>
#include <fstream>

#include "engine/core/object.h"
#include "game/core/pool/manager.h"
#include "game/core/tween/tween.h"
#include "game/flow/level_controller.h"
#include "game/ui/currency_cloud_controller.h"

namespace soak {

namespace {

// Sums the single list and the per-object lists, so a pool counts in full whichever it fills: 3
// copies plus lists of 2 and 4 give 9.
std::size_t Copies(const game::Pool& pool) {
    std::size_t copies = pool.PooledObjects().size();
    for (const game::Pool::ObjectList& list : pool.MultiPooledObjects()) copies += list.size();
    return copies;
}

// A null pool is skipped, so callers pass pool.get() unchecked.
void Add(std::vector<PoolSize>& sizes, const game::Pool* pool) {
    if (pool) sizes.push_back({pool->Name(), Copies(*pool)});
}

}  // namespace

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0, residentPages = 0;
    // The first two fields are counts of pages, not bytes; the total is read only to reach the
    // resident one.
    if (!(statm >> totalPages >> residentPages)) return 0;
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::vector<PoolSize> PoolSizes(engine::Context& context) {
    std::vector<PoolSize> sizes;
    std::vector<game::PoolManager*> managers;
    for (const engine::Object* root : context.world.Roots()) root->GetComponentsInChildren(managers, true);
    for (const game::PoolManager* manager : managers) {
        for (const auto& pool : manager->PoolsList()) Add(sizes, pool.get());
    }
    // Without a handler the level's pools are simply left out of the result.
    if (const game::PoolsHandler* level = game::LevelController::GetPoolsHandler()) {
        for (const auto& [part, pool] : level->roverPartPools) Add(sizes, pool.get());
        for (const auto& [part, pool] : level->partVisualsPools) Add(sizes, pool.get());
    }
    for (const auto& [hash, cloud] : game::CurrencyCloudController::floatingCloudCasesLink.Get())
        Add(sizes, cloud->Pool());
    return sizes;
}

TweenSlots TweenSlotLengths() {
    // Filled by position, so the order must stay update, fixed, late.
    return {game::Tween::UpdateTweens().size(), game::Tween::FixedTweens().size(),
            game::Tween::LateTweens().size()};
}

Reading Read() {
    return {ResidentBytes(), game::PoolManager::SpawnedObjectsAmount(), TweenSlotLengths()};
}

std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    // Whole KiB, rounded down: 2047 bytes print as 1.
    return out << "resident " << reading.residentBytes / 1024 << " KiB, " << reading.poolCopies
               << " pooled copies, tween slots update " << reading.tweenSlots.update << " fixed "
               << reading.tweenSlots.fixed << " late " << reading.tweenSlots.late;
}

std::ostream& operator<<(std::ostream& out, const std::vector<PoolSize>& pools) {
    const char* separator = "";
    for (const PoolSize& pool : pools) {
        out << separator << pool.name << " " << pool.copies;
        separator = ", ";
    }
    return out;
}

}  // namespace soak
