// The placeholder network's pages, driven by taps: each button delivers its result and closing a page
// raises its hidden event; the banner docks at the configured edge.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ads/ads_manager.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

using ads_testing::AdsFixture;
using ads_testing::DummySettings;

// One tap on one page: rewarded picks the rewarded video or the interstitial, and result is the
// value its callback must receive.
struct ButtonCase {
    bool rewarded;
    const char* button;
    bool result;
};

class DummyPageButtons : public AdsFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DummyPageButtons, DeliverTheirResultAndRaiseTheHiddenEvent) {
    const ButtonCase& test = GetParam();
    Start(DummySettings());
    Frame();
    int hidden = 0;
    (test.rewarded ? AdsManager::OnRewardedAdHiddenEvent() : AdsManager::OnInterstitialHiddenEvent())
        .Subscribe([&hidden] { ++hidden; });
    // The optional tells a callback that has not run from one that delivered false. The rewarded
    // page's Close button expects false, so a plain bool could not show that the callback ran.
    std::optional<bool> result;
    if (test.rewarded) {
        AdsManager::RequestRewardBasedVideo();
        AdsManager::ShowRewardBasedVideo([&result](bool reward) { result = reward; });
    } else {
        AdsManager::RequestInterstitial();
        AdsManager::ShowInterstitial([&result](bool shown) { result = shown; });
    }
    Frame();
    ASSERT_TRUE(test.rewarded ? Dummy().IsRewardedVideoShown() : Dummy().IsInterstitialShown());
    // Showing the page must not answer yet; the result may come only with the tap.
    EXPECT_FALSE(result.has_value());

    Tap(test.button);
    EXPECT_EQ(result, std::optional<bool>(test.result));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Dummy().IsRewardedVideoShown() || Dummy().IsInterstitialShown());
}

// Close means different things on the two pages: an interstitial that was closed still counts as
// shown and gives true, while a rewarded video closed without GetReward gives false.
INSTANTIATE_TEST_SUITE_P(Pages, DummyPageButtons,
                         ::testing::Values(ButtonCase{false, "Close", true}, ButtonCase{true, "Close", false},
                                           ButtonCase{true, "GetReward", true}));

TEST_F(AdsFixture, TheBannerDocksAtTheConfiguredEdgeAndShowsAndHides) {
    auto settings = DummySettings();
    // The edge is set before Start, and the rectangle is read afterwards without showing the
    // banner, so docking must not wait for ShowBanner.
    settings->dummyContainer.bannerPosition = BannerPosition::Top;
    Start(settings);
    const engine::RectTransform& banner = *Dummy().bannerRectTransform;
    // A pivot and both anchors at y = 1 put the banner's top edge on the parent's top edge.
    // Anchors running from x = 0 to x = 1 stretch it across the full width.
    EXPECT_EQ(banner.pivot, engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(banner.anchorMin, engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(banner.anchorMax, engine::Vec2(1.0f, 1.0f));
    AdsManager::ShowBanner();
    EXPECT_TRUE(Dummy().IsBannerShown());
    AdsManager::HideBanner();
    EXPECT_FALSE(Dummy().IsBannerShown());
}

}  // namespace
}  // namespace game
