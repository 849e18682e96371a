/*
 * Fills a store page with pooled tiles and refreshes them in place. Init and UpdatePage both
 * compare product ids with the selection for the store's current product type, so that type must
 * be set before either runs.
 */
#include "game/ui/store_page.h"

#include "engine/core/object.h"
#include "game/core/pool/manager.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_store.h"

namespace game {

namespace {

std::int32_t SelectedId() {
    return StoreController::GetSelectedProductSkinID(UIStore::CurrentProductType());
}

}  // namespace

void StorePage::Init(const std::vector<StoreProduct*>& products) {
    storeItemPool = PoolManager::GetPoolByName(UIStore::STORE_ITEM_POOL_NAME);
    // Drops the references alone; the tiles are not handed back to the pool here. Without a pool
    // the page stays empty.
    storeItemsList.clear();
    if (!storeItemPool) return;
    const std::int32_t selected = SelectedId();
    for (StoreProduct* product : products) {
        engine::Object* tile = storeItemPool->GetPooledObject();
        if (!tile) continue;
        tile->GetTransform().SetParent(&GetTransform(), false);
        // A reused tile may still carry the scale of its last use.
        tile->GetTransform().SetLocalScale(engine::Vec3(1.0f));
        StoreItemUI* item = tile->GetComponent<StoreItemUI>();
        if (!item) continue;
        storeItemsList.emplace_back(item);
        item->Init(*product, product->id == selected);
    }
}

void StorePage::UpdatePage() {
    const std::int32_t selected = SelectedId();
    for (const engine::Ref<StoreItemUI>& tile : storeItemsList) {
        if (StoreItemUI* item = tile.Get()) {
            item->UpdateItem(item->ProductRef() && item->ProductRef()->id == selected);
        }
    }
}

}  // namespace game
