/*
 * Checks a running game after each frame against rules that must hold whatever the input: no
 * logged error, legal page sets, traceable coin and level changes, steady rover parts, and bounded
 * pools and tween lists. Event handlers only collect balances, purchases and watched adverts; the
 * per-frame checks then match what changed against what earlier events allow. A win opens a claim
 * to a reward, a paid reward opens a claim to a bonus, and a watched advert can be spent once.
 * Because the checks share these claims and the last seen states, their order within a frame
 * matters.
 */
#include "tests/monkey/monkey_watch.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <array>
#include <numeric>
#include <typeindex>

#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_level_number_text.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/soak/soak_gauges.h"

namespace monkey {

namespace {

using game::GameController;
using game::UIController;

/// The pages by bit, in the order of the legal sets below.
const std::array<std::type_index, 5> PAGES = {typeid(game::UIMainMenu), typeid(game::UIGame),
                                               typeid(game::UIComplete), typeid(game::UIGameOver),
                                               typeid(game::UIStore)};
const std::array<const char*, 5> PAGE_NAMES = {"UIMainMenu", "UIGame", "UIComplete", "UIGameOver", "UIStore"};
// Each value is 1 shifted by the page's index in PAGES, so the three lists must keep one order:
// UIComplete has index 2, hence 4.
constexpr unsigned MENU = 1, GAME = 2, COMPLETE = 4, GAME_OVER = 8, STORE = 16;
/// The sets of pages that may be shown together (docs/decisions.md): none, between two pages; each page
/// alone. A page on its way out (its animated hide under way) no longer counts.
constexpr std::array<unsigned, 6> LEGAL_PAGE_SETS = {0, MENU, GAME, COMPLETE, GAME_OVER, STORE};

/// Frames the pages must stay as they are before the menu counts as settled.
constexpr int SETTLED = 90;
/// Frames after which the pools and tween lists count as warm, and how often they are read.
constexpr long WARM = 600;
// WARM must stay a multiple of this (600 is 20 times 30), because Bounds returns early on other
// frames and would then never reach the one where it sets its caps.
constexpr long BOUNDS_EVERY = 30;

// Writes a page set for messages: 5 has bits 0 and 2 set and gives "{UIMainMenu, UIComplete}",
// while 0 gives "{}".
std::string Names(unsigned set) {
    std::string names = "{";
    for (std::size_t i = 0; i < PAGES.size(); ++i) {
        if (!(set & (1u << i))) continue;
        // A length above 1 means a name already follows the brace, so a comma is due.
        if (names.size() > 1) names += ", ";
        names += PAGE_NAMES[i];
    }
    return names + "}";
}

std::size_t PoolCopies(engine::Context& context) {
    std::size_t copies = 0;
    for (const soak::PoolSize& pool : soak::PoolSizes(context)) copies += pool.copies;
    return copies;
}

std::size_t TweenSlots() {
    const soak::TweenSlots slots = soak::TweenSlotLengths();
    return slots.update + slots.fixed + slots.late;
}

}  // namespace

CountingAds::CountingAds(std::shared_ptr<game::GameAds> inner) : inner_(std::move(inner)) {
    // The controller is handed this wrapper in place of the inner adverts, so the loaded event has
    // to be passed on for those who subscribe here.
    inner_->OnRewardedAdLoaded.Subscribe([this] { OnRewardedAdLoaded.Invoke(); });
}

void CountingAds::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    const bool tracing = std::getenv("CR_MONKEY_TRACE") != nullptr;
    if (tracing) std::cout << "monkey: a rewarded video is asked for" << std::endl;
    inner_->ShowRewardBasedVideo(
        [this, tracing, callback = std::move(callback)](bool hasReward) {
            if (tracing) std::cout << "monkey: the rewarded video answers " << hasReward << std::endl;
            // Only an advert that grants its reward counts; one closed early leaves nothing to
            // explain a later payout or skip.
            if (hasReward) ++unspent;
            if (callback) callback(hasReward);
        },
        showErrorMessage);
}

