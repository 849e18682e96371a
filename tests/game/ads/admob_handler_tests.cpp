// The AdMob handler over the stand-in network: retries with growing real-time delays, rewarded results
// around the close, the consent extra on requests, banner sizes, and requests made before the network
// has started. The network answers at once (or on a hand-moved clock), so nothing waits for real.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "engine/platform/ad_page.h"
#include "game/ads/admob_handler.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

using engine::AdKind;

std::shared_ptr<AdsData> AdMobSettings() {
    auto settings = std::make_shared<AdsData>();
    settings->bannerType = settings->interstitialType = settings->rewardedVideoType =
        AdvertisingModules::AdMob;
    settings->isGDPREnabled = false;
    settings->systemLogs = true;
    engine::AdNetworkSettings& network = settings->adMobContainer.testNetwork;
    network.initLatency = 0.01;
    network.loadLatency = 0.01;
    network.rewardSeconds = 1.0;
    return settings;
}

/// The network's clock moves with the frames, by hand, and only between them: whatever a frame asks of the
/// network is answered before the next frame, never while a frame runs.
class AdMobFixture : public ads_testing::AdsFixture {
protected:
    AdMobFixture() {
        Handler().SetNetworkClock([this] { return networkClock.load(); });
    }

    AdMobHandler& Handler() {
        return *static_cast<AdMobHandler*>(AdsManager::Handler(AdvertisingModules::AdMob));
    }
    engine::AdNetwork& Network() { return *Handler().Network(); }

    /// Moves the network's clock a frame on, lets it deliver what is due, then runs a frame to handle it.
    void Settle() {
        AdvanceNetwork(FRAME);
        Frame();
    }
    /// Moves the network's clock on and waits for what is then due.
    void AdvanceNetwork(double seconds) {
        networkClock = networkClock + seconds;
        Network().ClockChanged();
        Network().WaitUntilIdle();
    }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) Settle();
    }
    double Now() const { return context.time.UnscaledTimeSinceStart(); }

    /// Shows the loaded interstitial and closes its page between frames, so the next frame handles the
    /// close, which asks for the next interstitial.
    void CloseAnInterstitial() {
        shown.reset();
        AdsManager::ShowInterstitial([this](bool result) { shown = result; });
        Settle();
        engine::Object* page = context.world.Find(engine::AD_PAGE_NAME);
        ASSERT_NE(page, nullptr);
        page->GetComponent<engine::AdPage>()->Close();
    }

    std::optional<bool> shown;
    std::atomic<double> networkClock = 0.0;

    /// Settles frame by frame for `seconds`, noting when the network received each new interstitial load.
    std::vector<double> InterstitialLoadTimes(double seconds) {
        std::vector<double> times;
        int seen = Network().Loads(AdKind::Interstitial);
        for (double end = Now() + seconds; Now() < end;) {
            Settle();
            for (const int loads = Network().Loads(AdKind::Interstitial); seen < loads; ++seen)
                times.push_back(Now());
        }
        return times;
    }
};

TEST_F(AdMobFixture, FailedInterstitialLoadsAreRetriedAfterGrowingDelaysUntilOneLoads) {
    // The first load (at start) succeeds, so the first-ads routine asks for nothing more; the loads after
    // each close then fail as scripted.
    auto settings = AdMobSettings();
    settings->adMobContainer.testNetwork.failures[AdKind::Interstitial] = "oxxxox";
    Start(settings);
    Settle(8);
    ASSERT_TRUE(AdsManager::IsFirstAdLoaded());

    const std::vector<double> retries = {2.0, 3.0, 4.0};
    CloseAnInterstitial();
    std::vector<double> loads = InterstitialLoadTimes(12.0);
    EXPECT_EQ(shown, std::optional<bool>(true));
    ASSERT_EQ(loads.size(), 4u);
    // A failure is answered a frame after its load; the retry delay runs from then.
    for (std::size_t i = 1; i < loads.size(); ++i) {
        EXPECT_NEAR(loads[i] - loads[i - 1], retries[i - 1] + FRAME, FRAME) << "retry " << i;
    }
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    EXPECT_EQ(AdsManager::DescribeState()["admob"]["interstitialRetryAttempt"], 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        "[AdsManager]: HandleInterstitialFailedToLoad event received with message: No fill."),
              3);

    // The success reset the delay: the next failure is retried after 2 s again.
    CloseAnInterstitial();
    loads = InterstitialLoadTimes(4.0);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[1] - loads[0], 2.0 + FRAME, FRAME);
}

struct RewardCase {
    const char* name;
    bool rewardAfterClose;
    /// Seconds the page stays open; the reward needs 1 s of watching.
    float watched;
    bool expected;
    /// The reload asked for at the close fails within a frame.
    bool reloadFails = false;
};

