#pragma once
/// AdvertisingHandler: the base of one ad network's handler. The ads manager owns one handler per network
/// it knows and forwards each ad kind to the handler of the network the settings chose for it.
///
/// Handlers run on the main thread. What a network reports from threads of its own is posted to the ads
/// manager's main-thread queue (AdsManager::MainThreadEvents) and handled there on a later frame. Results
/// for the caller go through AdsManager::ExecuteInterstitialCallback / ExecuteRewardVideoCallback, which
/// deliver them on a later frame too.

#include <functional>
#include <memory>
#include <string>

#include "game/ads/ads_data.h"

namespace game {

class AdvertisingHandler {
public:
    /// Whether the player earned the reward.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;
    /// Whether the interstitial was shown (and has closed).
    using InterstitialCallback = std::function<void(bool isDisplayed)>;

    explicit AdvertisingHandler(AdvertisingModules type) : moduleType(type) {}
    virtual ~AdvertisingHandler() = default;
    AdvertisingHandler(const AdvertisingHandler&) = delete;
    AdvertisingHandler& operator=(const AdvertisingHandler&) = delete;

    AdvertisingModules ModuleType() const { return moduleType; }
    bool IsInitialized() const { return isInitialized; }

    /// Starts the network with the settings; marks the handler initialised once it is up.
    virtual void Init(std::shared_ptr<const AdsData> settings) = 0;
    virtual bool IsGDPRRequired() = 0;
    /// Hands the player's consent answer to a started network.
    virtual void SetGDPR(bool state) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void RequestInterstitial() = 0;
    /// Shows the loaded interstitial; the result reaches the caller through the manager.
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;

    virtual void RequestRewardedVideo() = 0;
    /// Shows the loaded rewarded video; the result reaches the caller through the manager.
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;

    virtual std::string GetBannerID() = 0;
    virtual std::string GetInterstitialID() = 0;
    virtual std::string GetRewardedVideoID() = 0;

protected:
    AdvertisingModules moduleType;
    std::shared_ptr<const AdsData> adsSettings;
    bool isInitialized = false;
};

}  // namespace game
