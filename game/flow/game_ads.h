#pragma once
/// GameAds: the advertising the game asks for, from the level flow and from the screens. This base is the
/// game without an ads layer: requests do nothing, interstitials are never shown and a rewarded video is
/// never earned. The ads layer derives from it and the scene assembly plugs it into the game controller
/// (GameController::Ads()); whether an advert is really shown is the ads layer's decision.

#include <functional>

#include "engine/core/event.h"

namespace game {

class GameAds {
public:
    /// Whether the player earned the reward.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;

    virtual ~GameAds() = default;

    virtual void ShowBanner() {}
    virtual void RequestInterstitial() {}
    /// Shows the interstitial requested, if the ads layer has one ready (no callback is wanted here).
    virtual void ShowInterstitial() {}

    virtual void RequestRewardBasedVideo() {}
    /// Shows a rewarded video. `callback` runs exactly once, on the main thread, on a later frame (never
    /// inside this call), unless a newer request replaces this one first. Here: false on the next frame.
    virtual void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage = true);

    /// Whether the player is asked for consent (the settings column then offers the consent panel).
    virtual bool IsConsentEnabled() const { return false; }
    virtual void OpenConsentPanel() {}

    /// Raised on the main thread whenever a rewarded video has loaded.
    engine::Event<> OnRewardedAdLoaded;
};

}  // namespace game
