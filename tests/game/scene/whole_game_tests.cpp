// The whole game played through its real screens, as a player taps them: the first launch with the
// consent panel, a level won and its reward multiplied by an advert, crashes and the skip they offer, and a
// rewarded advert asked for while its network is switched off.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <limits>
#include <set>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/scene/simulation.h"
#include "game/ui/floating_message.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"
#include "tests/support/temp_folder.h"

namespace {

using game::UIController;
using whole_game::Player;

constexpr const char* PLAY = "UI/UIMainMenu/Play";
constexpr const char* CLOSE_REWARDED = "AdsDummyCanvas/RewardedVideo/Card/Close";
constexpr const char* CLOSE_INTERSTITIAL = "AdsDummyCanvas/Interstitial/Card/Close";
constexpr const char* SKIP = "UI/UIGameOver/Skip";

// Has the form of a predicate, so that WaitFor can poll it as well as a check call it directly.
bool FirstAdsLoaded() { return game::AdsManager::DescribeState()["firstAdsLoaded"].get<bool>(); }

/// The coins in flight from the reward to the counter.
int FlyingCoins(const engine::Object& ui) {
    int flying = 0;
    for (const engine::Transform* child : ui.GetTransform().Children()) {
        const engine::Object& object = child->GetObject();
        // An inactive object is skipped together with everything below it, so a coin under a
        // hidden parent is not counted.
        if (!object.ActiveSelf()) continue;
        // The name test adds 1 or 0 and the recursion adds the coins further down: one coin
        // directly under the object and two under an active child make 3.
        flying += object.Name().starts_with("Flying coin") + FlyingCoins(object);
    }
    return flying;
}

// Follows one player through consent, assembly, the win, the counted reward, the advert and the
// way back to the menu. Each stage starts from the state the one before it left, so the order of
// the steps matters.
TEST(WholeGame, AFirstLaunchAsksForConsentThenALevelIsWonAndItsRewardMultipliedByAnAdvert) {
    Player player(1, game::HeadlessGame::Launch::First);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(0.5f);
    EXPECT_TRUE(Player::Showing("consentPanel"));
    // A null consent means the question is still open, which differs from any stored answer.
    // Accepting below stores 1.
    EXPECT_TRUE(game::AdsManager::DescribeState()["consent"].is_null());
    EXPECT_FALSE(FirstAdsLoaded()) << "nothing loads before the player answers";

    ASSERT_TRUE(player.Tap(whole_game::ACCEPT));
    EXPECT_FALSE(Player::Showing("consentPanel"));
    EXPECT_EQ(player.game.Context().preferences.TryGetInt(game::AdsManager::GDPR_PREF_NAME), 1);
    ASSERT_TRUE(player.WaitFor(FirstAdsLoaded, 10.0f));
    const nlohmann::json ads = game::AdsManager::DescribeState();
    EXPECT_TRUE(ads["rewardedVideo"]["loaded"].get<bool>());
    EXPECT_TRUE(ads["interstitial"]["loaded"].get<bool>());
    EXPECT_TRUE(ads["showing"]["banner"].get<bool>());
    EXPECT_TRUE(Player::Displayed<game::UIMainMenu>());

    const std::vector<std::string> problems = player.AssembleLevelOne();
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(player.Tap(PLAY));
    EXPECT_TRUE(game::LevelController::Rover()->IsRunning());
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f)) << "the run reaches the finish";
    // The level number has already moved on when the page appears; it does not wait for Continue
    // to be tapped.
    EXPECT_EQ(Player::Level(), 2);
    EXPECT_FALSE(Player::Showing("interstitial")) << "too soon after the start for one";
    // Taken before the reward reaches the balance, this is the baseline for the sums below, which
    // would come out wrong if it were read later.
    const int picked = Player::Coins();
    EXPECT_GT(picked, 0) << "level 1's coins lie on the rover's way";

    const game::UIComplete& complete = *UIController::GetPage<game::UIComplete>();
    const int reward = game::LevelController::LevelReward();
    // With a reward of 0 the later balance checks would hold even if nothing were ever paid.
    ASSERT_GT(reward, 0);
    const engine::Object& ui = *player.Find("UI");
    // Collects the different texts the label shows while the wait polls. More than two entries
    // means that at least one amount appeared besides the starting +0 and the final sum.
    std::set<std::string> rewardsShown;
    ASSERT_TRUE(player.WaitFor(
        [&] {
            rewardsShown.insert(complete.rewardAmountText->text);
            return FlyingCoins(ui) > 0;
        },
        3.0f))
        << "coins fly to the counter";
    EXPECT_EQ(complete.rewardAmountText->text, "+" + std::to_string(reward)) << "counted up before the flight";
    EXPECT_TRUE(rewardsShown.contains("+0"));
    EXPECT_GT(rewardsShown.size(), 2u) << "counted up through the numbers between";
    ASSERT_TRUE(player.WaitFor([&] { return Player::Coins() == picked + reward; }, 3.0f)) << Player::Coins();
    EXPECT_EQ(complete.coinsAmountsText->text, std::to_string(picked + reward));

    // The multiply button fades in, and the tap waits until its group is fully opaque.
    ASSERT_TRUE(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 3.0f));
    ASSERT_TRUE(player.Tap("UI/UIComplete/Multiply"));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    ASSERT_TRUE(player.Tap(whole_game::GET_REWARD));
    // The plain reward is already in the balance, so the advert adds three more of it. With 5
    // coins picked up and a reward of 20, the balance goes from 25 to 85.
    ASSERT_TRUE(player.WaitFor([&] { return Player::Coins() == picked + 4 * reward; }, 3.0f)) << Player::Coins();
    EXPECT_FALSE(Player::Showing("rewardedVideo"));
    // The extra second gives a second payment time to arrive, which the check on the next line
    // would then catch.
    player.Seconds(1.0f);
    EXPECT_EQ(Player::Coins(), picked + 4 * reward) << "paid once";

    // The tap itself is the condition: it is tried again until it succeeds, so the test needs no
    // knowledge of when the button becomes usable.
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap("UI/UIComplete/Continue"); }, 3.0f));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(0.5f);  // the menu loads the level behind it
    EXPECT_FALSE(Player::Displayed<game::UIComplete>());
    // Compares addresses, so the level laid out has to be the database's own entry for level 2,
    // not merely one that looks like it.
    EXPECT_EQ(game::LevelController::GetLevel(), &game::GameController::GetLevelDatabase()->GetLevel(2));
    EXPECT_FALSE(game::LevelController::Rover()->IsRunning());
}

