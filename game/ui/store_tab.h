#pragma once
/// StoreTab: the tab of one product type at the top of the store's panel. The current type's tab wears
/// its selected colours; pressing another tab shows that type's products.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/store/store_product.h"

namespace game {

class StoreTab : public engine::Behaviour {
public:
    StoreProductType type = StoreProductType::EnvironmentSkin;
    std::string tabName;
    engine::Color frontSelectedColor = engine::Color::White();
    engine::Color frontNeutralColor = engine::Color::White();
    engine::Color backSelectedColor = engine::Color::White();
    engine::Color backNeutralColor = engine::Color::White();
    engine::Ref<engine::UIImage> frontPanelImage;
    /// Its colour is the tab's "back" colour.
    engine::Ref<engine::Shadow> shadow;
    engine::Ref<engine::Text> tabText;

    StoreProductType Type() const { return type; }

    void SetActiveState(bool active);
    /// Asks the store page to show this tab's type.
    void OnClick();

protected:
    /// Writes `tabName` into the tab's text.
    void OnStart() override;
};

}  // namespace game
