#pragma once
/// AdsGameAds: the game controller's ads port (game/flow/game_ads.h) served by the ads manager. The scene
/// assembly makes one and hands it to the game controller.

#include "engine/core/event.h"
#include "game/flow/game_ads.h"

namespace game {

class AdsGameAds : public GameAds {
public:
    /// Raises OnRewardedAdLoaded whenever the ads manager reports a loaded rewarded video.
    AdsGameAds();
    ~AdsGameAds() override;
    AdsGameAds(const AdsGameAds&) = delete;
    AdsGameAds& operator=(const AdsGameAds&) = delete;

    void ShowBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestRewardBasedVideo() override;
    void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage = true) override;
    /// The settings' isGDPREnabled.
    bool IsConsentEnabled() const override;
    void OpenConsentPanel() override;

private:
    engine::Event<>::Token rewardedLoadedToken_ = 0;
};

}  // namespace game
