/*
 * Passes requests on to the engine's vibrator. The forms that start a vibration do nothing while
 * the setting is off; the one without arguments gets that check from the one it calls.
 */
#include "game/core/audio/vibration.h"

#include <SDL.h>

#include <string_view>

#include "engine/audio/vibrator.h"
#include "game/core/audio/controller.h"

namespace game {

void Vibration::Vibrate() {
    Vibrate(DEFAULT_MILLISECONDS);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (AudioController::IsVibrationEnabled()) engine::GetVibrator().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (AudioController::IsVibrationEnabled()) engine::GetVibrator().Vibrate(pattern, repeat);
}

bool Vibration::HasVibrator() {
    return engine::GetVibrator().HasVibrator();
}

void Vibration::Cancel() {
    // Not tied to the setting, so Cancel still reaches the vibrator after vibration is switched
    // off.
    engine::GetVibrator().Cancel();
}

bool Vibration::IsOnMobile() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

}  // namespace game
