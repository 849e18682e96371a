/*
 * Owns the store's products and answers questions about them by walking the list in its given
 * order, which the returned lists keep. Lookups hand out raw pointers that stay owned by the
 * catalogue, so they are valid only while it lives. What the player owns is not stored here: the
 * random pick asks the products themselves.
 */
#include "game/store/store_database.h"

#include "engine/core/context.h"

namespace game {

StoreDatabase::StoreDatabase(std::vector<std::unique_ptr<StoreProduct>> products,
                             std::int32_t environmentSkinPrice, std::int32_t coinsForAdsAmount)
    : products_(std::move(products)),
      environmentSkinPrice_(environmentSkinPrice),
      coinsForAdsAmount_(coinsForAdsAmount) {}

void StoreDatabase::Init() {
    for (const auto& product : products_) product->Init();
    engine::GetLog().Info("[Store Database]: Initialized!");
}

StoreProduct* StoreDatabase::Find(std::int32_t id) const {
    for (const std::unique_ptr<StoreProduct>& product : products_) {
        if (product->id == id) return product.get();
    }
    return nullptr;
}

// Only environment skins carry a price; any other type costs 0.
std::int32_t StoreDatabase::GetProductPrice(StoreProductType type) const {
    return type == StoreProductType::EnvironmentSkin ? environmentSkinPrice_ : 0;
}

std::vector<std::int32_t> StoreDatabase::GetDefaultSkinsIDs() const {
    std::vector<std::int32_t> ids;
    for (const auto& product : products_) {
        if (product->isDefault) ids.push_back(product->id);
    }
    if (ids.empty()) {
        engine::GetLog().Error(
            "[Store Module]: No default skins was found. You probably need to add at least one. Default "
            "skins will "
            "be unlocked and selected on the first launch.");
    }
    return ids;
}

std::vector<StoreProduct*> StoreDatabase::GetProductsByPage(StorePageName page, StoreProductType type) const {
    std::vector<StoreProduct*> found;
    for (const auto& product : products_) {
        if (product->page == page && product->type == type) found.push_back(product.get());
    }
    return found;
}

std::vector<StoreProduct*> StoreDatabase::GetAllProductsByPage(StorePageName page) const {
    std::vector<StoreProduct*> found;
    for (const auto& product : products_) {
        if (product->page == page) found.push_back(product.get());
    }
    return found;
}

std::map<StorePageName, std::vector<StoreProduct*>> StoreDatabase::GetProductsByPageDictionary(
    StoreProductType type) const {
    std::map<StorePageName, std::vector<StoreProduct*>> pages;
    // Relies on page values running from 0 to STORE_PAGE_COUNT - 1. The assignment creates a key
    // even for a page without products, so a caller can look up any page.
    for (int page = 0; page < STORE_PAGE_COUNT; ++page) {
        pages[static_cast<StorePageName>(page)] = GetProductsByPage(static_cast<StorePageName>(page), type);
    }
    return pages;
}

std::vector<int> StoreDatabase::GetPagesAmountPerProducts() const {
    std::vector<int> amounts(STORE_PRODUCT_TYPE_COUNT, 0);
    for (int type = 0; type < STORE_PRODUCT_TYPE_COUNT; ++type) {
        for (int page = 0; page < STORE_PAGE_COUNT; ++page) {
            // Counts pages, not products: three skins on one page and one on another give 2 for
            // that type.
            if (!GetProductsByPage(static_cast<StorePageName>(page), static_cast<StoreProductType>(type))
                     .empty()) {
                ++amounts[type];
            }
        }
    }
    return amounts;
}

StoreProduct* StoreDatabase::GetRandomLockedProduct() const {
    std::vector<StoreProduct*> locked;
    for (const auto& product : products_) {
        // Dummy products are ruled out first, so they never enter the draw and are not asked
        // whether they are unlocked.
        if (product->behaviourType != BehaviourType::Dummy && !product->IsUnlocked())
            locked.push_back(product.get());
    }
    // This must come before the draw, since an empty list has no valid index. With three locked
    // products the index has to be 0, 1 or 2.
    if (locked.empty()) return nullptr;
    return locked[engine::Context::Current().random.Range(0, static_cast<int>(locked.size()))];
}

}  // namespace game