// Starts with the level number at the largest int and the balance just below it, then passes
// through each way of gaining coins or levels. An addition without a limit would overflow.
TEST(WholeGame, TheBalanceAndTheLevelNumberStopAtTheTopThroughPickUpsAWinItsRewardAndAdverts) {
    constexpr int TOP = std::numeric_limits<int>::max();
    Player player(TOP);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    // Leaves room for 7 coins, so the balance reaches the top during the run only if the pick-ups
    // are worth at least 7.
    game::GameController::SetCoins(TOP - 7);
    // Level numbers beyond the database wrap round to its start. Subtracting 1 first and adding it
    // back keeps the result between 1 and the number of levels: with 10 levels, level 10 stays 10
    // instead of becoming 0, and 2147483647 gives 7.
    const int played = (TOP - 1) % game::GameController::GetLevelDatabase()->LevelsAmount() + 1;
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.json", played);
    engine::ContentFile file = engine::ContentFile::Load(Player::GameContent() / "solutions" / name);
    const game::Solution solution = game::ReadSolution(file);
    ASSERT_FALSE(file.HasErrors()) << file.Errors().front();
    // The solution is mounted directly here instead of being dragged by the player; the same
    // solution is then handed to PlayRun to drive the launched rover.
    ASSERT_TRUE(game::DropParts(solution, player.game).empty());
    ASSERT_TRUE(player.Tap(PLAY));
    const game::SimulationOutcome run = game::PlayRun(solution, player.game);
    ASSERT_EQ(run.result, game::SimulationOutcome::Result::Finished) << game::ResultName(run.result);
    EXPECT_GT(run.coins, 0) << "coins lie on the way";
    EXPECT_EQ(Player::Level(), TOP) << "a level won at the top stays there";
    EXPECT_EQ(Player::Coins(), TOP) << "the pick-ups stop at the top";

    const game::UIComplete& complete = *UIController::GetPage<game::UIComplete>();
    ASSERT_TRUE(player.WaitFor(
        [&] {
            // An interstitial may be up when the run ends. Closing it from inside the wait lets
            // the test go on whether one shows or not.
            if (Player::Showing("interstitial")) player.Tap(CLOSE_INTERSTITIAL);
            return Player::Displayed<game::UIComplete>();
        },
        10.0f));
    ASSERT_TRUE(player.WaitFor([&] { return complete.multiplyRewardButton.group->alpha == 1.0f; }, 5.0f));
    // The label still shows the full reward although the balance has no room for it; the limit
    // applies to the balance, not to the amount announced.
    EXPECT_EQ(complete.rewardAmountText->text, "+" + std::to_string(game::LevelController::LevelReward()));
    EXPECT_EQ(complete.coinsAmountsText->text, std::to_string(TOP)) << "the reward stops at the top";
    ASSERT_TRUE(player.Tap("UI/UIComplete/Multiply"));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    ASSERT_TRUE(player.Tap(whole_game::GET_REWARD));
    // Waiting for the continue button also leaves time for the multiplied reward to be paid before
    // the balance is checked again.
    ASSERT_TRUE(player.WaitFor([&] { return complete.continueButtonFade.group->alpha == 1.0f; }, 5.0f));
    ASSERT_TRUE(player.Tap("UI/UIComplete/Continue"));
    EXPECT_EQ(Player::Coins(), TOP) << "so does the multiplied one";
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    EXPECT_EQ(game::LevelController::GetLevel(), &game::GameController::GetLevelDatabase()->GetLevel(TOP));

    player.Seconds(1.0f);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Store"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);
    // The button is tried repeatedly for up to 10 s, because the rewarded video used a moment ago
    // has to be replaced by a newly loaded one first.
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap("UI/UIStore/Panel/GetCoins"); }, 10.0f));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    ASSERT_TRUE(player.Tap(whole_game::GET_REWARD));
    player.Seconds(0.5f);
    EXPECT_EQ(Player::Coins(), TOP) << "and the store's coins for an advert";
    EXPECT_EQ(UIController::GetPage<game::UIStore>()->coinsText->text, std::to_string(TOP));
}