// Needs a game that has started, since it reads the controller at once. The coins and level found
// here are the baseline for the first frame's comparisons.
Watch::Watch(whole_game::Player& player) : player_(player) {
    GameController& controller = *GameController::Instance();
    ads_ = std::make_shared<CountingAds>(controller.ads);
    // The watch and the controller share the wrapper: the game asks it for videos while the checks
    // read and spend its count.
    controller.ads = ads_;
    // Each notified balance is kept, not just the last, so that several changes within one frame
    // can be judged one by one.
    coinsToken_ = GameController::OnCoinsChanged->Subscribe([this] { balances_.push_back(GameController::Coins()); });
    purchaseToken_ = game::StoreController::OnCoinsChanged().Subscribe([this] { ++purchases_; });
    coins_ = GameController::Coins();
    level_ = GameController::CurrentLevelNumber();
    if (std::getenv("CR_MONKEY_TRACE")) {
        const auto trace = [this](const char* what, game::PageType type) {
            std::cout << "monkey: at " << player_.game.Context().time.UnscaledTimeSinceStart() << " s " << what
                      << " " << type.name() << std::endl;
        };
        UIController::OnPageOpenedEvent->Subscribe([trace](game::UIPage*, game::PageType type) { trace("show", type); });
        UIController::OnPageClosedEvent->Subscribe([trace](game::UIPage*, game::PageType type) { trace("hide", type); });
    }
}

Watch::~Watch() {
    // Both handlers capture this watch, so they must be gone before it is.
    GameController::OnCoinsChanged->Unsubscribe(coinsToken_);
    game::StoreController::OnCoinsChanged().Unsubscribe(purchaseToken_);
}

// Returns the first broken rule, or an empty string. Pages goes first because Level reads its page
// set and calm count. CoinSteps goes before RoverParts, which overwrites the previous frame's
// running state, and before Level, so a win noted there backs a reward from the next frame on.
// After a finding the later checks are skipped and their state goes stale, so play should end
// there, as the test's loop does.
std::string Watch::AfterFrame() {
    ++frame_;
    for (; logLinesSeen_ < log_.Lines().size(); ++logLinesSeen_) {
        const engine::LogLine& line = log_.Lines()[logLinesSeen_];
        if (line.level == engine::LogLevel::Error) return "an error was logged: " + line.text;
    }
    std::string broken = Pages();
    if (broken.empty()) broken = CoinSteps();
    if (broken.empty()) broken = Level();
    if (broken.empty()) broken = RoverParts();
    if (broken.empty()) broken = Bounds();
    return broken;
}

std::string Watch::Pages() {
    unsigned shown = 0;
    for (std::size_t i = 0; i < PAGES.size(); ++i) {
        const game::UIPage* page = UIController::pagesLink->at(PAGES[i]).Get();
        if (page && page->IsPageDisplayed() && !page->IsPageHiding()) shown |= 1u << i;
    }
    if (shown != pages_ && std::getenv("CR_MONKEY_TRACE")) {
        std::cout << "monkey: at " << player_.game.Context().time.UnscaledTimeSinceStart() << " s the pages "
                  << Names(shown) << " are displayed" << std::endl;
    }
    // Restarts at 0 on a change and grows by one for each unchanged frame; Level compares it with
    // SETTLED.
    calm_ = shown == pages_ ? calm_ + 1 : 0;
    pages_ = shown;
    if (std::find(LEGAL_PAGE_SETS.begin(), LEGAL_PAGE_SETS.end(), shown) == LEGAL_PAGE_SETS.end())
        return "the pages " + Names(shown) + " are displayed together";
    return {};
}

