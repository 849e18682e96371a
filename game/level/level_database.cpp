/*
 * Answers lookups in the loaded database: level numbers count from 1 and wrap round, while part
 * and prop ids are indexes from 0, refused outside their range.
 */
#include "game/level/level_database.h"

#include <algorithm>
#include <stdexcept>

namespace game {

const Level& LevelDatabase::GetLevel(int levelNumber) const {
    if (levels.empty()) throw std::logic_error("LevelDatabase::GetLevel: the database holds no level");
    // Clamp before subtracting, so the lowest int cannot wrap round.
    const int index = std::max(levelNumber, 1) - 1;
    // With 3 levels, number 5 gives index 4, and 4 % 3 = 1 picks the second level.
    return levels[static_cast<std::size_t>(index) % levels.size()];
}

const RoverPart* LevelDatabase::GetPart(int id) const {
    if (id < 0 || id >= PartsAmount()) return nullptr;
    return roverParts[static_cast<std::size_t>(id)].get();
}

const RoverPart* LevelDatabase::FindPart(std::string_view name) const {
    for (const auto& part : roverParts) {
        // Null entries are skipped; the first match wins.
        if (part && part->name == name) return part.get();
    }
    return nullptr;
}

const Prop* LevelDatabase::GetProp(int id) const {
    if (id < 0 || id >= PropAmount()) return nullptr;
    return &prop[static_cast<std::size_t>(id)];
}

}  // namespace game
