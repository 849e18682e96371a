#pragma once
/// BedsideDrawerBehavior: each time a level places the drawer, its two drawers stand out by a new random
/// amount, so the same prop never looks quite the same twice.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/core/startup/init_module_content_asset.h"

namespace game {

class BedsideDrawerBehavior : public engine::Behaviour, public IInitialized {
public:
    BedsideDrawerBehavior() : engine::Behaviour(engine::TickNone) {}

    engine::Ref<engine::Object> upperShelf;
    engine::Ref<engine::Object> lowerShelf;
    /// Bounds of a drawer's local z (inclusive).
    float min = 0.7f;
    float max = 2.88f;

    /// The local z of upperShelf, then of lowerShelf, set to a new random number in [min, max], keeping x
    /// and y.
    void Init() override;
};

}  // namespace game
