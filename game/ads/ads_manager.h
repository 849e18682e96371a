#pragma once
/// AdsManager: the static facade through which the game shows adverts (a banner during play, interstitials
/// between levels, rewarded videos that pay out).
///
/// It talks to no network itself: it owns one handler per network it knows (advertisingModules) and
/// forwards each ad kind to the handler of the network the settings chose for it; a kind whose network has
/// no handler, or is Disable, requests nothing and reports false. It starts the chosen handlers (after the
/// player answered the consent panel, when consent is asked), loads the first ads with a growing retry
/// delay, spaces interstitials by the settings' delay, and runs every network event on the main thread.
///
/// Results reach callers on a later frame, never inside the call that asked:
/// - ShowRewardBasedVideo: the callback runs exactly once with whether the reward was earned, unless a
///   newer show request replaces the request first (then only the newer one is called back);
/// - ShowInterstitial: the callback gets false when nothing is shown, true once a shown one has closed.
///
/// "Now" is the wall clock in seconds since the Unix epoch, read once at Init and moved on by the frames'
/// unscaled time, so spacing follows real time and a test steps it frame by frame.
///
/// State lives in the engine context (a fresh context starts uninitialised); everything but the
/// main-thread queue is main-thread only.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/event.h"
#include "game/ads/ads_data.h"
#include "game/ads/advertising_handler.h"
#include "game/ads/main_thread_queue.h"

namespace engine {
class Object;
}

namespace game {

class AdsDummyController;
class AdsManagerInitModule;

class AdsManager {
public:
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using SimpleCallback = MainThreadQueue::SimpleCallback;
    using OnAdsCallback = engine::Event<>;
    using OnAdsModuleInitializedCallback = engine::Event<AdvertisingModules>;
    using IsAdsReadyCallback = std::function<bool()>;

    /// Preferences key of the consent answer: 1 or 0 once given, absent before.
    static constexpr const char* GDPR_PREF_NAME = "GDPR_STATE";
    /// The text of the floating message shown when a rewarded video cannot be shown.
    static constexpr const char* NETWORK_ERROR_MESSAGE = "Network error. Please try again later";

    /// Start-up (AdsManagerInitModule): takes the module's settings and dummy canvas template, hosts the
    /// main-thread drain on the start-up object, starts the handlers (now, or once consent is answered)
    /// and, with `loadOnStart`, the first-ads routine. A second call logs "[AdsManager]: Module already
    /// exists!" and changes nothing.
    static void Init(const AdsManagerInitModule& module, bool loadOnStart);
    static bool IsInitialized();
    /// The settings, or nullptr before Init (or when the module had none).
    static std::shared_ptr<const AdsData> Settings();

    // Each operation has a form for one network and a short form for the network the settings chose.
    static void ShowBanner();
    static void ShowBanner(AdvertisingModules module);
    static void HideBanner();
    static void HideBanner(AdvertisingModules module);
    static void DestroyBanner();
    static void DestroyBanner(AdvertisingModules module);

    /// Asks the network to load an interstitial unless it has one.
    static void RequestInterstitial();
    static void RequestInterstitial(AdvertisingModules module);
    /// Shows the interstitial when the network is active, every extra condition holds (the spacing is one)
    /// and one is loaded; otherwise `callback` gets false on a later frame.
    static void ShowInterstitial(InterstitialCallback callback);
    static void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);
    static bool IsInterstitialLoaded();
    static bool IsInterstitialLoaded(AdvertisingModules module);

