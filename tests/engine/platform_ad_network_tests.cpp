// The ad network stand-in: events come on its own thread once their latency has passed on its clock,
// scripted failures come first and in order, requests' extras are recorded, a destroyed ad hears nothing
// more, and a rewarded ad's reward follows the watching time and the configured order around the close.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/ad_page.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    // The network reads the time by calling back into the fixture, so it must not outlive it.
    // Tests keep it in a local, declared before the ads that refer to it, so the ads are destroyed
    // first.
    std::unique_ptr<AdNetwork> MakeNetwork(AdNetworkSettings settings) {
        return std::make_unique<AdNetwork>(std::move(settings), [this] { return clock.load(); });
    }
    // The one place where the network's time moves. The clock is set first, then the network is
    // told to look at it, then the test waits for the worker; without the wait a check could run
    // before the callback it expects.
    void Advance(AdNetwork& network, double seconds) {
        clock = clock + seconds;
        network.ClockChanged();
        network.WaitUntilIdle();
    }
    /// Notes an event as it arrives, with whether it came on the worker thread.
    std::function<void()> Note(std::string name) {
        // Expected lists carry no suffix, so an event delivered on the test's own thread shows up
        // as "name@main" and fails the comparison.
        return [this, name] {
            const std::lock_guard lock(mutex);
            events.push_back(name + (std::this_thread::get_id() == mainThread ? "@main" : ""));
        };
    }
    // Returns a copy made under the lock, since the worker may append while the test is comparing.
    std::vector<std::string> Events() {
        const std::lock_guard lock(mutex);
        return events;
    }

    Context context;
    std::atomic<double> clock = 0.0;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> events;
};

TEST_F(AdNetworkTest, LoadsAnswerOnTheWorkerAfterTheirLatencyScriptFirstThenTheFailureRate) {
    AdNetworkSettings settings;
    settings.loadLatency = 2.0;
    settings.failureRate = 1.0;
    // One letter for each scripted load: the first answer is a success, the second a failure. The
    // third load finds the script used up and falls to the failure rate, where 1.0 means it fails
    // too.
    settings.failures[AdKind::Interstitial] = "ox";
    auto network = MakeNetwork(settings);
    InterstitialAd ad(*network, "unit");
    ad.OnAdLoaded = Note("loaded");
    // The message is known only when the event arrives, so the note is built and called on the
    // spot, still on the delivering thread.
    ad.OnAdFailedToLoad = [this](const std::string& message) { Note("failed: " + message)(); };

    for (const char* expected : {"loaded", "failed: No fill.", "failed: No fill."}) {
        ad.LoadAd(AdRequest().AddExtra("npa", expected));
        Advance(*network, 1.0);
        // One second into a two second latency the request is already counted but not answered. In
        // the first round that is 0 events against 1 load.
        EXPECT_EQ(Events().size() + 1, static_cast<std::size_t>(network->Loads(AdKind::Interstitial)))
            << "answered before its latency";
        Advance(*network, 1.0);
        ASSERT_FALSE(Events().empty());
        EXPECT_EQ(Events().back(), expected);
        EXPECT_EQ(ad.IsLoaded(), std::string(expected) == "loaded");
    }
    using Extras = std::map<std::string, std::string>;
    // The extras are those of the latest request, not the first, whose value was "loaded". A kind
    // that was never requested has none at all.
    EXPECT_EQ(network->LastRequestExtras(AdKind::Interstitial), (Extras{{"npa", "failed: No fill."}}));
    EXPECT_EQ(network->LastRequestExtras(AdKind::Banner), std::nullopt);
}

TEST_F(AdNetworkTest, ADestroyedAdHearsNothingOfItsPendingLoad) {
    AdNetworkSettings settings;
    settings.loadLatency = 1.0;
    auto network = MakeNetwork(settings);
    auto ad = std::make_unique<InterstitialAd>(*network, "unit");
    ad->OnAdLoaded = Note("loaded");
    ad->LoadAd(AdRequest());
    // The load still has its full second to run when the ad goes. The clock then passes that
    // moment with the network alive, so a late callback would be noted.
    ad.reset();
    Advance(*network, 2.0);
    EXPECT_TRUE(Events().empty());
}

