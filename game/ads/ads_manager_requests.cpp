// The ads manager's requests and shows, and how their results reach the caller.

#include <string>

#include "engine/core/format_line.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_manager_state.h"

namespace game {

using ads_detail::ActiveHandler;
using ads_detail::Log;
using ads_detail::State;

namespace {

// Without settings the kind counts as Disable, so the overloads that take no module can be called
// before settings exist.
AdvertisingModules BannerType() {
    return State().settings ? State().settings->BannerType() : AdvertisingModules::Disable;
}
AdvertisingModules InterstitialType() {
    return State().settings ? State().settings->InterstitialType() : AdvertisingModules::Disable;
}
AdvertisingModules RewardedVideoType() {
    return State().settings ? State().settings->RewardedVideoType() : AdvertisingModules::Disable;
}

/// Every condition in order, stopping at the first false one; true for an empty list.
bool CheckConditions(const std::vector<AdsManager::IsAdsReadyCallback>& conditions, const char* kind) {
    // An empty list passes without writing a log line, so the line below appears only when there
    // was something to ask.
    if (conditions.empty()) return true;
    bool result = true;
    for (const AdsManager::IsAdsReadyCallback& condition : conditions) {
        if (!condition()) {
            result = false;
            break;
        }
    }
    char line[96];
    Log(engine::FormatLine(line, "[AdsManager]: Extra condition %s state: %s", kind,
                           result ? "True" : "False"));
    return result;
}

}  // namespace

void AdsManager::ShowBanner() {
    ShowBanner(BannerType());
}
void AdsManager::ShowBanner(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // The conditions are asked only once a handler is found, so their callbacks do not run for a
    // network that is not active.
    if (handler && CheckExtraBannerCondition()) handler->ShowBanner();
}

void AdsManager::HideBanner() {
    HideBanner(BannerType());
}
void AdsManager::HideBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
    DestroyBanner(BannerType());
}
void AdsManager::DestroyBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveHandler(module)) handler->DestroyBanner();
}

void AdsManager::RequestInterstitial() {
    RequestInterstitial(InterstitialType());
}
void AdsManager::RequestInterstitial(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // A loaded interstitial is kept: repeated requests reach the network only while none is ready,
    // so callers may ask freely.
    if (handler && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    ShowInterstitial(InterstitialType(), std::move(callback));
}
void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    // Stored before anything is checked, because ExecuteInterstitialCallback reads the result's
    // receiver from the state, both on the refusal below and when a handler reports later. It is a
    // copy, as the parameter itself is moved into the handler.
    State().interstitalCallback = callback;
    AdvertisingHandler* handler = ActiveHandler(module);
    // The order matters: the handler must exist before it is used, and the extra conditions run
    // even when no interstitial is loaded. CheckInterstitialTime is not part of this test, so a
    // caller that wants the delay respected has to ask it first.
    if (handler && CheckExtraInterstitialCondition() && handler->IsInterstitialLoaded()) {
        handler->ShowInterstitial(std::move(callback));
    } else {
        ExecuteInterstitialCallback(false);
    }
}

bool AdsManager::IsInterstitialLoaded() {
    return IsInterstitialLoaded(InterstitialType());
}
bool AdsManager::IsInterstitialLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsInterstitialLoaded();
}

void AdsManager::RequestRewardBasedVideo() {
    RequestRewardBasedVideo(RewardedVideoType());
}
void AdsManager::RequestRewardBasedVideo(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    // As with interstitials, a video that is already loaded is not requested again.
    if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    ShowRewardBasedVideo(RewardedVideoType(), std::move(callback), showErrorMessage);
}
void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback,
                                      bool showErrorMessage) {
    ads_detail::AdsManagerState& ads = State();
    // These three belong together and come before any result: the callback to run, the flag that
    // lets one result through, and a new request number. The refusal below would otherwise be
    // queued under the previous request's number, or be dropped because the flag was still false.
    ads.rewardedVideoCallback = callback;
    ads.waitingForRewardVideoCallback = true;
    ++ads.rewardedRequest;
    AdvertisingHandler* handler = ActiveHandler(module);
    if (handler && handler->IsRewardedVideoLoaded()) {
        // From here the handler owes the result, through ExecuteRewardVideoCallback. The early
        // return keeps the refusal and the error message for the case where no video could be
        // started.
        handler->ShowRewardedVideo(std::move(callback));
        return;
    }
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage) ShowErrorMessage();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    return IsRewardBasedVideoLoaded(RewardedVideoType());
}
bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveHandler(module);
    return handler && handler->IsRewardedVideoLoaded();
}

void AdsManager::ResetInterstitialDelayTime() {
    // With a delay of 30 and a clock at 1000, the stored moment is 1030. Without settings the
    // delay is zero, so the stored moment is simply the current time.
    const float delay = State().settings ? State().settings->InterstitialShowingDelay() : 0.0f;
    State().lastInterstitialTime = Now() + delay;
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    if (!State().interstitalCallback) return;
    // The callback is copied into the queued event, so a later ShowInterstitial cannot redirect a
    // result that is already waiting. Rewarded videos work differently and look theirs up when the
    // event runs.
    CallEventInMainThread([callback = State().interstitalCallback, result] { callback(result); });
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    ads_detail::AdsManagerState& ads = State();
    // Once a result has been queued the flag is false, so a second report for the same show ends
    // here and cannot grant the reward twice.
    if (!ads.rewardedVideoCallback || !ads.waitingForRewardVideoCallback) return;
    // The stored callback is looked up when the result runs, so a newer request made in between replaces
    // this one and the result is dropped.
    CallEventInMainThread([request = ads.rewardedRequest, result] {
        // For example, request 4 is refused and its result queued; if request 5 starts before the
        // queue runs, 4 no longer equals 5 and the callback of request 5 is not called with the
        // older answer.
        if (State().rewardedRequest != request) return;
        // A copy: the callback may well ask for the next video, which replaces the stored one.
        const RewardedVideoCallback callback = State().rewardedVideoCallback;
        if (callback) callback(result);
    });
    ads.waitingForRewardVideoCallback = false;
    Log(std::string("[AdsManager]: Reward received: ") + (result ? "True" : "False"));
}

// Returns the live list by reference: what a caller adds or removes takes effect at the next
// check.
std::vector<AdsManager::IsAdsReadyCallback>& AdsManager::ExtraInterstitialReadyConditions() {
    return State().extraInterstitialReadyConditions;
}
std::vector<AdsManager::IsAdsReadyCallback>& AdsManager::ExtraBannerReadyConditions() {
    return State().extraBannerReadyConditions;
}
bool AdsManager::CheckExtraInterstitialCondition() {
    return CheckConditions(State().extraInterstitialReadyConditions, "interstitial");
}
bool AdsManager::CheckExtraBannerCondition() {
    return CheckConditions(State().extraBannerReadyConditions, "banner");
}

bool AdsManager::CheckInterstitialTime() {
    const double now = Now();
    // Formatted on the stack (%f is how std::to_string writes a double): asked each time a page offers an
    // interstitial, it would otherwise allocate in that frame even with the logs off.
    char line[128];
    const double last = State().lastInterstitialTime;
    Log(engine::FormatLine(line, "[AdsManager]: Interstitial Time: %f; Time: %f", last, now));
    // The comparison is strict: with a stored moment of 1030, the answer is false at 1029 and at
    // exactly 1030, and true at 1030.5.
    return State().lastInterstitialTime < now;
}

}  // namespace game
