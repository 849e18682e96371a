#pragma once
/// The props that react to the rover, as templates: the look's models of the cup pyramid, the road block
/// and the bedside drawer with their behaviours, rigid bodies and triggers. Registered under the template
/// names their prop files give, over the look's plain models; call after game::look::RegisterLookTemplates.
///
/// Every cup and every road-block piece gets a 3D box collider fitted to its model and a rigid body of the
/// tuned mass; the cup pyramid's and the road block's triggers stand on the prop's origin.

#include "engine/core/math.h"
#include "engine/core/templates.h"
#include "game/level/level_database.h"

namespace game {

struct PropTuning {
    float cupMass = 0.05f;
    /// Width and height of the cup pyramid's trigger.
    engine::Vec2 cupPyramidTrigger{1.8f, 1.7f};
    float roadBlockPieceMass = 0.4f;
    engine::Vec2 roadBlockTrigger{1.8f, 1.5f};
    /// Bounds of each drawer's local z.
    float drawerMin = 0.7f;
    float drawerMax = 2.88f;
};

void RegisterPropTemplates(engine::Templates& templates, const LevelDatabase& levels, const PropTuning& tuning);

}  // namespace game
