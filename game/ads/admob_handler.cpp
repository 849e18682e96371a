/*
 * Loads and shows banner, interstitial and rewarded ads through one ad network object, and passes
 * the network's events on to AdsManager. Init starts the network; its completion creates the
 * rewarded ad and requests all three kinds. Network callbacks only post work to the main-thread
 * queue, so the retry counters and reward flags are changed there and need no lock. Failed
 * interstitial and rewarded loads are asked for again through AdsManager after a growing delay,
 * and a closed ad leads to a request for the next one.
 */
#include "game/ads/admob_handler.h"

#include <cstdio>

#include "game/ads/ads_manager.h"
#include "game/ads/ads_manager_state.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {

using ads_detail::Log;

// %g drops trailing zeros, so an amount of 10 with type "coins" reads "10 coins", and 2.5 stays
// "2.5".
std::string RewardText(const engine::AdReward& reward) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", reward.amount);
    return std::string(amount) + " " + reward.type;
}

// Gives JSON null both before the network exists and when it has no extras recorded for this kind,
// so a state dump can be taken at any moment.
nlohmann::json ExtrasJson(const engine::AdNetwork* network, engine::AdKind kind) {
    if (!network) return nullptr;
    const auto extras = network->LastRequestExtras(kind);
    return extras ? nlohmann::json(*extras) : nlohmann::json();
}

}  // namespace

engine::AdSize AdMobBannerSize(AdMobData::BannerPlacementType type) {
    using Type = AdMobData::BannerPlacementType;
    // With no default label, compilers can warn when a new placement type is not handled. Banner,
    // and a value outside the enum, reach the return at the end.
    switch (type) {
        case Type::MediumRectangle:
            return engine::AdSize::MediumRectangle;
        case Type::IABBanner:
            return engine::AdSize::IABBanner;
        case Type::Leaderboard:
            return engine::AdSize::Leaderboard;
        case Type::SmartBanner:
            return engine::AdSize::SmartBanner;
        case Type::Banner:
            break;
    }
    return engine::AdSize::Banner;
}

void AdMobHandler::Init(std::shared_ptr<const AdsData> settings) {
    // Replaced even when the network is already running, so requests made after a repeated Init
    // read their ad IDs and banner placement from the new settings.
    adsSettings = std::move(settings);
    Log("[AdsManager]: AdMob is trying to initialize!");
    // A second start (consent answered again before the first completed) would only start it twice.
    if (network) return;
    // Fetched before Initialize, because the completion callback already posts through this queue.
    mainThreadEvents = AdsManager::MainThreadEvents();
    network = std::make_unique<engine::AdNetwork>(adsSettings->AdMobSettings().testNetwork, networkClock);
    network->SetiOSAppPauseOnBackground(true);
    engine::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment =
        engine::RequestConfiguration::TagForChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds.assign(TEST_DEVICES.begin(), TEST_DEVICES.end());
    network->SetRequestConfiguration(std::move(configuration));
    // The outer lambda is the network's callback and does nothing but post; the inner one does the
    // real work from the main-thread queue.
    network->Initialize([this] { Post([this] { InitCompleteAction(); }); });
}

void AdMobHandler::InitCompleteAction() {
    rewardBasedVideo = std::make_unique<engine::RewardedAd>(*network, GetRewardedVideoID());
    SubscribeRewarded();
    // Has to be set before the requests below: RequestRewardedVideo and RequestInterstitial return
    // without loading while it is false. The rewarded ad must exist by then too, since the flag is
    // the only thing checked before it is dereferenced.
    isInitialized = true;
    RequestRewardedVideo();
    RequestInterstitial();
    RequestBanner();
    AdsManager::OnAdsModuleInitializedEvent().Invoke(moduleType);
    Log("[AdsManager]: AdMob is initialized!");
}

void AdMobHandler::Post(std::function<void()> work) const {
    mainThreadEvents->Post(std::move(work));
}

engine::AdRequest AdMobHandler::GetAdRequest() const {
    engine::AdRequest request;
    // AdMob reads npa = 1 as a request for non-personalised ads, so a false GDPR state sends "1"
    // and a true one sends "0". The state is read for each request, so a changed answer takes
    // effect with the next load.
    request.AddExtra("npa", AdsManager::GetGDPRState() ? "0" : "1");
    return request;
}

void AdMobHandler::RequestBanner() {
    // The old view goes first, so two banners never exist side by side. The network must have been
    // created by Init, as the new view is built on it.
    DestroyBanner();
    const AdMobData& adMob = adsSettings->AdMobSettings();
    const engine::AdPosition position =
        adMob.bannerPosition == BannerPosition::Top ? engine::AdPosition::Top : engine::AdPosition::Bottom;
    bannerView = std::make_unique<engine::BannerView>(*network, GetBannerID(),
                                                      AdMobBannerSize(adMob.bannerType), position);
    // Handlers are attached before LoadAd so that a quick result cannot arrive while nobody
    // listens.
    SubscribeBanner();
    bannerView->LoadAd(GetAdRequest());
}

