// The game's ads port over the ads manager: the screens' requests reach the placeholder network and a
// loaded rewarded video is announced through the port.

#include "game/ads/ads_game_ads.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/ads/ads_manager.h"
#include "game/ads/gdpr_panel.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

class AdsGameAdsTest : public ads_testing::AdsFixture {};

TEST_F(AdsGameAdsTest, ForwardsToTheAdsManagerAndAnnouncesLoadedRewardedVideos) {
    auto settings = ads_testing::DummySettings();
    settings->isGDPREnabled = true;
    context.preferences.SetInt(AdsManager::GDPR_PREF_NAME, 1);
    Start(settings);
    Frame();
    AdsGameAds ads;
    GameAds& port = ads;
    int loaded = 0;
    port.OnRewardedAdLoaded.Subscribe([&loaded] { ++loaded; });

    EXPECT_TRUE(port.IsConsentEnabled());
    port.OpenConsentPanel();
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
    GDPRPanel::CloseWindow();

    port.RequestRewardBasedVideo();
    EXPECT_EQ(loaded, 1);
    std::optional<bool> reward;
    port.ShowRewardBasedVideo([&reward](bool earned) { reward = earned; });
    Tap("GetReward");
    EXPECT_EQ(reward, std::optional<bool>(true));

    port.RequestInterstitial();
    port.ShowInterstitial();
    EXPECT_TRUE(AdsManager::DummyController()->IsInterstitialShown());
    port.ShowBanner();
    EXPECT_TRUE(AdsManager::DummyController()->IsBannerShown());
}

}  // namespace
}  // namespace game
