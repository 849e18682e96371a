/*
 * Runs the one shared level label through static state. OnCreate() registers the label and its
 * text, and Show() and Hide() work on those, so the label has to be created before either is
 * called.
 */
#include "game/ui/ui_level_number_text.h"

namespace game {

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
    if (IsDisplayed) return;
    IsDisplayed = true;
    levelNumberText->Get()->SetEnabled(true);
    UIScalableObject().Show(immediately, POP_SCALE);
}

void UILevelNumberText::Hide(bool immediately) {
    if (!IsDisplayed) return;
    if (immediately) IsDisplayed = false;
    UIScalableObject().Hide(immediately, POP_SCALE, [] {
        IsDisplayed = false;
        // Looked up again when the pop-out ends, since the text may have gone with its scene by
        // then.
        if (engine::Text* text = levelNumberText->Get()) text->SetEnabled(false);
    });
}

}  // namespace game
