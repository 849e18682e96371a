/*
 * Stands in for a real ad network: a request only sets a loaded flag and raises the loaded event
 * before returning, and a show hands over to the dummy controller's page. When no controller is
 * set, the show methods report failure through AdsManager themselves; with one, they raise just
 * the displayed event.
 */
#include "game/ads/dummy_handler.h"

#include <string>

#include "game/ads/ads_manager.h"
#include "game/ads/ads_manager_state.h"

namespace game {

void DummyHandler::Init(std::shared_ptr<const AdsData> settings) {
    adsSettings = std::move(settings);
    // Set before the event below, so a listener already finds the handler initialised.
    isInitialized = true;
    ads_detail::Log("[AdsManager]: Module " + std::string(ModuleName(moduleType)) + " has initialized!");
    AdsManager::OnAdsModuleInitializedEvent().Invoke(moduleType);
}

void DummyHandler::ShowBanner() {
    if (AdsDummyController* controller = dummyController.Get()) controller->ShowBanner();
}

void DummyHandler::HideBanner() {
    if (AdsDummyController* controller = dummyController.Get()) controller->HideBanner();
}

void DummyHandler::RequestInterstitial() {
    interstitialLoaded = true;
    AdsManager::OnInterstitialLoadedEvent().Invoke();
}

// The callback argument is unused: failure is reported through
// AdsManager::ExecuteInterstitialCallback instead.
void DummyHandler::ShowInterstitial(InterstitialCallback /*callback*/) {
    AdsDummyController* controller = dummyController.Get();
    if (!controller) {
        AdsManager::ExecuteInterstitialCallback(false);
        return;
    }
    controller->ShowInterstitial();
    AdsManager::OnInterstitialDisplayedEvent().Invoke();
}

void DummyHandler::RequestRewardedVideo() {
    rewardedVideoLoaded = true;
    AdsManager::OnRewardedAdLoadedEvent().Invoke();
}

void DummyHandler::ShowRewardedVideo(RewardedVideoCallback /*callback*/) {
    AdsDummyController* controller = dummyController.Get();
    if (!controller) {
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    controller->ShowRewardedVideo();
    AdsManager::OnRewardedAdDisplayedEvent().Invoke();
}

}  // namespace game
