/*
 * Shows and hides the placeholder pages by switching their objects on and off, and turns button
 * presses into reports to the ads manager. A button handler first hands over its result, then
 * hides the page and raises the hidden event, so that event's subscribers run with the page
 * already switched off. A page reference that resolves to nothing is skipped when shown or hidden,
 * and reads as not shown.
 */
#include "game/ads/ads_dummy_controller.h"

#include "game/ads/ads_manager.h"

namespace game {

void AdsDummyController::Init(const AdsData& settings) {
    engine::RectTransform* banner = bannerRectTransform.Get();
    if (!banner) return;
    if (settings.DummySettings().bannerPosition == BannerPosition::Top) {
        // Pivot and anchors have to agree: with both at y = 1 a zero offset lays the banner's top
        // edge on its parent's top edge, while anchors from x = 0 to x = 1 stretch it across the
        // width.
        banner->pivot = {0.5f, 1.0f};
        banner->anchorMin = {0.0f, 1.0f};
        banner->anchorMax = {1.0f, 1.0f};
    } else {
        banner->pivot = {0.5f, 0.0f};
        banner->anchorMin = {0.0f, 0.0f};
        banner->anchorMax = {1.0f, 0.0f};
    }
    banner->anchoredPosition = {0.0f, 0.0f};
}

void AdsDummyController::ShowBanner() {
    SetShown(bannerObject, true);
}
void AdsDummyController::HideBanner() {
    SetShown(bannerObject, false);
}
void AdsDummyController::ShowInterstitial() {
    SetShown(interstitialObject, true);
}
void AdsDummyController::ShowRewardedVideo() {
    SetShown(rewardedVideoObject, true);
}

void AdsDummyController::CloseInterstitialButton() {
    // The manager delivers the result on a later frame, when the page is already closed.
    AdsManager::ExecuteInterstitialCallback(true);
    CloseInterstitial();
}

void AdsDummyController::CloseRewardedVideoButton() {
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdsDummyController::GetRewardButton() {
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

void AdsDummyController::CloseInterstitial() {
    SetShown(interstitialObject, false);
    AdsManager::OnInterstitialHiddenEvent().Invoke();
}

void AdsDummyController::CloseRewardedVideo() {
    SetShown(rewardedVideoObject, false);
    AdsManager::OnRewardedAdHiddenEvent().Invoke();
}

bool AdsDummyController::IsShown(const engine::Ref<engine::Object>& page) {
    const engine::Object* object = page.Get();
    return object && object->ActiveSelf();
}

void AdsDummyController::SetShown(const engine::Ref<engine::Object>& page, bool shown) {
    if (engine::Object* object = page.Get()) object->SetActive(shown);
}

}  // namespace game
