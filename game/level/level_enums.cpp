/*
 * Turns enum values into their content names by searching the name tables, falling back to the
 * number.
 */
#include "game/level/level_enums.h"

#include <span>

namespace game {
namespace {

template <typename E>
std::string NameOf(std::span<const engine::ContentName<E>> names, E value) {
    // A search is needed because the values have gaps: Picture is 10 but sits at index 5.
    for (const engine::ContentName<E>& entry : names) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::string ItemName(Item item) {
    return NameOf<Item>(ITEM_NAMES, item);
}

std::string RoverPartTypeName(RoverPartType type) {
    return NameOf<RoverPartType>(ROVER_PART_TYPE_NAMES, type);
}

}  // namespace game
