#include "game/ui/ui_level_number_text.h"

#include "game/core/tween/tween.h"

namespace game {

namespace {

// The label is popping out: it still counts as displayed, but a Show brings it back.
engine::ContextStatic<bool> poppingOut;

// Ends the label's running pop, in or out (with the switch-off that ends a pop-out).
void StopPop() {
    if (engine::RectTransform* rect = UILevelNumberText::UIScalableObject().Rect()) {
        Tween::KillTweensOf(rect->GetObject());
    }
    poppingOut = false;
}

}  // namespace

engine::ContextStatic<engine::Ref<UILevelNumberText>> UILevelNumberText::instance;
engine::ContextStatic<engine::Ref<engine::Text>> UILevelNumberText::levelNumberText;
engine::ContextStatic<bool> UILevelNumberText::IsDisplayed;

game::UIScalableObject& UILevelNumberText::UIScalableObject() {
    return instance->Get()->uIScalableObject;
}

void UILevelNumberText::OnCreate() {
    instance = this;
    levelNumberText = GetComponent<engine::Text>();
}

void UILevelNumberText::Show(bool immediately) {
    // Shown again while it pops out (the menu coming back over a run left by home or restart): the
    // pop-out's end would switch it off under the menu.
    if (IsDisplayed && !poppingOut) return;
    StopPop();
    IsDisplayed = true;
    levelNumberText->Get()->SetEnabled(true);
    UIScalableObject().Show(immediately, POP_SCALE);
}

void UILevelNumberText::Hide(bool immediately) {
    if (!IsDisplayed || (poppingOut && !immediately)) return;
    StopPop();
    if (immediately) IsDisplayed = false;
    poppingOut = !immediately;
    UIScalableObject().Hide(immediately, POP_SCALE, [] {
        poppingOut = false;
        IsDisplayed = false;
        if (engine::Text* text = levelNumberText->Get()) text->SetEnabled(false);
    });
}

}  // namespace game