void AdMobHandler::ShowBanner() {
    if (isInitialized && bannerView) bannerView->Show();
}

void AdMobHandler::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMobHandler::DestroyBanner() {
    bannerView.reset();
}

void AdMobHandler::RequestInterstitial() {
    if (!isInitialized) return;
    // Each request makes a new interstitial and drops the previous one with its handlers, so they
    // are subscribed again here. The rewarded ad differs: one object is created at start-up and
    // loaded repeatedly.
    interstitial = std::make_unique<engine::InterstitialAd>(*network, GetInterstitialID());
    SubscribeInterstitial();
    interstitial->LoadAd(GetAdRequest());
}

// `callback` is answered here only when the module is not initialised. After an ad has been shown,
// the closed event reports through AdsManager::ExecuteInterstitialCallback instead.
void AdMobHandler::ShowInterstitial(InterstitialCallback callback) {
    if (isInitialized) {
        if (interstitial) interstitial->Show();
    } else if (callback) {
        callback(false);
    }
}

bool AdMobHandler::IsInterstitialLoaded() {
    return interstitial && interstitial->IsLoaded();
}

void AdMobHandler::RequestRewardedVideo() {
    if (isInitialized) rewardBasedVideo->LoadAd(engine::AdRequest());
}

void AdMobHandler::ShowRewardedVideo(RewardedVideoCallback /*callback*/) {
    if (isInitialized) rewardBasedVideo->Show();
}

