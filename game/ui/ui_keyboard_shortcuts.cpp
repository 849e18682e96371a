/*
 * Turns key events into pointer calls on the on-screen buttons. On key down, OnKey asks Target for
 * the button and keeps it in held_; on key up, the release goes to that same button, even if the
 * key means another one by then. Target looks at an advert page first, then a keyboard cover, then
 * the topmost page, and each route passes through IfCounts, so a button that cannot be used comes
 * back as nullptr. Events arrive only between OnEnable and OnDisable.
 */
#include "game/ui/ui_keyboard_shortcuts.h"

#include "engine/input/input.h"
#include "engine/platform/ad_page.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/keyboard_cover.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"

namespace game {

namespace {

using engine::Key;

bool GroupsAllow(const engine::Button& button) {
    // Starts at the button's own object and climbs to the root; one non-interactable group on the
    // way is enough to block it.
    for (const engine::Transform* at = &button.GetTransform(); at; at = at->Parent()) {
        const auto* group = at->GetObject().GetComponent<engine::CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return true;
}

engine::Button* IfCounts(engine::Button* button) {
    const bool counts = button && button->IsActiveAndEnabled() && button->Interactable() && GroupsAllow(*button);
    return counts ? button : nullptr;
}

engine::Button* IfCounts(engine::Button* button, const UIPage* page) {
    return page && page->IsPageDisplayed() ? IfCounts(button) : nullptr;
}

/// What a finger on the button's centre would send (by the mouse's id: the keyboard stands in for it).
engine::UiPointerEvent Touch(const engine::Button& button) {
    engine::UiPointerEvent event;
    if (const auto* rect = button.GetComponent<engine::RectTransform>()) {
        event.position = rect->ScreenRect().Center();
        event.pressPosition = event.position;
    }
    return event;
}

engine::Button* PartButton(int index) {
    UIGame* page = UIGame::instance.Get().Get();
    // Only the upper bound is checked here; Target has already turned negative indices away.
    if (!page || index >= static_cast<int>(page->partButtons.size())) return nullptr;
    const RoverPartButton* part = page->partButtons[static_cast<std::size_t>(index)].Get();
    return IfCounts(part ? part->button.Get() : nullptr, page);
}

}  // namespace

void UIKeyboardShortcuts::OnEnable() {
    keyToken_ = engine::GetInput().onKey.Subscribe([this](const engine::KeyEvent& event) { OnKey(event); });
}

void UIKeyboardShortcuts::OnDisable() {
    engine::GetInput().onKey.Unsubscribe(keyToken_);
    held_.fill(nullptr);
}

void UIKeyboardShortcuts::OnKey(const engine::KeyEvent& event) {
    // Auto-repeats of a held key would otherwise press the button again and again.
    if (event.repeat) return;
    engine::Ref<engine::Button>& held = held_[static_cast<std::size_t>(event.key)];
    if (event.down) {
        engine::Button* button = Target(event.key);
        if (!button) return;
        held = button;
        button->OnPointerDown(Touch(*button));
        return;
    }
    engine::Button* button = held.Get();
    held = nullptr;
    // The key went down without finding a button, so there is no press to end.
    if (!button) return;
    const engine::UiPointerEvent touch = Touch(*button);
    button->OnPointerUp(touch);
    // Target is asked again after the release: if Space went down on one page and another page is
    // on top by now, the first button gets its release but no click.
    if (!event.cancelled && Target(event.key) == button) button->OnPointerClick(touch);
}

engine::Button* UIKeyboardShortcuts::Target(Key key) const {
    // The ad network's own page lies over everything the game draws.
    if (const engine::AdPage* ad = engine::AdPage::Shown()) {
        return key == Key::Escape ? IfCounts(ad->CloseButton()) : nullptr;
    }
    if (const KeyboardCover* cover = KeyboardCover::Topmost()) {
        return key == Key::Escape ? IfCounts(cover->backButton.Get()) : nullptr;
    }
    switch (key) {
        case Key::Space:
        case Key::Enter: {
            UIPage* page = TopmostPage();
            return IfCounts(page ? page->mainButton.Get() : nullptr, page);
        }
        case Key::Escape: {
            UIPage* page = TopmostPage();
            return IfCounts(page ? page->backButton.Get() : nullptr, page);
        }
        case Key::F: {
            UIPage* page = TopmostPage();
            return IfCounts(page ? page->storeButton.Get() : nullptr, page);
        }
        default: {
            // Counts on the digit keys being consecutive in the enum: Digit1 gives 0 and Digit4
            // gives 3, while keys before Digit1 turn negative and later ones reach 4 or more, and
            // both yield nullptr.
            const int index = static_cast<int>(key) - static_cast<int>(Key::Digit1);
            return index >= 0 && index < PART_BUTTON_KEYS ? PartButton(index) : nullptr;
        }
    }
}

UIPage* UIKeyboardShortcuts::TopmostPage() const {
    const UIController* controller = GetComponent<UIController>();
    if (!controller) return nullptr;
    UIPage* topmost = nullptr;
    for (const engine::Ref<UIPage>& listed : controller->pages) {
        UIPage* page = listed.Get();
        if (!page || !page->IsPageDisplayed()) continue;
        // Sibling indices can be compared only because the pages share one parent; of pages at 2
        // and 5, the one at 5 wins.
        if (!topmost || page->GetTransform().SiblingIndex() > topmost->GetTransform().SiblingIndex())
            topmost = page;
    }
    return topmost;
}

}  // namespace game
