// The ads manager's rules as a caller sees them: interstitial spacing, the rewarded callback contract,
// the first ads waiting for consent, and a configuration with every kind switched off.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/ads/ads_manager.h"
#include "game/ui/floating_message.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

using ads_testing::AdsFixture;
using ads_testing::DummySettings;

// Dummy() dereferences the placeholder controller, so InterstitialShows() may be used only when at
// least one kind is on the placeholder network. With every kind switched off the controller is
// null.
class AdsManagerTest : public AdsFixture {
protected:
    /// Asks for an interstitial and answers whether it is now on screen.
    bool InterstitialShows() {
        // Requested anew each time, so that on the placeholder network a refusal comes from the
        // spacing rule and not from having nothing loaded.
        AdsManager::RequestInterstitial();
        AdsManager::ShowInterstitial([this](bool shown) { interstitialResults.push_back(shown); });
        return Dummy().IsInterstitialShown();
    }

    // Results in order of arrival, not of asking. A refusal adds false on a later frame, while an
    // advert that was shown adds true only once it is closed.
    std::vector<bool> interstitialResults;
};

// With quarter-second frames, the attempts at 29.75 s and 30 s are refused and the one at 30.25 s
// shows. Tap runs a frame of its own, so the clock stands at 65.5 s after the video is closed.
// Another 119 frames give 95.25 s, exactly 30 s after 65.25 s and still refused, and one more
// frame passes. The interstitial's own spacing has long run out by then, so only the video can
// explain that refusal.
TEST_F(AdsManagerTest, AnInterstitialWaitsStrictlyPastTheDelayFromStartAndAfterARewardedVideo) {
    auto settings = DummySettings();
    settings->interstitialShowingDelay = 30.0f;
    Start(settings);
    Frames(119);  // 29.75 s
    EXPECT_FALSE(InterstitialShows());
    EXPECT_TRUE(interstitialResults.empty()) << "a refusal arrives on a later frame";
    Frame();
    EXPECT_EQ(interstitialResults, std::vector<bool>{false});
    EXPECT_FALSE(InterstitialShows()) << "exactly 30 s is not yet: the rule is strictly later";
    Frame();
    EXPECT_TRUE(InterstitialShows());
    EXPECT_EQ(interstitialResults, (std::vector<bool>{false, false}));
    Tap("Close");
    EXPECT_EQ(interstitialResults, (std::vector<bool>{false, false, true}));

    // A rewarded video closed at 65.25 s restarts the 30 s.
    Frames(139);
    AdsManager::RequestRewardBasedVideo();
    AdsManager::ShowRewardBasedVideo([](bool) {}, false);
    Tap("Close");
    Frames(119);
    EXPECT_FALSE(InterstitialShows());
    Frame();
    EXPECT_TRUE(InterstitialShows());
}

// With a delay of zero the earliest time is the start itself, and 0 > 0 is false. Tests that want
// an interstitial straight away must run one frame first.
TEST_F(AdsManagerTest, WithNoDelayAnInterstitialAskedForInTheStartFrameIsStillRefused) {
    Start(DummySettings());
    EXPECT_FALSE(InterstitialShows()) << "now equals the earliest time";
    Frame();
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsManagerTest, OfTwoRewardedRequestsOnlyTheSecondIsCalledBack) {
    Start(DummySettings());
    AdsManager::RequestRewardBasedVideo();
    // The tens digit names the request and the units digit the reward, so 21 means that the second
    // request was called back with true.
    std::vector<int> calls;
    AdsManager::ShowRewardBasedVideo([&calls](bool reward) { calls.push_back(reward ? 11 : 10); });
    AdsManager::ShowRewardBasedVideo([&calls](bool reward) { calls.push_back(reward ? 21 : 20); });
    Frame();
    EXPECT_TRUE(Dummy().IsRewardedVideoShown());
    Tap("GetReward");
    EXPECT_EQ(calls, std::vector<int>{21});
    Frames(4);
    EXPECT_EQ(calls, std::vector<int>{21}) << "exactly once";
}

// Nothing can be shown here, so both requests end in a failure that is delivered on a later frame.
// The second replaces the first while that result is still pending, and only the second callback
// runs.
TEST_F(AdsManagerTest, ARequestReplacedBeforeItsResultRunsGetsNothing) {
    auto settings = DummySettings();
    settings->rewardedVideoType = AdvertisingModules::Disable;
    Start(settings);
    std::vector<int> calls;
    AdsManager::ShowRewardBasedVideo([&calls](bool) { calls.push_back(1); }, false);
    AdsManager::ShowRewardBasedVideo([&calls](bool) { calls.push_back(2); }, false);
    Frame();
    EXPECT_EQ(calls, std::vector<int>{2});
}

