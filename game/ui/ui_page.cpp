/*
 * Keeps the displayed flag, the canvas and the timed close in step for pages built on UIPage; Init
 * has to come first, since without a canvas the switches do nothing.
 */
#include "game/ui/ui_page.h"

#include "game/core/tween/tween.h"

namespace game {

void UIPage::Init() {
    canvas = GetComponent<engine::Canvas>();
}

bool UIPage::OpenPage() {
    if (isPageDisplayed) return false;
    isPageDisplayed = true;
    SetCanvasEnabled(true);
    return true;
}

bool UIPage::ClosePageAfter(float hideTime) {
    if (!isPageDisplayed) return false;
    // The callback may outlive the page, so it holds a Ref and gives up when the object is gone.
    const engine::Ref<UIPage> page(this);
    pendingClose_ = Tween::DelayedCall(hideTime, [page] {
        UIPage* closing = page.Get();
        if (!closing) return;
        closing->SetCanvasEnabled(false);
        closing->isPageDisplayed = false;
        closing->pendingClose_.reset();
    });
    return true;
}

bool UIPage::ClosePage() {
    if (!isPageDisplayed) return false;
    if (pendingClose_) {
        pendingClose_->Kill();
        pendingClose_.reset();
    }
    SetCanvasEnabled(false);
    isPageDisplayed = false;
    return true;
}

void UIPage::SetCanvasEnabled(bool enabled) {
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(enabled);
}

}  // namespace game
