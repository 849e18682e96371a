#pragma once
/// StoreItemUI: one product's tile on a store page: its picture, an outline that marks the selected
/// product (and the roulette's highlight), and a lock badge while the product is locked. Tapping a tile
/// the player owns selects that product; a locked tile shakes its lock and a floating message says what
/// unlocks it (the unlock-random button buys, never a tap).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/case.h"
#include "game/store/store_product.h"

namespace game {

class StoreItemUI : public engine::Behaviour {
public:
    /// The lock's shake: SHAKE_TURNS wiggles of up to SHAKE_DISTANCE canvas units, dying out in SHAKE_TIME.
    static constexpr float SHAKE_TIME = 0.4f;
    static constexpr float SHAKE_DISTANCE = 18.0f;
    static constexpr float SHAKE_TURNS = 3.0f;
    static constexpr const char* LOCKED_MESSAGE_START = "Locked: UNLOCK RANDOM wins a wall for ";

    engine::Color outlineColorNeutral = engine::Color::White();
    engine::Color outlineColorSelected = engine::Color::White();
    engine::Ref<engine::UIImage> productImage;
    engine::Ref<engine::UIImage> outlineImage;
    /// Shown (its object active) exactly while the product is locked.
    engine::Ref<engine::UIImage> lockedImage;
    /// The badge on the lock that shakes when a locked tile is tapped.
    engine::Ref<engine::RectTransform> lockBadge;

    StoreProduct* ProductRef() const { return product_; }

    void Init(StoreProduct& product, bool isSelected);
    /// Outline, picture and lock for the product's state now; a tile without a product logs
    /// "Store Items is not initialized." and keeps its look.
    void UpdateItem(bool isSelected);
    /// Selects the product when the player owns it; otherwise shakes the lock and says what unlocks it.
    void OnClick();
    /// Only the outline: selected colour when `active`.
    void SetHighlightState(bool active);

private:
    void ShakeLock();

    StoreProduct* product_ = nullptr;
    std::shared_ptr<TweenCase> shakeCase_;
};

}  // namespace game