class RewardedResults : public AdMobFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedResults, AreReportedOnceAfterTheClose) {
    const RewardCase& test = GetParam();
    auto settings = AdMobSettings();
    settings->adMobContainer.testNetwork.rewardAfterClose = test.rewardAfterClose;
    if (test.reloadFails) settings->adMobContainer.testNetwork.failures[AdKind::Rewarded] = "ox";
    Start(settings);
    Settle(2);
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    std::vector<bool> results;
    AdsManager::ShowRewardBasedVideo([&results](bool reward) { results.push_back(reward); });
    Settle();
    ASSERT_NE(context.world.Find(engine::AD_PAGE_NAME), nullptr);
    Frames(static_cast<int>(test.watched / FRAME));
    Tap(engine::AD_PAGE_CLOSE_NAME);
    // The close alone reaches the next frame; a late reward comes only after that frame has handled it.
    AdvanceNetwork(0.01);
    Frame();
    Settle(4);
    EXPECT_EQ(results, std::vector<bool>{test.expected});
    EXPECT_EQ(context.world.Find(engine::AD_PAGE_NAME), nullptr);
    EXPECT_TRUE(log.Contains("[AdsManager]: HandleRewardBasedVideoClosed event received"));
    EXPECT_EQ(log.Contains("[AdsManager]: HandleRewardBasedVideoRewarded event received for 1 coins"),
              test.expected);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardedResults,
                         ::testing::Values(RewardCase{"ClosedEarly", false, 0.5f, false},
                                           RewardCase{"ClosedEarlyRewardOrderAfter", true, 0.5f, false},
                                           RewardCase{"RewardJustBeforeClose", false, 1.5f, true},
                                           RewardCase{"RewardJustAfterClose", true, 1.5f, true},
                                           RewardCase{"EarnedThenReloadFails", false, 1.5f, true, true},
                                           RewardCase{"EarnedJustAfterCloseThenReloadFails", true, 1.5f, true,
                                                      true},
                                           RewardCase{"ClosedEarlyThenReloadFails", false, 0.5f, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

class ConsentExtras : public AdMobFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ConsentExtras, RideOnBannerAndInterstitialRequestsButNotOnRewardedOnes) {
    using Extras = std::map<std::string, std::string>;
    const int consent = GetParam();
    context.preferences.SetInt(AdsManager::GDPR_PREF_NAME, consent);
    Start(AdMobSettings());
    Settle(2);
    const Extras npa{{"npa", consent == 1 ? "0" : "1"}};  // accepted: personalised adverts allowed
    EXPECT_EQ(Network().LastRequestExtras(AdKind::Banner), npa);
    EXPECT_EQ(Network().LastRequestExtras(AdKind::Interstitial), npa);
    EXPECT_EQ(Network().LastRequestExtras(AdKind::Rewarded), Extras{});
    EXPECT_EQ(AdsManager::DescribeState()["admob"]["lastRequestExtras"]["banner"]["npa"], npa.at("npa"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentExtras, ::testing::Values(1, 0));

TEST(AdMobBannerSizes, FollowTheBannerTypeAndFallBackToTheStandardBanner) {
    using Type = AdMobData::BannerPlacementType;
    const std::pair<int, engine::AdSize> cases[] = {
        {0, engine::AdSize::Banner},      {1, engine::AdSize::MediumRectangle},
        {2, engine::AdSize::IABBanner},   {3, engine::AdSize::Leaderboard},
        {4, engine::AdSize::SmartBanner}, {7, engine::AdSize::Banner},
        {-1, engine::AdSize::Banner},
    };
    for (const auto& [type, size] : cases) EXPECT_EQ(AdMobBannerSize(static_cast<Type>(type)), size) << type;
}

TEST_F(AdMobFixture, RequestsBeforeTheNetworkStartsAreIgnoredUntilTheFirstAdsRoutineRetries) {
    auto settings = AdMobSettings();
    settings->adMobContainer.testNetwork.initLatency = 5.0;
    Start(settings, true);
    Settle(8);
    AdsManager::RequestInterstitial();
    AdsManager::ShowInterstitial([this](bool result) { shown = result; });
    Settle();
    EXPECT_EQ(shown, std::optional<bool>(false));
    EXPECT_EQ(Network().Loads(AdKind::Interstitial), 0);
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    EXPECT_FALSE(AdsManager::DescribeState()["admob"]["initialised"]);

    for (int i = 0; i < 40 && !AdsManager::IsFirstAdLoaded(); ++i) Settle();
    EXPECT_TRUE(AdsManager::IsFirstAdLoaded());
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    EXPECT_TRUE(log.Contains("[AdsManager]: AdMob is initialized!"));
}

}  // namespace
}  // namespace game