// Replays the frame's balances in order and demands a cause for each step. From 100 coins,
// balances 101 and 102 are two steps of 1, both passing as pickups during a run; judged as one
// step of 2 they would match no pickup. The branches run from top to bottom, so when two amounts
// are equal the earlier cause with an open claim takes the step.
std::string Watch::CoinSteps() {
    const int reward = game::LevelController::LevelReward();
    const int bonus = reward * game::UIComplete::REWARD_MULTIPLIER;
    const int price = game::StoreController::Database().GetProductPrice(game::StoreProductType::EnvironmentSkin);
    const int forAds = game::StoreController::Database().CoinsForAdsAmount();
    std::string broken;
    const bool tracing = std::getenv("CR_MONKEY_TRACE") != nullptr;
    for (const int balance : balances_) {
        const int step = balance - coins_;
        if (tracing && step != 0) {
            std::cout << "monkey: at " << player_.game.Context().time.UnscaledTimeSinceStart() << " s the coins go "
                      << coins_ << " -> " << balance << " (rewards owed " << rewardsOwed_ << ", bonuses owed "
                      << bonusesOwed_ << ", adverts watched " << ads_->unspent << ")" << std::endl;
        }
        if (balance < 0) {
            // A repeated notification with the same balance needs no cause.
            broken = "the coins went below zero: " + std::to_string(balance);
        } else if (step == 0) {
        } else if (step == 1 && (wasRunning_ || game::LevelController::Rover()->IsRunning())) {
            ++counts_.pickups;
        } else if (step == reward && rewardsOwed_ > 0) {
            // Paying the reward uses up the win and opens its claim to one bonus.
            --rewardsOwed_;
            ++bonusesOwed_;
        } else if (step == bonus && bonusesOwed_ > 0 && ads_->unspent > 0) {
            // A bonus needs both a paid win and a watched advert, and uses up both, so the same
            // advert cannot also explain coins for adverts or a skipped level.
            --bonusesOwed_;
            --ads_->unspent;
            ++counts_.adverts;
        } else if (step == forAds && ads_->unspent > 0) {
            --ads_->unspent;
            ++counts_.adverts;
        } else if (step == -price && purchases_ > 0) {
            --purchases_;
            ++counts_.purchases;
        } else {
            broken = "the coins went from " + std::to_string(coins_) + " to " + std::to_string(balance) +
                     " with no traced cause";
        }
        coins_ = balance;
        if (!broken.empty()) break;
    }
    balances_.clear();
    // Purchases are not carried over: a price paid must show up in the same frame as the store's
    // event.
    purchases_ = 0;
    // The last notified balance must equal the real one; a difference means the coins changed
    // without an event. This is skipped after a break, when the remaining balances were not
    // replayed.
    if (broken.empty() && GameController::Coins() != coins_) {
        broken = "the coins went from " + std::to_string(coins_) + " to " + std::to_string(GameController::Coins()) +
                 " and the coin counters were not told";
    }
    coins_ = GameController::Coins();
    return broken;
}

std::string Watch::Level() {
    const game::RoverBehavior& rover = *game::LevelController::Rover();
    // True only in the frame where the finish first shows, so one finish cannot justify two level
    // changes.
    const bool finishedNow = rover.IsFinished() && !wasFinished_;
    wasFinished_ = rover.IsFinished();
    const int level = GameController::CurrentLevelNumber();
    if (level != level_) {
        const int from = level_;
        level_ = level;
        // Levels may only rise by one at a time: 4 to 5 goes on to the search for a cause, 4 to 6
        // or 4 to 3 is reported.
        if (level != from + 1)
            return "the level went from " + std::to_string(from) + " to " + std::to_string(level);
        if (finishedNow) {
            ++counts_.finishes;
            ++rewardsOwed_;
            // A bonus left unclaimed from an earlier win lapses with the next finish.
            bonusesOwed_ = 0;
        } else if (ads_->unspent > 0) {
            // Without a finish, the step up must have been bought with a watched advert, which is
            // spent here.
            --ads_->unspent;
            ++counts_.skips;
        } else {
            return "the level went from " + std::to_string(from) + " to " + std::to_string(level) +
                   " with neither a finish nor a watched advert";
        }
    }
    // The menu once settled, and a run under way, show the stored level: its label and its track.
    const bool settledMenu = pages_ == MENU && calm_ >= SETTLED && !rover.IsRunning();
    const bool runUnderWay = pages_ == GAME && calm_ >= SETTLED && rover.IsRunning();
    // Between these two states the label and track may still be changing, so nothing is asked of
    // them.
    if (!settledMenu && !runUnderWay) return {};
    const char* screen = settledMenu ? "the settled main menu" : "the run under way";
    const std::string label = std::string(game::UIGame::LEVEL_LABEL) + std::to_string(level);
    const game::UIGame* gamePage = UIController::GamePage();
    if (!game::UILevelNumberText::IsDisplayed.Get()) return std::string(screen) + " shows no level label";
    if (!gamePage->levelText || gamePage->levelText->text != label)
        return std::string(screen) + "'s level label does not read \"" + label + "\"";
    // Compares addresses: the laid-out level must be the database's own entry, not an equal copy.
    if (game::LevelController::GetLevel() != &GameController::GetLevelDatabase()->GetLevel(level))
        return std::string(screen) + " has not laid out level " + std::to_string(level);
    return {};
}

