#pragma once
/// Which objects the game scene holds and how they are tied together: the builder the "Game" scene is
/// registered with. Reads CurrentGameContent().

namespace game {

void BuildGameScene();

}  // namespace game
