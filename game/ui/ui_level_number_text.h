#pragma once
/// UILevelNumberText: the level-number label the main menu and the in-game screen share (one per scene).
/// It pops in and out with its `uIScalableObject`; the pages write the number into it themselves.
///
/// `IsDisplayed` is shared by the pages that show the label. An animated hide leaves it set until the
/// label has popped out; a Show() during the pop-out stops it and pops the label in again.

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/ui/page_widgets.h"

namespace game {

class UILevelNumberText : public engine::Behaviour {
public:
    /// The label's pop in and out (wired in the scene).
    static game::UIScalableObject& UIScalableObject();

    static constexpr float POP_SCALE = 1.05f;

    game::UIScalableObject uIScalableObject;

    static engine::ContextStatic<engine::Ref<UILevelNumberText>> instance;
    /// The text on the label's own object.
    static engine::ContextStatic<engine::Ref<engine::Text>> levelNumberText;
    static engine::ContextStatic<bool> IsDisplayed;

    /// Nothing while displayed (and not popping out); otherwise enables the text and pops it in.
    static void Show(bool immediately);
    /// Nothing unless displayed; otherwise pops the text out and then disables it.
    static void Hide(bool immediately);

protected:
    void OnCreate() override;
};

}  // namespace game
