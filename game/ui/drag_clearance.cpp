/*
 * Keeps one canvas group per registered button and moves all of them each frame towards a single
 * target alpha, chosen by whether a part is being held.
 */
#include "game/ui/drag_clearance.h"

#include "engine/core/context.h"
#include "game/ui/ui_kit.h"

namespace game {

void DragClearance::MakeWay(engine::Object& button) {
    auto* group = button.GetComponent<engine::CanvasGroup>();
    groups.emplace_back(group ? group : &button.AddComponent<engine::CanvasGroup>());
}

void DragClearance::OnUpdate() {
    const float target = touch && touch->IsHolding() ? FADED_ALPHA : 1.0f;
    // At 8 alpha per second, the 0.85 between full and faded takes about 0.11 s.
    const float step = FADE_SPEED * engine::Context::Current().time.UnscaledDeltaTime();
    for (const engine::Ref<engine::CanvasGroup>& ref : groups) {
        if (engine::CanvasGroup* group = ref.Get()) ui_kit::FadeToward(*group, target, step);
    }
}

}  // namespace game
