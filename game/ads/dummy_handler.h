#pragma once
/// DummyHandler: the placeholder network. It "loads" at once and shows the game's own placeholder pages
/// (AdsDummyController); the pages' buttons report the results.

#include "engine/core/ref.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/advertising_handler.h"

namespace game {

class DummyHandler : public AdvertisingHandler {
public:
    DummyHandler() : AdvertisingHandler(AdvertisingModules::Dummy) {}

    /// The placeholder canvas the ads manager made; without one every show reports false.
    void SetDummyController(AdsDummyController* controller) { dummyController = controller; }

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() override { return false; }
    void SetGDPR(bool /*state*/) override {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }

    /// Loaded at once, for good.
    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return interstitialLoaded; }

    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override { return rewardedVideoLoaded; }

    std::string GetBannerID() override { return "dummyBanner"; }
    std::string GetInterstitialID() override { return "dummyInterstitial"; }
    std::string GetRewardedVideoID() override { return "dummyRewardedVideo"; }

private:
    engine::Ref<AdsDummyController> dummyController;
    bool interstitialLoaded = false;
    bool rewardedVideoLoaded = false;
};

}  // namespace game
