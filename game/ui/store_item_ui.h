#pragma once
/// StoreItemUI: one product's tile on a store page: its picture, an outline that marks the selected
/// product (and the roulette's highlight), and a lock badge while the product is locked. Tapping a tile
/// the player owns selects that product; a locked tile does nothing when tapped (the unlock-random button
/// buys, never a tap).

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/store/store_product.h"

namespace game {

class StoreItemUI : public engine::Behaviour {
public:
    engine::Color outlineColorNeutral = engine::Color::White();
    engine::Color outlineColorSelected = engine::Color::White();
    engine::Ref<engine::UIImage> productImage;
    engine::Ref<engine::UIImage> outlineImage;
    /// Shown (its object active) exactly while the product is locked.
    engine::Ref<engine::UIImage> lockedImage;

    StoreProduct* ProductRef() const { return product_; }

    void Init(StoreProduct& product, bool isSelected);
    /// Outline, picture and lock for the product's state now; a tile without a product logs
    /// "Store Items is not initialized." and keeps its look.
    void UpdateItem(bool isSelected);
    /// Selects the product when the player owns it.
    void OnClick();
    /// Only the outline: selected colour when `active`.
    void SetHighlightState(bool active);

private:
    StoreProduct* product_ = nullptr;
};

}  // namespace game