/// Fills the tray in its own order, launches and waits for the game-over page. The same level again finds
/// the rover as it was launched, and launches that.
void Crash(Player& player) {
    player.Seconds(0.6f);  // the tray flies in
    // With no active snap points nothing is mounted yet and the tray has to be emptied onto the
    // rover. On a second call for the same level the parts are already in place, so this step is
    // passed over.
    if (game::LevelController::GetSlotsController()->activeSnaps.empty()) {
        const std::vector<std::string> problems = player.FillTray();
        // A fatal assertion in a helper leaves only the helper, so a test that calls it carries on
        // with its own next check.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    ASSERT_TRUE(player.Tap(PLAY));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGameOver>, 60.0f)) << "the filled rover falls";
    EXPECT_TRUE(game::LevelController::Rover()->IsCrashed());
}

// Crashes twice on the same level. The first skip is declined and leaves the level as it was; the
// second is paid for with a watched advert and moves on by one.
TEST(WholeGame, ACrashOffersAnInterstitialThenASkipThatOnlyAWatchedAdvertPaysFor) {
    const int level = whole_game::LevelThatCrashesFilled();
    ASSERT_GT(level, 0) << "no level's rover filled in the tray's order falls";
    Player player(level);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    // The content spaces interstitials 30 s apart from the start: the player idles on the menu that long.
    const double spacing = game::AdsManager::Settings()->InterstitialShowingDelay();
    // The extra second puts the first crash clearly past the delay, so the interstitial expected
    // after it is due.
    player.Seconds(static_cast<float>(spacing) + 1.0f);

    Crash(player);
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("interstitial"); }, 2.0f));
    ASSERT_TRUE(player.Tap(CLOSE_INTERSTITIAL));
    EXPECT_FALSE(Player::Showing("interstitial"));
    EXPECT_TRUE(Player::Displayed<game::UIGameOver>());

    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(SKIP); }, 2.0f));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    // Closing the video without taking its reward counts as declining: the player goes back to the
    // menu and the level number stays.
    ASSERT_TRUE(player.Tap(CLOSE_REWARDED)) << "refused";
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(0.5f);
    EXPECT_EQ(Player::Level(), level);
    EXPECT_FALSE(Player::Displayed<game::UIGameOver>());
    EXPECT_FALSE(game::LevelController::Rover()->IsRunning());

    player.Seconds(1.0f);
    Crash(player);
    // An interstitial that was due would have had this second to appear, so its absence is not
    // just a matter of looking too early.
    player.Seconds(1.0f);
    EXPECT_FALSE(Player::Showing("interstitial")) << "the last one closed moments ago";
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(SKIP); }, 2.0f));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f))
        << "a new rewarded video was loaded after the last";
    ASSERT_TRUE(player.Tap(whole_game::GET_REWARD));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(0.5f);
    EXPECT_EQ(Player::Level(), level + 1);
    EXPECT_EQ(game::LevelController::GetLevel(), &game::GameController::GetLevelDatabase()->GetLevel(level + 1));
}

