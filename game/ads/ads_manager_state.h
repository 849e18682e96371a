#pragma once
/// The ads manager's state, shared by its two source files (not for other users: go through AdsManager).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "game/ads/ads_manager.h"

namespace game::ads_detail {

struct AdsManagerState {
    AdsManagerState();

    bool isModuleInitialized = false;
    std::shared_ptr<const AdsData> settings;

    AdsManager::OnAdsModuleInitializedCallback onAdsModuleInitialized;
    AdsManager::OnAdsCallback onBannerAdLoaded, onBannerAdLoadFailed, onBannerAdClicked;
    AdsManager::OnAdsCallback onInterstitialLoaded, onInterstitialLoadFailed, onInterstitialHidden,
        onInterstitialDisplayed, onInterstitialClicked;
    AdsManager::OnAdsCallback onRewardedAdLoaded, onRewardedAdLoadFailed, onRewardedAdDisplayed,
        onRewardedAdHidden, onRewardedAdClicked, onRewardedAdReceivedReward;

    std::vector<AdsManager::IsAdsReadyCallback> extraInterstitialReadyConditions;
    std::vector<AdsManager::IsAdsReadyCallback> extraBannerReadyConditions;

    /// The earliest moment (seconds since the epoch) the next interstitial may show.
    double lastInterstitialTime = 0.0;
    AdsManager::RewardedVideoCallback rewardedVideoCallback;
    AdsManager::InterstitialCallback interstitalCallback;
    /// Counts rewarded show requests, so a queued result reaches only the request it belongs to.
    std::uint64_t rewardedRequest = 0;
    bool waitingForRewardVideoCallback = false;

    std::shared_ptr<MainThreadQueue> mainThreadEvents = std::make_shared<MainThreadQueue>();

    bool isFirstAdLoaded = false;
    int initAttemps = 0;

    /// Every handler, made once.
    std::vector<std::unique_ptr<AdvertisingHandler>> advertisingModules;
    /// The handlers whose network serves at least one ad kind.
    std::map<AdvertisingModules, AdvertisingHandler*> advertisingActiveModules;
    engine::Ref<AdsDummyController> dummyController;

    /// The wall clock and the unscaled time at Init (see AdsManager::Now).
    double clockAtInit = 0.0;
    double unscaledAtInit = 0.0;
};

AdsManagerState& State();

/// A diagnostic line, written only when the settings' systemLogs is set.
void Log(std::string_view text);
void LogWarning(std::string_view text);

/// The active handler of `module`, or nullptr.
AdvertisingHandler* ActiveHandler(AdvertisingModules module);

}  // namespace game::ads_detail
