#pragma once
/// The click every button of the menu and the settings column makes: the sounds record's `buttonSound` at
/// full volume and pitch, under the player's volume setting.

namespace game {

void PlayButtonSound();

}  // namespace game