    static void RequestRewardBasedVideo();
    static void RequestRewardBasedVideo(AdvertisingModules module);
    /// Shows the rewarded video when one is loaded; otherwise false on a later frame and, with
    /// `showErrorMessage`, the network error message.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage = true);
    static void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback,
                                     bool showErrorMessage = true);
    static bool IsRewardBasedVideoLoaded();
    static bool IsRewardBasedVideoLoaded(AdvertisingModules module);

    /// No interstitial before now + interstitialShowingDelay.
    static void ResetInterstitialDelayTime();
    /// Handlers: delivers the interstitial result to the stored callback on a later frame (every report).
    static void ExecuteInterstitialCallback(bool result);
    /// Handlers: delivers the rewarded result on a later frame, once per request; later reports for the
    /// same request are ignored.
    static void ExecuteRewardVideoCallback(bool result);

    /// Queues `callback` for the main thread (main thread; an empty callback is ignored).
    static void CallEventInMainThread(SimpleCallback callback);
    /// The queue itself, for a network's own threads: take it on the main thread, post from anywhere.
    static std::shared_ptr<MainThreadQueue> MainThreadEvents();

    /// Stores the consent answer, passes it to started handlers and starts the others.
    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();

    /// The type is one of the three the settings chose (Disable never is).
    static bool IsModuleEnabled(AdvertisingModules module);
    /// It is enabled and has a handler.
    static bool IsModuleActive(AdvertisingModules module);
    /// It is active and its handler has started.
    static bool IsModuleInititalized(AdvertisingModules module);

    /// Starts the first-ads routine on the tween scheduler: 1 s, then LoadFirstAds until it succeeds,
    /// waiting 1 s, 2 s, 3 s, ... between attempts.
    static void TryToLoadFirstAds();
    /// Requests the first rewarded video and interstitial and shows the banner, once consent is given and
    /// every used network has started; answers whether the first ads are (now) loaded.
    static bool LoadFirstAds();
    static bool IsFirstAdLoaded();

    /// The floating message "Network error. Please try again later".
    static void ShowErrorMessage();

    /// Extra conditions an interstitial or a banner must pass; all must answer true.
    static std::vector<IsAdsReadyCallback>& ExtraInterstitialReadyConditions();
    static std::vector<IsAdsReadyCallback>& ExtraBannerReadyConditions();
    static bool CheckExtraInterstitialCondition();
    static bool CheckExtraBannerCondition();
    /// The spacing condition: true once now is strictly past the earliest next interstitial.
    static bool CheckInterstitialTime();

    /// The handler of a network, or nullptr when it has none.
    static AdvertisingHandler* Handler(AdvertisingModules module);
    /// The placeholder canvas's controller, or nullptr.
    static AdsDummyController* DummyController();
    /// Seconds since the Unix epoch (see above).
    static double Now();

    /// The state for the game's state dump: initialised, per kind its network and whether one is loaded,
    /// which placeholder panels show, the stored consent (null, 0 or 1) and whether the first ads loaded.
    static nlohmann::json DescribeState();

    static OnAdsModuleInitializedCallback& OnAdsModuleInitializedEvent();
    static OnAdsCallback& OnBannerAdLoadedEvent();
    static OnAdsCallback& OnBannerAdLoadFailedEvent();
    static OnAdsCallback& OnBannerAdClickedEvent();
    static OnAdsCallback& OnInterstitialLoadedEvent();
    static OnAdsCallback& OnInterstitialLoadFailedEvent();
    static OnAdsCallback& OnInterstitialHiddenEvent();
    static OnAdsCallback& OnInterstitialDisplayedEvent();
    static OnAdsCallback& OnInterstitialClickedEvent();
    static OnAdsCallback& OnRewardedAdLoadedEvent();
    static OnAdsCallback& OnRewardedAdLoadFailedEvent();
    static OnAdsCallback& OnRewardedAdDisplayedEvent();
    static OnAdsCallback& OnRewardedAdHiddenEvent();
    static OnAdsCallback& OnRewardedAdClickedEvent();
    static OnAdsCallback& OnRewardedAdReceivedRewardEvent();

private:
    static void InitModules();
    static void InitModule(AdvertisingModules module);
    static void SetUpDummy(const AdsManagerInitModule& module, engine::Object& host);
};

}  // namespace game
