#pragma once
// What holds whatever the player does, checked after every frame of the monkey's game:
// - nothing is logged as an error;
// - the pages shown are one of the legal sets (docs/decisions.md, "Pages shown together");
// - the coins change only by a traced cause (a coin picked up during a run, the level reward and its
//   advert bonus on the level-complete page, a purchase the store announced, an advert's payout in the
//   store) and never go below zero; every advert payout and paid skip spends one advert watched to the end;
// - the level number moves only by one, at a finish or a paid skip, and the menu once settled, and a run
//   under way, show the stored level (its label and the level laid out);
// - a running rover keeps the parts it launched with until it crashes or finishes, and nothing is mounted
//   on it during the run;
// - the pools and the tween lists stay bounded.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "game/flow/game_ads.h"
#include "tests/game/scene/game_player.h"

namespace game {
class RoverPartBehavior;
}

namespace monkey {

/// The game's ads port, passed through, counting the rewarded videos watched to the end.
class CountingAds : public game::GameAds {
public:
    explicit CountingAds(std::shared_ptr<game::GameAds> inner);
    void ShowBanner() override { inner_->ShowBanner(); }
    void RequestInterstitial() override { inner_->RequestInterstitial(); }
    void ShowInterstitial() override { inner_->ShowInterstitial(); }
    void RequestRewardBasedVideo() override { inner_->RequestRewardBasedVideo(); }
    void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) override;
    bool IsConsentEnabled() const override { return inner_->IsConsentEnabled(); }
    void OpenConsentPanel() override { inner_->OpenConsentPanel(); }

    /// Rewards earned and not yet spent on a payout or a skip.
    int unspent = 0;

private:
    std::shared_ptr<game::GameAds> inner_;
};

class Watch {
public:
    explicit Watch(whole_game::Player& player);
    ~Watch();

    /// The first invariant the last frame broke, or an empty text.
    std::string AfterFrame();
    /// Called after each input event: home and a keyboard PLAY in one frame end a run and launch the next
    /// before the frame's look, so launches are noted between events too.
    void AfterEvent() { NoteLaunch(); }
    /// Frames since the set of pages shown last changed.
    int Calm() const { return calm_; }
    /// What the game went through: runs launched and how they ended, coins picked up, purchases, adverts.
    std::string Summary() const;

private:
    std::string Pages();
    std::string CoinSteps();
    std::string Level();
    std::string RoverParts();
    void NoteLaunch();
    std::string Bounds();

    whole_game::Player& player_;
    engine::LogCapture log_;
    std::shared_ptr<CountingAds> ads_;
    long frame_ = 0;
    unsigned pages_ = 0;
    int calm_ = 0;
    /// Balances told by the coins event during the frame, and purchases the store announced.
    std::vector<int> balances_;
    int purchases_ = 0;
    int coins_ = 0;
    bool wasRunning_ = false;
    bool wasFinished_ = false;
    int level_ = 0;
    /// Level rewards and advert bonuses the level-complete page may still pay.
    int rewardsOwed_ = 0;
    int bonusesOwed_ = 0;
    std::vector<game::RoverPartBehavior*> launchedWith_;
    /// Running when NoteLaunch last looked, after an event or a frame.
    bool runningAtLastLook_ = false;
    engine::Event<>::Token coinsToken_ = 0;
    engine::Event<>::Token purchaseToken_ = 0;
    std::size_t logLinesSeen_ = 0;
    struct Counts {
        int launches = 0, finishes = 0, crashes = 0, skips = 0, pickups = 0, purchases = 0, adverts = 0;
    } counts_;
    bool wasCrashed_ = false;
    std::size_t poolCopiesCap_ = 0;
    std::size_t tweenSlotsCap_ = 0;
};

}  // namespace monkey
