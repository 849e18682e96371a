#pragma once
/// StoreSaveData: the player's store state, kept in "StoreData.dat" in the .NET binary format.
///
/// The file is shared with the game's earlier builds: the record is the class
/// CardboardRover.StoreSaveData of the library GAME_LIBRARY, with its members in this order.

#include <cstdint>
#include <vector>

#include "game/core/save/serializer_layout.h"

namespace game {

struct StoreSaveData {
    /// Ids of the unlocked products, in the order they were unlocked, each at most once.
    std::vector<std::int32_t> unlockedProductsIds;
    /// The selected environment skin.
    std::int32_t selectedEnvironmentSkinId = 1;

    static const RecordLayout<StoreSaveData>& Layout();
};

}  // namespace game
