// The whole game with every advert served by the AdMob handler over the stand-in network, its first loads
// failing on purpose: consent, a level won and its reward multiplied by a watched rewarded ad, a crash with
// its interstitial, and a skip bought with another rewarded ad. The network's clock follows the game's
// frames, and what falls due is delivered before the next frame, so the run is the same every time.

#include <gtest/gtest.h>

#include <atomic>

#include "engine/platform/ad_network.h"
#include "engine/input/input_event.h"
#include "engine/platform/ad_page.h"
#include "game/ads/admob_handler.h"
#include "game/ads/ads_manager.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "tests/game/scene/game_player.h"

namespace {

using engine::AdKind;
using game::UIController;
using whole_game::Player;

// Plays whole levels with adverts coming from a network whose time is driven by the game's frames.
// Before each frame a hook copies the game's time into a shared clock, tells the network, and
// waits until it is idle, so an advert arrives at the same frame in every run. Each test begins
// with the consent step, which also hands that clock to the network, and then plays on to a win or
// a crash. Results are read from the ads manager's state, the coins and the level number, often a
// second late so that a double payment or skip would show.
const std::string AD_CLOSE = std::string(engine::AD_PAGE_NAME) + "/" + engine::AD_PAGE_CLOSE_NAME;

// Both the frame hook and the network's clock function hold `this`, so the object has to stay
// where it was built; the atomic member already rules out copying it.
class AdMobGame {
public:
    explicit AdMobGame(int level)
        : player(level, game::HeadlessGame::Launch::First, Player::GameContent(),
                 {.settingsFile = "ads-admob.json",
                  .failures = {{AdKind::Interstitial, "x"}, {AdKind::Rewarded, "x"}}}) {
        // Set in the constructor's body because the hook writes `clock`, which is declared after
        // `player` and so isn't built until the initialisers are done.
        player.beforeEachFrame = [this] { NetworkCatchesUp(); };
    }

    /// A first launch: the consent panel answered (`answer`, yes by default), then the banner up and a
    /// rewarded ad loaded, each kind's first load having failed.
    testing::AssertionResult Consent(const char* answer = whole_game::ACCEPT) {
        if (!player.game.Problems().empty())
            return testing::AssertionFailure() << player.game.Problems().front();
        // Installed before the consent button is tapped, so the loads and retries waited for below
        // are timed by the game's frames.
        Handler().SetNetworkClock([this] { return clock.load(); });
        if (!player.WaitFor([] { return Player::Showing("consentPanel"); }, 1.0f))
            return testing::AssertionFailure();
        if (!player.Tap(answer)) return testing::AssertionFailure() << "no consent button " << answer;
        if (!player.WaitFor([&] { return State()["banner"]["shown"].get<bool>(); }, 5.0f)) {
            return testing::AssertionFailure() << "no banner: " << State().dump();
        }
        // The first rewarded load is made to fail, so this flag can only turn true through a
        // retry.
        if (!player.WaitFor([&] { return State()["rewardedVideo"]["loaded"].get<bool>(); }, 5.0f)) {
            return testing::AssertionFailure() << "the failed first load is not retried: " << State().dump();
        }
        return testing::AssertionSuccess();
    }

    game::AdMobHandler& Handler() {
        // The cast is unchecked: it relies on the handler registered for AdMob being an
        // AdMobHandler.
        return *static_cast<game::AdMobHandler*>(game::AdsManager::Handler(game::AdvertisingModules::AdMob));
    }
    // Each call takes a new snapshot, which is why the waits call it inside their lambdas instead
    // of keeping the result. A key missing from it reads as null, and get<bool>() on null throws,
    // so a renamed key ends a test with an exception and not a timeout.
    nlohmann::json State() { return game::AdsManager::DescribeState()["admob"]; }
    bool PageOpen() { return player.game.Context().world.Find(engine::AD_PAGE_NAME) != nullptr; }

