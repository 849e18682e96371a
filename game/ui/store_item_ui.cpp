/*
 * Draws one store tile from its product and answers taps on it. Init stores a plain pointer to the
 * product, which must therefore outlive its use by the tile, and UpdateItem redraws from it. A tap
 * either passes the product's id to StoreController or shakes the lock and shows the price for the
 * product's type.
 */
#include "game/ui/store_item_ui.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/tween/case_kinds.h"
#include "game/store/store_controller.h"
#include "game/ui/floating_message.h"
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
        image->color = image->sprite ? engine::Color::White() : ui_kit::palette::INK_SOFT;
    }
    if (engine::UIImage* lock = lockedImage.Get()) lock->GetObject().SetActive(!product_->IsUnlocked());
}

void StoreItemUI::OnClick() {
    if (!product_) return;
    if (product_->IsUnlocked()) {
        StoreController::TryToSelectProduct(product_->id);
        return;
    }
    ShakeLock();
    const int price = StoreController::Database().GetProductPrice(product_->type);
    FloatingMessage::ShowMessage(LOCKED_MESSAGE_START + std::to_string(price) + " coins", 1.0f);
}

void StoreItemUI::ShakeLock() {
    engine::RectTransform* badge = lockBadge.Get();
    if (!badge) return;
    // Two shakes at once would both write the badge's x.
    KillIfActive(shakeCase_);
    shakeCase_ = DOAction<float>(
        [badgeRef = engine::Ref<engine::RectTransform>(badge)](const float&, const float&, float t) {
            if (engine::RectTransform* shaken = badgeRef.Get()) {
                // A sine whose swing shrinks to nothing: at t = 1/12 the sine peaks at 1 and x is
                // 18 * 11/12 = 16.5, and at t = 1 it is 0. The badge therefore has to rest at x =
                // 0; its y is kept.
                const float wiggle = std::sin(t * SHAKE_TURNS * 2.0f * 3.14159265f) * (1.0f - t);
                shaken->anchoredPosition = {SHAKE_DISTANCE * wiggle, shaken->anchoredPosition.y};
            }
        },
        0.0f, 1.0f, SHAKE_TIME);
}

void StoreItemUI::SetHighlightState(bool active) {
    if (engine::UIImage* outline = outlineImage.Get()) {
        outline->color = active ? outlineColorSelected : outlineColorNeutral;
    }
}

}  // namespace game
