#pragma once
/// UIKeyboardShortcuts: a desktop player's keys for the on-screen buttons, on the main UI object beside the
/// page controller. Space and Enter press the `mainButton` of the topmost displayed page (play, launch,
/// continue), Escape its `backButton`, F its `storeButton`; 1 to 4 press the in-game page's part buttons,
/// in panel order. While a pop-up covers the pages (the ad network's own page, or a KeyboardCover shown: a
/// placeholder advert, the consent panel, the floating message) the keys go to the topmost pop-up alone:
/// Escape presses its close button, and no key reaches a page the player cannot see.
///
/// A key does to its button what a finger does: the button's press on key down, its release on key up,
/// and its click as well when the key still stands for that button and the button still counts (not after
/// a focus loss, which releases the keys unseen). A button counts while it is active and enabled,
/// interactable (every canvas group above it too) and on a displayed page; a key whose button does not
/// count does nothing, and so do auto-repeats. Keys are heard as the input takes them in, before the
/// frame's call-ins: the moment the pointer dispatcher hears the pointer.
///
/// The topmost page is the displayed one drawn last: pages are children of the main canvas, and later
/// children draw on top.

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/input_event.h"
#include "engine/ui/button.h"

namespace game {

class UIPage;

class UIKeyboardShortcuts : public engine::Behaviour {
public:
    /// Part buttons within reach of the digit keys 1, 2, ...
    static constexpr int PART_BUTTON_KEYS = 4;

    UIKeyboardShortcuts() : engine::Behaviour(engine::TickNone) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(const engine::KeyEvent& event);
    /// The button `key` stands for now, when it counts; nullptr otherwise.
    engine::Button* Target(engine::Key key) const;
    UIPage* TopmostPage() const;

    engine::Event<const engine::KeyEvent&>::Token keyToken_ = 0;
    /// The button each key holds down.
    std::array<engine::Ref<engine::Button>, engine::KEY_COUNT> held_{};
};

}  // namespace game