// Takes the parts list at the moment a run is first seen, as the reference for RoverParts. It
// keeps its own running flag, because wasRunning_ must hold the previous frame's state until
// CoinSteps has read it.
void Watch::NoteLaunch() {
    const game::RoverBehavior& rover = *game::LevelController::Rover();
    const bool running = rover.IsRunning();
    if (running && !runningAtLastLook_) {
        launchedWith_ = rover.parts;
        ++counts_.launches;
    }
    runningAtLastLook_ = running;
}

std::string Watch::RoverParts() {
    NoteLaunch();
    const game::RoverBehavior& rover = *game::LevelController::Rover();
    const bool running = rover.IsRunning();
    if (rover.IsCrashed() && !wasCrashed_) ++counts_.crashes;
    wasCrashed_ = rover.IsCrashed();
    wasRunning_ = running;
    // A crash may cost parts, so the comparison covers only a run that is still whole.
    if (!running || rover.IsCrashed()) return {};
    // The lists are compared as a whole, so a swapped part is caught even when the number stays
    // the same.
    if (rover.parts != launchedWith_) {
        return "the running rover launched with " + std::to_string(launchedWith_.size()) + " parts and has " +
               std::to_string(rover.parts.size()) + " now, or other ones";
    }
    return {};
}

// Caps growth relative to this game's own warm state. With 40 copies and 50 slots at frame 600,
// the caps become 180 and 264, and later readings above them are reported. A game shorter than
// that is not checked for growth.
std::string Watch::Bounds() {
    if (frame_ % BOUNDS_EVERY != 0) return {};
    engine::Context& context = player_.game.Context();
    const std::size_t copies = PoolCopies(context);
    const std::size_t slots = TweenSlots();
    if (frame_ == WARM) {
        poolCopiesCap_ = copies * 2 + 100;
        tweenSlotsCap_ = slots * 4 + 64;
    }
    if (frame_ < WARM) return {};
    if (copies > poolCopiesCap_)
        return "the pools hold " + std::to_string(copies) + " copies, past " + std::to_string(poolCopiesCap_);
    if (slots > tweenSlotsCap_)
        return "the tween lists have " + std::to_string(slots) + " slots, past " + std::to_string(tweenSlotsCap_);
    return {};
}

// Runs can exceed won plus crashed, as a run may end otherwise or still be going. Advert payouts
// cover coins only; adverts spent on a level appear as skips.
std::string Watch::Summary() const {
    const Counts& c = counts_;
    return std::to_string(c.launches) + " runs (" + std::to_string(c.finishes) + " won, " + std::to_string(c.crashes) +
           " crashed), " + std::to_string(c.skips) + " skips, " + std::to_string(c.pickups) + " coins picked up, " +
           std::to_string(c.purchases) + " purchases, " + std::to_string(c.adverts) + " advert payouts";
}

}  // namespace monkey
