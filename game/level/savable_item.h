#pragma once
/// Marks which prop kind a placed object is, for the level-editing tools; nothing at run time reads it.

#include "engine/core/behaviour.h"
#include "game/level/level_enums.h"

namespace game {

class SavableItem : public engine::Behaviour {
public:
    explicit SavableItem(game::Item kind = game::Item::Shelf) : item(kind) {}

    game::Item Item() const { return item; }

    game::Item item;
};

}  // namespace game
