/*
 * Plays the shared button click through the audio controller.
 */
#include "game/ui/button_sound.h"

#include "game/core/audio/controller.h"

namespace game {

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f);
}

}  // namespace game
