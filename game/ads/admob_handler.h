#pragma once
/// AdMobHandler: the Google Mobile Ads network, over the engine's ad network stand-in
/// (engine/platform/ad_network.h), with the settings' adMobContainer.
///
/// It keeps one banner, one interstitial and one rewarded ad; banner and interstitial requests carry the
/// consent answer as the extra "npa" (non-personalised adverts): "0" only when the player accepted
/// (stored as 1), "1" for a declined or missing answer; rewarded requests carry none. A failed
/// interstitial or rewarded load is retried after 2 s, 3 s, 4 s, ... of real time, each kind on its own
/// counter, until one loads.
///
/// Every network event arrives on the network's worker thread and is only posted there to the ads
/// manager's main-thread queue; what it does (events, retries, results) runs on the main thread. A
/// rewarded result is reported one frame after the close, so an earned-reward event arriving just after
/// the close still counts. From the opening to that report the shown ad's result is owed to the caller:
/// a failed reload asked for at the close does not answer in its place.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/ad_network.h"
#include "game/ads/advertising_handler.h"
#include "game/ads/main_thread_queue.h"

namespace game {

class AdMobHandler : public AdvertisingHandler {
public:
    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
    static constexpr std::array<const char*, 3> TEST_DEVICES = {"3F6A9C2E81D04B57", "A0C4E7912B3D5F68",
                                                                "7D1B05E3C9A2F486"};

    AdMobHandler() : AdvertisingHandler(AdvertisingModules::AdMob) {}

    /// Tests: the clock the network measures its latencies on (before Init; empty: the steady clock).
    void SetNetworkClock(engine::AdNetwork::Clock clock) { networkClock = std::move(clock); }
    /// The network, once Init has started it.
    engine::AdNetwork* Network() { return network.get(); }

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() override { return true; }
    /// Nothing to pass: the answer travels with each request.
    void SetGDPR(bool /*state*/) override {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override;

    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override;

    std::string GetBannerID() override;
    std::string GetInterstitialID() override;
    std::string GetRewardedVideoID() override;

    /// A new banner of the configured size and edge, loaded.
    void RequestBanner();
    /// A request with the consent extra "npa".
    engine::AdRequest GetAdRequest() const;
    /// Main thread, once the network has started: makes the rewarded ad and loads all three.
    void InitCompleteAction();

    /// The state dump's "admob" object: initialised, what is loaded or shown, the retry counters and the
    /// extras of each kind's last request.
    nlohmann::json DescribeState() const;

private:
    /// Any thread: queues `work` for the main thread.
    void Post(std::function<void()> work) const;
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void RetryRewarded();
    void HandleRewardedFailed(const char* what, const std::string& message);

    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    bool isRewarded = false;
    /// A rewarded ad has opened and its result is not yet reported.
    bool rewardedResultOwed = false;

    engine::AdNetwork::Clock networkClock;
    std::shared_ptr<MainThreadQueue> mainThreadEvents;
    // The network goes last, after the ad objects whose events it runs.
    std::unique_ptr<engine::AdNetwork> network;
    std::unique_ptr<engine::BannerView> bannerView;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::unique_ptr<engine::RewardedAd> rewardBasedVideo;
};

/// The banner size `type` names; values outside the enumeration give the standard banner.
engine::AdSize AdMobBannerSize(AdMobData::BannerPlacementType type);

}  // namespace game