class RewardedWithNothingLoaded : public AdsFixture, public ::testing::WithParamInterface<bool> {};

// No request comes before the show call, which is what leaves nothing loaded.
TEST_P(RewardedWithNothingLoaded, CallsBackFalseOnTheNextFrameWithTheMessageOnlyWhenAsked) {
    const bool showErrorMessage = GetParam();
    Start(DummySettings());
    // Optional, so that "not called yet" can be told apart from "called with false".
    std::optional<bool> result;
    AdsManager::ShowRewardBasedVideo([&result](bool reward) { result = reward; }, showErrorMessage);
    EXPECT_FALSE(result.has_value()) << "never inside the call";
    Frame();
    EXPECT_EQ(result, std::optional<bool>(false));
    const FloatingMessage* message = FloatingMessage::Published();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->windowRectTransform->GetObject().ActiveSelf(), showErrorMessage);
    EXPECT_EQ(message->floatingText->text, showErrorMessage ? "Network error. Please try again later" : "");
}

INSTANTIATE_TEST_SUITE_P(ErrorMessage, RewardedWithNothingLoaded, ::testing::Bool());

TEST_F(AdsManagerTest, TheFirstAdsWaitForConsentAndLoadOnTheNextAttemptAfterTheAnswer) {
    auto settings = DummySettings();
    settings->isGDPREnabled = true;
    // The second argument turns on the routine that keeps trying to load the first ads.
    Start(settings, true);
    Frames(40);  // ten seconds of attempts
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy));
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    ASSERT_TRUE(GDPRPanel::IsPanelOpened());

    Tap("Accept");
    EXPECT_EQ(context.preferences.TryGetInt(AdsManager::GDPR_PREF_NAME), std::optional<int>(1));
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy))
        << "the answer starts the network";
    // Fifteen seconds, because the wait between attempts grows and a shorter run could end before
    // the next one.
    Frames(60);  // the next attempt, whose wait has grown meanwhile
    EXPECT_TRUE(AdsManager::IsFirstAdLoaded());
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
    EXPECT_TRUE(Dummy().IsBannerShown());
    const nlohmann::json state = AdsManager::DescribeState();
    EXPECT_EQ(state["consent"], 1);
    EXPECT_EQ(state["firstAdsLoaded"], true);
    EXPECT_EQ(state["showing"]["banner"], true);
    EXPECT_EQ(state["rewardedVideo"], (nlohmann::json{{"network", "Dummy"}, {"loaded", true}}));
}

TEST_F(AdsManagerTest, WithEveryKindSwitchedOffTheFirstAdsSucceedAtOnceAndRequestNothing) {
    auto settings = DummySettings();
    settings->bannerType = settings->interstitialType = settings->rewardedVideoType =
        AdvertisingModules::Disable;
    int loads = 0;
    // Subscribed before start-up, so that a load during start-up would be counted as well.
    AdsManager::OnRewardedAdLoadedEvent().Subscribe([&loads] { ++loads; });
    AdsManager::OnInterstitialLoadedEvent().Subscribe([&loads] { ++loads; });
    Start(settings);
    EXPECT_TRUE(AdsManager::LoadFirstAds());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(AdsManager::DummyController(), nullptr) << "no placeholder canvas without a placeholder kind";
    EXPECT_FALSE(AdsManager::Handler(AdvertisingModules::Dummy)->IsInitialized());
}

TEST_F(AdsManagerTest, ANetworkWithoutAHandlerIsNotActiveAndSaysSoWhenLogging) {
    auto settings = DummySettings();
    settings->systemLogs = true;
    settings->interstitialType = AdvertisingModules::IronSource;
    Start(settings);
    EXPECT_TRUE(log.Contains("[AdsManager]: Interstitial type (IronSource) is selected, but isn't active!"));
    EXPECT_FALSE(AdsManager::IsModuleActive(AdvertisingModules::IronSource));
    // Leaves the start frame, so the refusal below comes from the missing handler and not from the
    // spacing rule.
    Frame();
    EXPECT_FALSE(InterstitialShows());
    Frame();
    EXPECT_EQ(interstitialResults, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::LoadFirstAds())
        << "a used network that never starts keeps the first ads waiting";

    AdsManager::Init(AdsManagerInitModule{}, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[AdsManager]: Module already exists!"), 1);
}

}  // namespace
}  // namespace game
