#pragma once
/// KeyboardCover: marks a pop-up that lies over the pages (an advert, the consent panel, the floating
/// message). Put it on the object that is switched on while the pop-up shows; while it is enabled the
/// keyboard belongs to the pop-up (UIKeyboardShortcuts): Escape presses its `backButton` (close, refuse,
/// dismiss) when it has one, and no key reaches the pages beneath, which the player cannot see.
///
/// The cover enabled last counts as the topmost one.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class KeyboardCover : public engine::Behaviour {
public:
    KeyboardCover() : engine::Behaviour(engine::TickNone) {}

    /// What Escape presses; none: Escape does nothing while the cover is shown.
    engine::Ref<engine::Button> backButton;

    /// The cover shown last, or nullptr when none is shown.
    static KeyboardCover* Topmost();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::ContextStatic<std::vector<engine::Ref<KeyboardCover>>> shown;
};

}  // namespace game
