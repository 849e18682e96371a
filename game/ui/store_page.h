#pragma once
/// StorePage: one page of the store's tiles, laid out by the grid layout on its object. Its tiles come
/// from the "StoreItem" pool each time the store builds its pages, and go back there when it builds them
/// again.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/store_item_ui.h"

namespace game {

class Pool;

class StorePage : public engine::Behaviour {
public:
    const std::vector<engine::Ref<StoreItemUI>>& StoreItemsList() const { return storeItemsList; }

    /// One tile per product, in order, under this page; the product selected for the store's current type
    /// is outlined.
    void Init(const std::vector<StoreProduct*>& products);
    /// Every tile redrawn for the selection and ownership of now.
    void UpdatePage();

private:
    std::vector<engine::Ref<StoreItemUI>> storeItemsList;
    Pool* storeItemPool = nullptr;
};

}  // namespace game