// Switches off one kind of advert in a copy of the content, then asks for it through the skip
// button. The player has to see a message and must not gain a level.
TEST(WholeGame, ARewardedAdvertWithTheNetworkDisabledShowsTheNetworkErrorAndPaysNothing) {
    testing_support::TempFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    // The content is copied because the next lines change its advert settings, and the original
    // folder is used by the other tests.
    std::filesystem::copy(Player::GameContent(), content, std::filesystem::copy_options::recursive);
    nlohmann::json ads = nlohmann::json::parse(std::ifstream(content / "ads.json"));
    ads["rewardedVideoType"] = "Disable";
    // The temporary stream closes here, so the changed settings are complete on disk before the
    // player loads them.
    std::ofstream(content / "ads.json") << ads.dump();

    const int level = whole_game::LevelThatCrashesFilled();
    ASSERT_GT(level, 0) << "no level's rover filled in the tray's order falls";
    Player player(level, game::HeadlessGame::Launch::Returning, content);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(2.0f);
    ASSERT_TRUE(FirstAdsLoaded()) << "the other kinds still load";
    ASSERT_FALSE(game::AdsManager::IsRewardBasedVideoLoaded());
    const game::FloatingMessage* message = game::FloatingMessage::Published();
    ASSERT_NE(message, nullptr);
    // The message window has to start hidden; otherwise finding it active after the skip would
    // prove nothing.
    EXPECT_FALSE(message->windowRectTransform->GetObject().ActiveSelf());

    Crash(player);
    ASSERT_TRUE(player.WaitFor([&] { return player.Tap(SKIP); }, 2.0f));
    player.Seconds(0.1f);
    // ActiveInHierarchy also asks that the window's parents are active, so this is a stricter
    // check than the one on the window's own flag before the crash.
    EXPECT_TRUE(message->windowRectTransform->GetObject().ActiveInHierarchy());
    EXPECT_EQ(message->floatingText->text, "Network error. Please try again later");
    EXPECT_FALSE(Player::Showing("rewardedVideo"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f)) << "an unavailable advert counts as declining";
    EXPECT_EQ(Player::Level(), level);
}

}  // namespace