bool AdMobHandler::IsRewardedVideoLoaded() {
    return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

std::string AdMobHandler::GetBannerID() {
    return adsSettings->AdMobSettings().androidBannerID;
}
std::string AdMobHandler::GetInterstitialID() {
    return adsSettings->AdMobSettings().androidInterstitialID;
}
std::string AdMobHandler::GetRewardedVideoID() {
    return adsSettings->AdMobSettings().androidRewardedVideoID;
}

// Each network event below runs on the network's thread and does nothing there but post its work.

void AdMobHandler::SubscribeBanner() {
    bannerView->OnAdLoaded = [this] {
        Post([] {
            Log("[AdsManager]: HandleAdLoaded event received");
            AdsManager::OnBannerAdLoadedEvent().Invoke();
        });
    };
    bannerView->OnAdFailedToLoad = [this](const std::string& message) {
        // The message is captured by value, since the posted work runs after the network's call
        // may have returned and its reference ended.
        Post([message] {
            Log("[AdsManager]: HandleFailedToReceiveAd event received with message: " + message);
            AdsManager::OnBannerAdLoadFailedEvent().Invoke();
        });
    };
    bannerView->OnAdOpening = [this] {
        Post([] {
            Log("[AdsManager]: HandleAdOpened event received");
            AdsManager::OnBannerAdClickedEvent().Invoke();
        });
    };
    bannerView->OnAdClosed = [this] { Post([] { Log("[AdsManager]: HandleAdClosed event received"); }); };
}

void AdMobHandler::SubscribeInterstitial() {
    interstitial->OnAdLoaded = [this] {
        Post([this] {
            Log("[AdsManager]: HandleInterstitialLoaded event received");
            interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
            AdsManager::OnInterstitialLoadedEvent().Invoke();
        });
    };
    interstitial->OnAdFailedToLoad = [this](const std::string& message) {
        Post([this, message] {
            Log("[AdsManager]: HandleInterstitialFailedToLoad event received with message: " + message);
            AdsManager::OnInterstitialLoadFailedEvent().Invoke();
            // The counter is also the delay, so failures in a row wait longer each time: from 2,
            // the next failure makes it 3 and waits 3. A successful load sets it back to the
            // default.
            ++interstitialRetryAttempt;
            Tween::DelayedCall(
                static_cast<float>(interstitialRetryAttempt), [] { AdsManager::RequestInterstitial(); },
                true);
        });
    };
    interstitial->OnAdOpening = [this] {
        Post([] {
            Log("[AdsManager]: HandleInterstitialOpened event received");
            AdsManager::OnInterstitialDisplayedEvent().Invoke();
        });
    };
    interstitial->OnAdClosed = [this] {
        // The waiting caller gets its result before the interstitial delay is reset and the next
        // ad is requested.
        Post([] {
            Log("[AdsManager]: HandleInterstitialClosed event received");
            AdsManager::OnInterstitialHiddenEvent().Invoke();
            AdsManager::ExecuteInterstitialCallback(true);
            AdsManager::ResetInterstitialDelayTime();
            AdsManager::RequestInterstitial();
        });
    };
}

// Same growing delay as for interstitials, with its own counter, so trouble with one kind of ad
// does not slow the other.
void AdMobHandler::RetryRewarded() {
    ++rewardedRetryAttempt;
    Tween::DelayedCall(
        static_cast<float>(rewardedRetryAttempt), [] { AdsManager::RequestRewardBasedVideo(); }, true);
}

void AdMobHandler::HandleRewardedFailed(const char* what, const std::string& message) {
    // While a result is owed, an ad has opened and its close will report the outcome. A failure in
    // that time, such as the next ad failing to load just after the close, must not answer false
    // first and cost the player the reward. With nothing owed, the failure itself is the answer.
    if (!rewardedResultOwed) AdsManager::ExecuteRewardVideoCallback(false);
    Log(std::string("[AdsManager]: HandleRewardBasedVideo") + what +
        " event received with message: " + message);
    RetryRewarded();
    AdsManager::OnRewardedAdLoadFailedEvent().Invoke();
}

void AdMobHandler::SubscribeRewarded() {
    rewardBasedVideo->OnAdLoaded = [this] {
        Post([this] {
            Log("[AdsManager]: HandleRewardBasedVideoLoaded event received");
            rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
            AdsManager::OnRewardedAdLoadedEvent().Invoke();
        });
    };
    rewardBasedVideo->OnAdFailedToLoad = [this](const std::string& message) {
        Post([this, message] { HandleRewardedFailed("FailedToLoad", message); });
    };
    rewardBasedVideo->OnAdFailedToShow = [this](const std::string& message) {
        Post([this, message] { HandleRewardedFailed("FailedToShow", message); });
    };
    rewardBasedVideo->OnAdOpening = [this] {
        Post([this] {
            // Opening starts a new result: the reward flag of an earlier ad is cleared, and from
            // here until the report after the close, failures leave the callback alone.
            isRewarded = false;
            rewardedResultOwed = true;
            Log("[AdsManager]: HandleRewardBasedVideoOpened event received");
            AdsManager::OnRewardedAdDisplayedEvent().Invoke();
        });
    };
    rewardBasedVideo->OnUserEarnedReward = [this](const engine::AdReward& reward) {
        // The reward is turned into text before posting, because `reward` is a reference that may
        // not outlive this call.
        Post([this, text = RewardText(reward)] {
            isRewarded = true;
            Log("[AdsManager]: HandleRewardBasedVideoRewarded event received for " + text);
            AdsManager::OnRewardedAdReceivedRewardEvent().Invoke();
        });
    };
    rewardBasedVideo->OnAdClosed = [this] {
        Post([this] {
            Log("[AdsManager]: HandleRewardBasedVideoClosed event received");
            AdsManager::OnRewardedAdHiddenEvent().Invoke();
            AdsManager::ResetInterstitialDelayTime();
            // The next ad is requested before this one's result is reported. rewardedResultOwed
            // stays true until then, which keeps a fast load failure from answering in its place.
            AdsManager::RequestRewardBasedVideo();
            // A frame's grace: an earned-reward event just behind the close is handled before the report.
            Tween::NextFrame([this] {
                Post([this] {
                    // Both flags are cleared only after the callback has run, since isRewarded is
                    // the value it reports.
                    AdsManager::ExecuteRewardVideoCallback(isRewarded);
                    isRewarded = false;
                    rewardedResultOwed = false;
                });
            });
        });
    };
}

// Works before Init as well: each ad pointer is checked first, so a missing ad reads as false.
nlohmann::json AdMobHandler::DescribeState() const {
    return {
        {"initialised", isInitialized},
        {"banner",
         {{"loaded", bannerView && bannerView->IsLoaded()}, {"shown", bannerView && bannerView->IsShown()}}},
        {"interstitial",
         {{"loaded", interstitial && interstitial->IsLoaded()},
          {"showing", interstitial && interstitial->IsShowing()}}},
        {"rewardedVideo",
         {{"loaded", rewardBasedVideo && rewardBasedVideo->IsLoaded()},
          {"showing", rewardBasedVideo && rewardBasedVideo->IsShowing()}}},
        {"interstitialRetryAttempt", interstitialRetryAttempt},
        {"rewardedRetryAttempt", rewardedRetryAttempt},
        {"lastRequestExtras",
         {{"banner", ExtrasJson(network.get(), engine::AdKind::Banner)},
          {"interstitial", ExtrasJson(network.get(), engine::AdKind::Interstitial)},
          {"rewardedVideo", ExtrasJson(network.get(), engine::AdKind::Rewarded)}}},
    };
}

}  // namespace game