    /// The network's clock moves to the game's, and what then falls due is delivered before the frame.
    void NetworkCatchesUp() {
        engine::AdNetwork* network = Handler().Network();
        if (!network) return;
        // The order matters: the new time is stored first, the network is then told to look at it,
        // and the wait lets the work that falls due finish before the frame runs.
        clock = player.game.Context().time.UnscaledTimeSinceStart();
        network->ClockChanged();
        network->WaitUntilIdle();
    }
    /// A full-screen ad page opens; it is watched for `seconds` and closed.
    testing::AssertionResult WatchAndClose(float seconds) {
        if (!player.WaitFor([this] { return PageOpen(); }, 2.0f)) {
            return testing::AssertionFailure() << "no ad page";
        }
        player.Seconds(seconds);
        // The result of the tap is passed on, so a page whose close button can't be pressed fails
        // the caller's assertion.
        return player.Tap(AD_CLOSE);
    }

    Player player;
    // Atomic so that the network may read it from another thread while the frame hook writes it.
    std::atomic<double> clock = 0.0;
};

TEST(WholeGameAdMob, ALevelWonIsRewardedThriceByAWatchedRewardedAdOnceItsFailedLoadIsRetried) {
    AdMobGame ads(1);
    Player& player = ads.player;
    ASSERT_TRUE(ads.Consent());

    ASSERT_TRUE(player.AssembleLevelOne().empty());
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f));
    EXPECT_FALSE(ads.PageOpen()) << "an interstitial comes no sooner than 30 s after the start";
    // Read before the level's reward has been added, as the wait below expects the total to rise
    // by exactly one reward from here.
    const int picked = Player::Coins();
    const int reward = game::LevelController::LevelReward();
    const game::UIComplete& complete = *UIController::GetPage<game::UIComplete>();
    ASSERT_TRUE(player.WaitFor([&] { return Player::Coins() == picked + reward; }, 5.0f)) << Player::Coins();
    // The button fades in, and the tap waits until it is fully opaque.
    ASSERT_TRUE(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 5.0f));
    ASSERT_TRUE(player.Tap("UI/UIComplete/Multiply"));
    ASSERT_TRUE(ads.WatchAndClose(6.0f)) << "the reward is earned after 5 s of watching";
    // The win pays one reward and the advert three more: with 5 coins and a reward of 10, the
    // total goes to 15 and then to 45.
    ASSERT_TRUE(player.WaitFor([&] { return Player::Coins() == picked + 4 * reward; }, 2.0f))
        << Player::Coins();
    player.Seconds(1.0f);
    EXPECT_EQ(Player::Coins(), picked + 4 * reward) << "paid once";
    // The tap itself is the condition, so it is tried again until the button accepts it.
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap("UI/UIComplete/Continue"); }, 3.0f));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 3.0f));
    EXPECT_EQ(Player::Level(), 2);
    EXPECT_TRUE(player.WaitFor([&] { return ads.State()["rewardedVideo"]["loaded"].get<bool>(); }, 5.0f))
        << "the next rewarded ad is asked for after the close";
}

struct ConsentCase {
    const char* button;
    int stored;       ///< "GDPR_STATE" after the answer
    const char* npa;  ///< on banner and interstitial requests: "1" asks for non-personalised adverts
};

class WholeGameConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(WholeGameConsent, TheAnswerIsStoredAndDecliningAlwaysAsksForNonPersonalisedAdverts) {
    const ConsentCase& answer = GetParam();
    AdMobGame ads(1);
    ASSERT_TRUE(ads.Consent(answer.button));
    // The default of -1 tells an answer that was never stored from a stored refusal, which is 0.
    EXPECT_EQ(ads.player.game.Context().preferences.GetInt(game::AdsManager::GDPR_PREF_NAME, -1), answer.stored);
    // Consent() has waited only for the banner and the rewarded ad; the interstitial's extras are
    // checked below, so its load is awaited too.
    ASSERT_TRUE(ads.player.WaitFor([&] { return ads.State()["interstitial"]["loaded"].get<bool>(); }, 5.0f));
    const nlohmann::json extras = ads.State()["lastRequestExtras"];
    EXPECT_EQ(extras["banner"]["npa"], answer.npa) << extras.dump();
    EXPECT_EQ(extras["interstitial"]["npa"], answer.npa) << extras.dump();
    EXPECT_TRUE(extras["rewardedVideo"].empty()) << extras.dump();
}

