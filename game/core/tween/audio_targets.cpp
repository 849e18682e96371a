/*
 * Starts a volume change by making a case for the source and handing it to StartCase.
 */
#include "game/core/tween/audio_targets.h"

namespace game {

std::shared_ptr<TweenCaseVolume> DOVolume(engine::AudioSource& source, float resultValue, float time,
                                          bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseVolume>(source, resultValue), time, unscaledTime, tweenType);
}

}  // namespace game
