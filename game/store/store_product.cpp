/*
 * Handles a product's named extra values and the buying of environment skins with the coins in
 * PrefsSettings. Whether a skin is owned is read from StoreController, which records it once
 * Unlock() has taken the price.
 */
#include "game/store/store_product.h"

#include "game/core/prefs/settings.h"
#include "game/store/store_controller.h"

namespace game {

void StoreProduct::SetSpecialFieldValue(std::string_view name, std::string_view value) {
    for (SpecialField& field : specialFields) {
        if (field.name == name) {
            field.value = value;
            return;
        }
    }
    specialFields.push_back({std::string(name), std::string(value)});
}

std::string StoreProduct::GetSpecialFieldValue(std::string_view name, std::string_view defaultValue) const {
    for (const SpecialField& field : specialFields) {
        // A field stored with an empty value reads the same as a missing one: both give the
        // default.
        if (field.name == name) return field.value.empty() ? std::string(defaultValue) : field.value;
    }
    return std::string(defaultValue);
}

bool EnvironmentSkinProduct::IsUnlocked() const {
    return StoreController::IsProductUnlocked(id);
}

bool EnvironmentSkinProduct::CanBeUnlocked() const {
    return PrefsSettings::GetInt(PrefsSettings::Key::Coins) >=
           StoreController::Database().EnvironmentSkinPrice();
}

// Takes the price without looking at the balance, so CanBeUnlocked() has to come first, as in
// TryToBuyProduct. With 450 coins and a price of 300, 150 remain.
void EnvironmentSkinProduct::Unlock() {
    const std::int32_t price = StoreController::Database().GetProductPrice(StoreProductType::EnvironmentSkin);
    PrefsSettings::SetInt(PrefsSettings::Key::Coins,
                          PrefsSettings::GetInt(PrefsSettings::Key::Coins) - price);
}

}  // namespace game
