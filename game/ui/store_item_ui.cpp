/*
 * Keeps one store tile in step with its product: Init stores the product, and UpdateItem redraws
 * the outline, picture and lock from it. The tile holds a plain pointer, so the product must
 * outlive its use here. A tap only asks StoreController for the selection; the tile's look waits
 * for the next update.
 */
#include "game/ui/store_item_ui.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/store/store_controller.h"
#include "game/ui/store_icons.h"
#include "game/ui/ui_kit.h"

namespace game {

void StoreItemUI::Init(StoreProduct& product, bool isSelected) {
    product_ = &product;
    UpdateItem(isSelected);
}

void StoreItemUI::UpdateItem(bool isSelected) {
    if (!product_) {
        engine::GetLog().Error("Store Items is not initialized.");
        return;
    }
    SetHighlightState(isSelected);
    if (engine::UIImage* image = productImage.Get()) {
        image->sprite = store_icons::ProductSprite(*product_);
        // A product without a look of its own announces itself with the hourglass.
        image->SetIcon(image->sprite ? nullptr : &store_icons::ComingSoon);
        // Set in both cases because tiles are reused: one that last showed the hourglass must not
        // keep its ink colour.
        image->color = image->sprite ? engine::Color::White() : ui_kit::palette::INK_SOFT;
    }
    if (engine::UIImage* lock = lockedImage.Get()) lock->GetObject().SetActive(!product_->IsUnlocked());
}

void StoreItemUI::OnClick() {
    if (product_ && product_->IsUnlocked()) StoreController::TryToSelectProduct(product_->id);
}

void StoreItemUI::SetHighlightState(bool active) {
    if (engine::UIImage* outline = outlineImage.Get()) {
        outline->color = active ? outlineColorSelected : outlineColorNeutral;
    }
}

}  // namespace game
