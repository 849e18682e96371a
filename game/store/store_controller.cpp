/*
 * Keeps the player's owned and selected store products in one shared State, which static
 * operations read and write, and mirrors that record to disk. OnCreate registers the controller,
 * prepares the catalogue and loads the record; after that a purchase or unlock adds an id, selects
 * the product and saves. Reading the record works without a controller, whereas catalogue access,
 * purchases and unlocks go through Live() and throw when none exists. Environment skins call back
 * into this class for their price and ownership.
 */
#include "game/store/store_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/context.h"
#include "game/core/save/serializer.h"

namespace game {

namespace {

// Destroying the controller clears `instance` but not the record, the flag or the event
// subscriptions. The record is replaced when the next controller loads its save.
struct State {
    StoreController* instance = nullptr;
    bool isInitialized = false;
    StoreSaveData savedData;
    engine::Event<StoreProduct&> onProductSelected;
    engine::Event<> onCoinsChanged;
};

const engine::ContextStatic<State> state;

StoreController& Live() {
    StoreController* instance = state->instance;
    if (!instance) throw std::logic_error("[Store Module] no StoreController exists in the scene");
    return *instance;
}

/// The catalogue's skin of this id, or nullptr when it sells none (a placeholder tile is no skin).
const EnvironmentSkinProduct* SkinOf(const StoreDatabase& database, std::int32_t id) {
    return dynamic_cast<const EnvironmentSkinProduct*>(database.Find(id));
}

/// The first skin of the catalogue the record owns, or nullptr.
const EnvironmentSkinProduct* FirstOwnedSkin(const StoreDatabase& database, const StoreSaveData& data) {
    for (std::int32_t id : data.unlockedProductsIds) {
        if (const EnvironmentSkinProduct* skin = SkinOf(database, id)) return skin;
    }
    return nullptr;
}

}  // namespace

StoreController* StoreController::Instance() {
    return state->instance;
}
bool StoreController::IsInitialized() {
    return state->isInitialized;
}
StoreDatabase& StoreController::Database() {
    return *Live().storeDatabase;
}
std::int32_t StoreController::SelectedEnvironmentSkinId() {
    return state->savedData.selectedEnvironmentSkinId;
}

std::int32_t StoreController::GetSelectedProductSkinID(StoreProductType type) {
    return type == StoreProductType::EnvironmentSkin ? state->savedData.selectedEnvironmentSkinId : -1;
}

void StoreController::SetSelectedProductSkinID(StoreProductType type, std::int32_t id) {
    if (type == StoreProductType::EnvironmentSkin) state->savedData.selectedEnvironmentSkinId = id;
}

StoreProduct* StoreController::GetProduct(std::int32_t id) {
    if (StoreProduct* product = FindProduct(id)) return product;
    const auto& products = Database().Products();
    return products.empty() ? nullptr : products.front().get();
}

StoreProduct* StoreController::FindProduct(std::int32_t id) {
    if (StoreProduct* product = Database().Find(id)) return product;
    engine::GetLog().Error("Product with id: " + std::to_string(id) + " is not found.");
    return nullptr;
}

StoreProduct* StoreController::GetSelectedProduct(StoreProductType type) {
    return GetProduct(GetSelectedProductSkinID(type));
}

// For an environment skin, Unlock() only takes the price off the coins; ownership is the id added
// below. Handlers of onCoinsChanged therefore see the new balance while a first purchase still
// reads as locked. The id has to be in the list before the selection, which refuses locked
// products, and the save comes last so that one write holds both changes.
bool StoreController::TryToBuyProduct(StoreProduct& product) {
    if (!product.CanBeUnlocked()) return false;
    product.Unlock();
    state->onCoinsChanged.Invoke();
    std::vector<std::int32_t>& ids = state->savedData.unlockedProductsIds;
    if (std::find(ids.begin(), ids.end(), product.id) == ids.end()) ids.push_back(product.id);
    TryToSelectProduct(product.id);
    Live().Save();
    return true;
}

bool StoreController::TryToBuyProduct(std::int32_t id) {
    StoreProduct* product = FindProduct(id);
    return product && TryToBuyProduct(*product);
}

void StoreController::UnlockProduct(StoreProduct& product) {
    UnlockProduct(product.id);
}

void StoreController::UnlockProduct(std::int32_t id) {
    std::vector<std::int32_t>& ids = state->savedData.unlockedProductsIds;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    TryToSelectProduct(id);
    Live().Save();
}

bool StoreController::IsProductUnlocked(std::int32_t id) {
    const std::vector<std::int32_t>& ids = state->savedData.unlockedProductsIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool StoreController::IsProductUnlocked(const StoreProduct& product) {
    return IsProductUnlocked(product.id);
}

// The new id is stored before the event goes out, so handlers that ask for the selected id get
// this one.
bool StoreController::TryToSelectProduct(StoreProduct& product) {
    if (!IsProductUnlocked(product.id)) return false;
    if (GetSelectedProductSkinID(product.type) == product.id) return false;
    SetSelectedProductSkinID(product.type, product.id);
    state->onProductSelected.Invoke(product);
    return true;
}

bool StoreController::TryToSelectProduct(std::int32_t id) {
    StoreProduct* product = GetProduct(id);
    return product && TryToSelectProduct(*product);
}

StoreProduct* StoreController::GetRandomLockedProduct() {
    return Database().GetRandomLockedProduct();
}

engine::Event<StoreProduct&>& StoreController::OnProductSelected() {
    return state->onProductSelected;
}
engine::Event<>& StoreController::OnCoinsChanged() {
    return state->onCoinsChanged;
}
const StoreSaveData& StoreController::SavedData() {
    return state->savedData;
}

// A SerializationError does not reach the caller: TryToBuyProduct still returns true, with the
// purchase held in memory.
void StoreController::Save() {
    try {
        Serializer::SerializeToPDP(state->savedData, SAVE_FILE_NAME, SerializeType::Binary, "");
    } catch (const SerializationError&) {
        // The data files have said so, keep the record and write it again until it works.
    }
}

void StoreController::LoadSave() {
    state->savedData =
        Serializer::DeserializeFromPDP<StoreSaveData>(SAVE_FILE_NAME, SerializeType::Binary, "", false);
    if (!state->savedData.unlockedProductsIds.empty()) {
        KeepSelectionOwned();
        return;
    }
    engine::GetLog().Info("[Store Module] Default skins initialization.");
    // Each unlock also selects, so the last default in catalogue order ends up selected: with
    // defaults 1 and 4, it is 4. The file is written once per default.
    for (std::int32_t id : storeDatabase->GetDefaultSkinsIDs()) UnlockProduct(id);
}

void StoreController::KeepSelectionOwned() {
    StoreSaveData& data = state->savedData;
    const std::int32_t selected = data.selectedEnvironmentSkinId;
    // Both tests are needed: an owned id may be missing from the catalogue, and a catalogue skin
    // may not be owned.
    if (SkinOf(*storeDatabase, selected) && IsProductUnlocked(selected)) return;
    const std::string problem = std::string("[Store Module] ") + SAVE_FILE_NAME +
                                ": selectedEnvironmentSkinId " + std::to_string(selected) +
                                " is no skin of the catalogue the player owns; ";
    // The replacement follows the order of the unlocked ids, not of the catalogue: with 100, 3 and
    // 5 unlocked and 100 a placeholder, skin 3 is taken. The field is written directly, so no
    // selection event is raised and the file changes only at the next save.
    if (const EnvironmentSkinProduct* owned = FirstOwnedSkin(*storeDatabase, data)) {
        engine::GetLog().Warning(problem + "skin " + std::to_string(owned->id) + " is selected instead");
        data.selectedEnvironmentSkinId = owned->id;
        return;
    }
    // Ids only, none the catalogue sells: the player gets the first launch's skins on top of them.
    engine::GetLog().Warning(problem + "the default skins are unlocked and selected");
    for (std::int32_t id : storeDatabase->GetDefaultSkinsIDs()) UnlockProduct(id);
}

// `instance` must be set before LoadSave, because unlocking the default skins goes through Live(),
// which throws without it. The catalogue is initialised before loading, so selection handlers
// called during the load receive products that have had their Init().
void StoreController::OnCreate() {
    state->instance = this;
    storeDatabase->Init();
    state->isInitialized = true;
    LoadSave();
}

void StoreController::OnFocusChanged(bool focused) {
    if (!focused) Save();
}

// The pointer is cleared only if it still names this object, so a controller destroyed after its
// successor was created does not unregister the successor.
void StoreController::OnDestroy() {
    Save();
    if (state->instance == this) state->instance = nullptr;
}

}  // namespace game
