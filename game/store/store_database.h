#pragma once
/// StoreDatabase: the store catalogue (content, read-only at run time): the products in authored order,
/// which is the order of default selection, of the random pick and of the tiles, and the prices.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/store/store_product.h"

namespace game {

class StoreDatabase {
public:
    StoreDatabase(std::vector<std::unique_ptr<StoreProduct>> products, std::int32_t environmentSkinPrice,
                  std::int32_t coinsForAdsAmount);

    /// Init() of every product in order, then "[Store Database]: Initialized!".
    void Init();

    const std::vector<std::unique_ptr<StoreProduct>>& Products() const { return products_; }
    /// The product of this id, or nullptr when the catalogue has none.
    StoreProduct* Find(std::int32_t id) const;
    /// The coin price of every environment skin.
    std::int32_t EnvironmentSkinPrice() const { return environmentSkinPrice_; }
    /// Coins granted by the store screen's rewarded-ad button.
    std::int32_t CoinsForAdsAmount() const { return coinsForAdsAmount_; }

    std::int32_t GetProductPrice(StoreProductType type) const;
    /// Ids of the default products in array order; logs an error and gives an empty list when there are none.
    std::vector<std::int32_t> GetDefaultSkinsIDs() const;
    std::vector<StoreProduct*> GetProductsByPage(StorePageName page, StoreProductType type) const;
    std::vector<StoreProduct*> GetAllProductsByPage(StorePageName page) const;
    /// Every page (in value order) to its products of this type; a page without any maps to an empty list.
    std::map<StorePageName, std::vector<StoreProduct*>> GetProductsByPageDictionary(
        StoreProductType type) const;
    /// Indexed by product type: the number of pages holding at least one product of that type.
    std::vector<int> GetPagesAmountPerProducts() const;
    /// A locked, buyable product drawn uniformly with the engine's generator, or nullptr when none is left.
    StoreProduct* GetRandomLockedProduct() const;

private:
    std::vector<std::unique_ptr<StoreProduct>> products_;
    std::int32_t environmentSkinPrice_;
    std::int32_t coinsForAdsAmount_;
};

}  // namespace game
