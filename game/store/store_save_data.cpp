/*
 * Binds the fields of the saved store state to the names they are stored under, as one record
 * layout.
 */
#include "game/store/store_save_data.h"

#include "game/core/save/serializer_fields.h"

namespace game {

const RecordLayout<StoreSaveData>& StoreSaveData::Layout() {
    // Built on the first call, then shared.
    static const RecordLayout<StoreSaveData> layout(
        "CardboardRover.StoreSaveData", GAME_LIBRARY,
        {Field("unlockedProductsIds", &StoreSaveData::unlockedProductsIds),
         Field("selectedEnvironmentSkinId", &StoreSaveData::selectedEnvironmentSkinId)});
    return layout;
}

}  // namespace game