INSTANTIATE_TEST_SUITE_P(Answers, WholeGameConsent,
                         ::testing::Values(ConsentCase{whole_game::ACCEPT, 1, "0"},
                                           ConsentCase{"GDPRPanel/Consent/Card/Decline", 0, "1"}),
                         [](const auto& param) { return param.param.stored == 1 ? "Accept" : "Decline"; });

TEST(WholeGameAdMob, KeysUnderTheNetworksAdPageGoToItAloneAndEscapeClosesItUnearned) {
    AdMobGame ads(1);
    Player& player = ads.player;
    ASSERT_TRUE(ads.Consent());
    ASSERT_TRUE(player.AssembleLevelOne().empty());
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f));
    const game::UIComplete& complete = *UIController::GetPage<game::UIComplete>();
    ASSERT_TRUE(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 5.0f));
    // Gives the win's own reward time to be paid, so that the coins noted next change only if the
    // advert pays.
    player.Seconds(2.0f);
    const int coins = Player::Coins();
    ASSERT_TRUE(player.Tap("UI/UIComplete/Multiply"));
    ASSERT_TRUE(player.WaitFor([&] { return ads.PageOpen(); }, 2.0f));

    // Press and release are fed in separate frames, so the game sees the key held for one frame
    // before it goes up.
    const auto press = [&](engine::Key key) {
        player.game.Context().input.Feed(engine::KeyEvent{key, true, false});
        player.Frames(1);
        player.game.Context().input.Feed(engine::KeyEvent{key, false, false});
        player.Frames(1);
    };
    press(engine::Key::Space);
    player.Seconds(0.5f);
    EXPECT_TRUE(ads.PageOpen());
    EXPECT_TRUE(Player::Displayed<game::UIComplete>()) << "the hidden \"No thanks\" was not pressed";
    // By now the page has been open for little more than half a second, well under the 5 s that
    // earn the reward, so closing it must leave the coins as they were.
    press(engine::Key::Escape);
    player.Seconds(0.5f);
    EXPECT_FALSE(ads.PageOpen()) << "Escape closes the ad before its reward is earned";
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 3.0f)) << "the offer refused, once";
    player.Seconds(1.0f);
    EXPECT_EQ(Player::Coins(), coins);
    // Refusing the multiplied reward doesn't undo the win: the game still moves on to level 2.
    EXPECT_EQ(Player::Level(), 2);
}

TEST(WholeGameAdMob, ACrashShowsTheHandlersInterstitialAndASkipIsBoughtWithARewardedAdOnce) {
    const int level = whole_game::LevelThatCrashesFilled();
    ASSERT_GT(level, 0) << "no level's rover filled in the tray's order falls";
    AdMobGame ads(level);
    Player& player = ads.player;
    ASSERT_TRUE(ads.Consent());
    ASSERT_TRUE(player.WaitFor([&] { return ads.State()["interstitial"]["loaded"].get<bool>(); }, 5.0f))
        << ads.State().dump();
    // Without both the load awaited above and this pause, the crash would come too early for an
    // interstitial and the page expected after it would not open.
    player.Seconds(30.0f);  // the interstitial spacing from the start

    ASSERT_TRUE(player.FillTray().empty());
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGameOver>, 60.0f)) << "the filled rover falls";
    // Half a second is enough here, since an interstitial has no reward to earn; the rewarded ad
    // for the skip below is watched for 6 s, past the 5 s mark.
    ASSERT_TRUE(ads.WatchAndClose(0.5f)) << "the crash's interstitial: " << ads.State().dump();
    EXPECT_TRUE(Player::Displayed<game::UIGameOver>());
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap("UI/UIGameOver/Skip"); }, 3.0f));
    ASSERT_TRUE(ads.WatchAndClose(6.0f));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 3.0f));
    player.Seconds(1.0f);
    // Checked a second after the menu appears, so a skip applied twice would show as level + 2.
    EXPECT_EQ(Player::Level(), level + 1) << "the watched advert skipped the level, once";
    EXPECT_FALSE(ads.PageOpen());
    EXPECT_TRUE(player.WaitFor([&] { return ads.State()["interstitial"]["loaded"].get<bool>(); }, 5.0f))
        << "the next interstitial is asked for after the close";
}

}  // namespace
