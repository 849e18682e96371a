/*
 * Scatters two drawers along their local z axis on each Init.
 */
#include "game/flow/bedside_drawer_behavior.h"

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace game {

void BedsideDrawerBehavior::Init() {
    for (const engine::Ref<engine::Object>& drawer : {upperShelf, lowerShelf}) {
        engine::Object* shelf = drawer.Get();
        if (!shelf) continue;
        engine::Vec3 position = shelf->GetTransform().LocalPosition();
        // Replaces z instead of adding to it, so repeated placements do not drift out of range.
        position.z = engine::Context::Current().random.Range(min, max);
        shelf->GetTransform().SetLocalPosition(position);
    }
}

}  // namespace game
