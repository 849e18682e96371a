#pragma once
/// Reading the store catalogue from content (content/store/store.json):
///
///     {
///       "environmentSkinPrice": 300,          // coins, >= 0
///       "coinsForAdsAmount": 150,             // coins, >= 0
///       "products": [                         // at least one; authored order is significant
///         {"class": "EnvironmentSkinProduct", "id": 1, "productName": "Cardboard",
///          "unlockedIcon": "skin_cardboard", "page": "Page1", "isDefault": true,
///          "wallMaterial": {"color": [0.8, 0.66, 0.47], "pattern": "stripes",
///                           "patternColor": [0.7, 0.55, 0.38]},
///          "rotateOnCreate": false,                         // optional
///          "specialFields": [{"name": "n", "value": "v"}]},  // optional
///         {"class": "CommingSoonProduct", "id": 100, "productName": "Coming soon",
///          "unlockedIcon": "coming_soon", "page": "Page2"}
///       ]
///     }
///
/// "type" may be given as "EnvironmentSkin" (the only type); "isDefault" is optional (false). "pattern" is
/// one of WALL_PATTERNS (default "plain"); "patternColor" defaults to "color". Ids are unique and not
/// negative; a placeholder cannot be a default. Unknown fields are errors (they are typos).

#include <memory>

#include "engine/content/content_reader.h"
#include "game/store/store_database.h"

namespace game {

/// The catalogue's place in the content folder.
inline constexpr const char* STORE_CATALOGUE_FILE = "store/store.json";

/// Reads the catalogue from a content file. Every problem is added to the file's errors, one line
/// "<file>: <JSON path>: <problem>" each; nullptr when there is any.
std::shared_ptr<StoreDatabase> ReadStoreDatabase(engine::ContentFile& file);

/// Loads the content folder's catalogue, logging each problem as an error line; nullptr when invalid.
std::shared_ptr<StoreDatabase> LoadStoreDatabase();

}  // namespace game