struct RewardOrderCase {
    const char* name;
    bool rewardAfterClose;
    // Seconds of frames to run before closing, in steps of 0.5, against a reward time of 2.
    float watched;
    std::vector<std::string> expected;
};

class RewardOrder : public AdNetworkTest, public ::testing::WithParamInterface<RewardOrderCase> {};

TEST_P(RewardOrder, FollowsTheWatchingTimeAndTheSettings) {
    const RewardOrderCase& test = GetParam();
    AdNetworkSettings settings;
    settings.loadLatency = 0.0;
    settings.rewardSeconds = 2.0;
    settings.rewardAfterClose = test.rewardAfterClose;
    auto network = MakeNetwork(settings);
    RewardedAd ad(*network, "unit");
    ad.OnAdFailedToShow = [this](const std::string&) { Note("failedToShow")(); };
    ad.OnAdOpening = Note("opening");
    ad.OnUserEarnedReward = [this](const AdReward&) { Note("reward")(); };
    ad.OnAdClosed = Note("closed");

    // Nothing is loaded yet, so this call must fail; it is where "failedToShow" at the head of
    // each expected list comes from.
    ad.Show();
    ad.LoadAd(AdRequest());
    // Even with no latency the answer comes from the worker, so the test has to wait for it before
    // showing.
    Advance(*network, 0.0);
    ad.Show();
    // Watching time comes from game frames, not from the network's clock. 0.5 is exact in a float,
    // so 1.5 gives 3 frames, short of the reward, and 2.0 gives exactly the 4 that earn it.
    for (float watched = 0.0f; watched < test.watched; watched += 0.5f) context.loop.RunFrame(0.5f);
    context.world.Find(AD_PAGE_NAME)->GetComponent<AdPage>()->Close();
    // Lets the worker deliver what the close set off before the order is compared.
    Advance(*network, 0.1);
    EXPECT_EQ(Events(), test.expected);
    EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
}

INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardOrder,
    ::testing::Values(
        RewardOrderCase{"ClosedEarly", false, 1.5f, {"failedToShow", "opening", "closed"}},
        RewardOrderCase{"RewardBeforeClose", false, 2.0f, {"failedToShow", "opening", "reward", "closed"}},
        RewardOrderCase{"RewardAfterClose", true, 2.0f, {"failedToShow", "opening", "closed", "reward"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdNetworkTest, TheRewardedPageCoversTheGameDarkWithItsCloseButtonAndCountdown) {
    LogCapture quiet;
    context.screen.SetSize(720, 1280);
    OffscreenView view(context, 720, 1280);
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    // Five seconds to watch, less the single one second frame below, gives the "4 s" checked at
    // the end.
    AdPage::Open(5.0, [](bool) {});
    context.loop.RunFrame(1.0f);
    Image image;
    ASSERT_TRUE(view.Read(image));
    const Color corner = image.GetPixel(4, 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.4f) << "the page is dark all over";
    const UiRect close = context.world.Find(AD_PAGE_CLOSE_NAME)->GetComponent<RectTransform>()->ScreenRect();
    // Samples the button halfway across but only 15% of its height in from min.y, away from its
    // centre.
    const Color face = image.GetPixel(static_cast<int>(close.min.x + close.Size().x * 0.5f),
                                      static_cast<int>(close.min.y + close.Size().y * 0.15f));
    // Compares sums of the three channels, each sum running from 0 to 3, so the button need only
    // be clearly brighter than the page and no exact colour is fixed.
    EXPECT_GT(face.r + face.g + face.b, corner.r + corner.g + corner.b + 0.3f)
        << "the close button stands out";
    EXPECT_EQ(context.world.Find("Countdown")->GetComponent<Text>()->text, "Reward in 4 s");
}

}  // namespace
}  // namespace engine
