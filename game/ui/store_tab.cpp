/*
 * Passes a press to the store page as a product type; the press itself recolours nothing, since
 * the tab's front and shadow change only when SetActiveState is called.
 */
#include "game/ui/store_tab.h"

#include "game/ui/ui_controller.h"
#include "game/ui/ui_store.h"

namespace game {

void StoreTab::OnStart() {
    if (engine::Text* text = tabText.Get()) text->SetText(tabName);
}

void StoreTab::SetActiveState(bool active) {
    if (engine::UIImage* front = frontPanelImage.Get())
        front->color = active ? frontSelectedColor : frontNeutralColor;
    if (engine::Shadow* back = shadow.Get())
        back->effectColor = active ? backSelectedColor : backNeutralColor;
}

void StoreTab::OnClick() {
    if (UIStore* store = UIController::GetPage<UIStore>()) store->OnTabPressed(type);
}

}  // namespace game
