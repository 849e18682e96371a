/*
 * Forwards the game's advert calls to the static ads manager and the consent panel, and keeps no
 * advert state of its own. What it does hold is a subscription token, taken in the constructor and
 * given back in the destructor, for relaying the manager's loaded event.
 */
#include "game/ads/ads_game_ads.h"

#include "engine/core/context.h"
#include "game/ads/ads_manager.h"
#include "game/ads/gdpr_panel.h"

namespace game {

AdsGameAds::AdsGameAds()
    : rewardedLoadedToken_(
          AdsManager::OnRewardedAdLoadedEvent().Subscribe([this] { OnRewardedAdLoaded.Invoke(); })) {}

AdsGameAds::~AdsGameAds() {
    // The event lives in the engine context, so with no current context there is nothing to
    // unsubscribe from.
    if (engine::Context::HasCurrent())
        AdsManager::OnRewardedAdLoadedEvent().Unsubscribe(rewardedLoadedToken_);
}

void AdsGameAds::ShowBanner() {
    AdsManager::ShowBanner();
}
void AdsGameAds::RequestInterstitial() {
    AdsManager::RequestInterstitial();
}
void AdsGameAds::ShowInterstitial() {
    AdsManager::ShowInterstitial(nullptr);
}
void AdsGameAds::RequestRewardBasedVideo() {
    AdsManager::RequestRewardBasedVideo();
}

void AdsGameAds::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    AdsManager::ShowRewardBasedVideo(std::move(callback), showErrorMessage);
}

bool AdsGameAds::IsConsentEnabled() const {
    const auto settings = AdsManager::Settings();
    // Missing settings, as before the manager's Init, read as consent not enabled.
    return settings && settings->IsGDPREnabled();
}

void AdsGameAds::OpenConsentPanel() {
    GDPRPanel::OpenWindow();
}

}  // namespace game
