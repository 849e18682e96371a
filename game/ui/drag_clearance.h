#pragma once
/// DragClearance: while a part is in hand in the build phase, the buttons that stand over the level (the
/// menu's play and store buttons, the in-game launch button) fade back, so the part in hand shows over them
/// instead of slipping behind; they come back once it is let go. The 3D part is drawn with the level, under
/// every canvas, so making way is how it gets on top. Every frame, in real time; allocates nothing.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "game/rover/ui_touch_handler.h"

namespace game {

class DragClearance : public engine::Behaviour {
public:
    /// How far the buttons fade, and how quickly (alpha per second).
    static constexpr float FADED_ALPHA = 0.15f;
    static constexpr float FADE_SPEED = 8.0f;

    DragClearance() : engine::Behaviour(engine::TickUpdate) {}

    engine::Ref<UITouchHandler> touch;
    std::vector<engine::Ref<engine::CanvasGroup>> groups;

    /// `button` makes way while a part is in hand (through a group on it, added when it has none).
    void MakeWay(engine::Object& button);

protected:
    void OnUpdate() override;
};

}  // namespace game
