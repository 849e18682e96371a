/*
 * Defers the refusal through the tween list, so a caller's own code finishes first.
 */
#include "game/flow/game_ads.h"

#include "game/core/tween/tween.h"

namespace game {

void GameAds::ShowRewardBasedVideo(RewardedVideoCallback callback, bool /*showErrorMessage*/) {
    if (!callback) return;
    Tween::NextFrame([callback = std::move(callback)] { callback(false); });
}

}  // namespace game
