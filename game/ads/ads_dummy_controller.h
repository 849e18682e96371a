#pragma once
/// AdsDummyController: the placeholder network's pages on their own canvas, kept for the whole run under
/// the start-up object: a banner docked at the top or bottom edge, a full-screen interstitial with a close
/// button, and a full-screen rewarded video with a close button and a "Get reward" button.
///
/// The buttons report to the ads manager: closing the interstitial reports true (it was shown); closing
/// the rewarded video reports false and its reward button true. Closing a page hides it and raises
/// OnInterstitialHiddenEvent or OnRewardedAdHiddenEvent.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_data.h"

namespace game {

class AdsDummyController : public engine::Behaviour {
public:
    engine::Ref<engine::Object> bannerObject;
    engine::Ref<engine::Object> interstitialObject;
    engine::Ref<engine::Object> rewardedVideoObject;
    engine::Ref<engine::RectTransform> bannerRectTransform;

    /// Docks the banner at the edge the settings name.
    void Init(const AdsData& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();

    /// The pages' buttons.
    void CloseInterstitialButton();
    void CloseRewardedVideoButton();
    void GetRewardButton();

    bool IsBannerShown() const { return IsShown(bannerObject); }
    bool IsInterstitialShown() const { return IsShown(interstitialObject); }
    bool IsRewardedVideoShown() const { return IsShown(rewardedVideoObject); }

private:
    static bool IsShown(const engine::Ref<engine::Object>& page);
    static void SetShown(const engine::Ref<engine::Object>& page, bool shown);
    void CloseInterstitial();
    void CloseRewardedVideo();
};

/// The name the placeholder canvas's template is registered under.
inline constexpr const char* ADS_DUMMY_CANVAS_TEMPLATE = "AdsDummyCanvas";

/// Builds the placeholder canvas (pages hidden, banner docked at the bottom until Init).
engine::Object* BuildAdsDummyCanvas();

}  // namespace game
