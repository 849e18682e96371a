#pragma once
/// StoreController: the scene behaviour that owns the player's store state (unlocked products, selected
/// skin), performs purchases and selection, and keeps the state in "StoreData.dat".
///
/// When created it becomes `instance`, initialises the catalogue, and loads the file; on the first launch
/// (no unlocked product) it unlocks and selects the default products. The state is written after every
/// purchase and unlock, when the window loses focus, and when the controller is destroyed. Selection alone
/// does not write. A write the disk refuses is logged as one error line; the state stays in memory and the
/// next save tries again.
///
/// Operations are static and work on `instance`: one StoreController must exist in the scene.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/store/store_database.h"
#include "game/store/store_save_data.h"

namespace game {

class StoreController : public engine::Behaviour {
public:
    static constexpr const char* SAVE_FILE_NAME = "StoreData.dat";
    using StoreCallBack = std::function<void(StoreProduct&)>;

    /// `database` is the catalogue assigned in the scene.
    explicit StoreController(std::shared_ptr<StoreDatabase> database) : storeDatabase(std::move(database)) {}

    std::shared_ptr<StoreDatabase> storeDatabase;

    /// The live controller, or nullptr.
    static StoreController* Instance();
    static bool IsInitialized();

    static StoreDatabase& Database();
    static std::int32_t SelectedEnvironmentSkinId();
    /// The selected id for EnvironmentSkin; -1 for any other type.
    static std::int32_t GetSelectedProductSkinID(StoreProductType type);
    /// Stores the id for EnvironmentSkin; other types are ignored.
    static void SetSelectedProductSkinID(StoreProductType type, std::int32_t id);
    /// The product with this id; an unknown id logs an error and gives the catalogue's first product.
    static StoreProduct* GetProduct(std::int32_t id);
    static StoreProduct* GetSelectedProduct(StoreProductType type);

    /// Pays for the product (when it can be paid for), raises OnCoinsChanged, unlocks and selects it,
    /// saves. True when bought.
    static bool TryToBuyProduct(StoreProduct& product);
    /// An id no product has is refused (logged, nothing paid), not taken for the catalogue's first product.
    static bool TryToBuyProduct(std::int32_t id);
    /// Unlocks without payment, selects, saves.
    static void UnlockProduct(StoreProduct& product);
    static void UnlockProduct(std::int32_t id);
    static bool IsProductUnlocked(std::int32_t id);
    static bool IsProductUnlocked(const StoreProduct& product);
    /// Selects an unlocked product and raises OnProductSelected; false when locked or already selected.
    static bool TryToSelectProduct(StoreProduct& product);
    static bool TryToSelectProduct(std::int32_t id);
    static StoreProduct* GetRandomLockedProduct();

    /// Raised with the newly selected product, inside TryToSelectProduct.
    static engine::Event<StoreProduct&>& OnProductSelected();
    /// Raised by a purchase once its price is off the coins, before the selection and the save, so every
    /// coin counter shows the new balance (the game controller passes it on as its own coins event).
    static engine::Event<>& OnCoinsChanged();
    static const StoreSaveData& SavedData();

    /// Writes the whole state to "StoreData.dat".
    void Save();
    /// Reads "StoreData.dat" (a missing or unreadable file gives a fresh state) and, when nothing is
    /// unlocked, unlocks the default products; a selected skin the player does not own is replaced.
    void LoadSave();

protected:
    void OnCreate() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroy() override;

private:
    /// The product with this id, or nullptr (logged).
    static StoreProduct* FindProduct(std::int32_t id);
    /// A stored selection must be a skin of the catalogue that the player owns; one warning otherwise.
    void KeepSelectionOwned();
};

}  // namespace game
