#include "game/ui/drag_clearance.h"

#include <algorithm>

#include "engine/core/context.h"

namespace game {

void DragClearance::MakeWay(engine::Object& button) {
    auto* group = button.GetComponent<engine::CanvasGroup>();
    groups.emplace_back(group ? group : &button.AddComponent<engine::CanvasGroup>());
}

void DragClearance::OnUpdate() {
    const float target = touch && touch->IsHolding() ? FADED_ALPHA : 1.0f;
    const float step = FADE_SPEED * engine::Context::Current().time.UnscaledDeltaTime();
    for (const engine::Ref<engine::CanvasGroup>& ref : groups) {
        engine::CanvasGroup* group = ref.Get();
        if (!group || group->alpha == target) continue;
        group->SetAlpha(group->alpha < target ? std::min(target, group->alpha + step)
                                              : std::max(target, group->alpha - step));
    }
}

}  // namespace game
