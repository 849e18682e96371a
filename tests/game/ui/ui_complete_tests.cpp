// The level-complete page: the reward counted up, flown and paid only when the coins arrive, the multiply
// offer with its late decline, a watched advert paying three rewards more, a refused one closing the
// page, and the immediate forms. Buttons are pressed by taps through the pointer path.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "end_pages_fixture.h"

namespace end_pages_testing {
namespace {

using game::GameController;
using game::UIComplete;

class UICompleteTest : public EndPagesFixture {
protected:
    float MultiplyOpacity() const { return complete->multiplyRewardButton.group->alpha; }
    float DeclineOpacity() const { return complete->noThanksButtonText.group->alpha; }
    bool DeclineTakesPresses() const { return complete->noThanksButton->Interactable(); }
    engine::Button& Multiply() { return FaceButton(complete->multiplyRewardButton.group->GetObject()); }
    const std::string& RewardText() const { return complete->rewardAmountText->text; }
    static bool Paid(int coins) { return GameController::Coins() == coins; }

    /// Shows the page, waits for the payment and taps multiply twice half a second later, well before the
    /// decline would appear; the advert is left pending long after that appearance was due.
    void TapMultiplyBeforeTheDeclineAppears() {
        game::UIController::ShowPage(typeid(UIComplete));
        Until([] { return !Paid(START_COINS); }, 5.0f);
        ASSERT_TRUE(Paid(START_COINS + REWARD));
        Seconds(0.5f);
        Tap(Multiply());
        Tap(Multiply());  // an advert is pending: the button takes no second press
        ASSERT_TRUE(ads->Waiting());
        Seconds(UIComplete::NO_THANKS_APPEAR_DELAY + 1.0f);
        EXPECT_FALSE(DeclineTakesPresses()) << "the decline's appearance was dropped";
        EXPECT_EQ(DeclineOpacity(), 0.0f);
    }
};

TEST_F(UICompleteTest, TheRewardCountsUpFliesAndIsPaidOnlyWhenTheCoinsArriveThenTheOffersAppear) {
    game::UIController::ShowPage(typeid(UIComplete));
    EXPECT_EQ(complete->rewardLabel.Rect()->GetTransform().LocalScale().x, 0.0f) << "reset at the show";
    EXPECT_EQ(MultiplyOpacity(), 0.0f);
    EXPECT_FALSE(DeclineTakesPresses());
    EXPECT_FALSE(complete->continueButton->GetObject().ActiveInHierarchy());
    Tap(Multiply());
    EXPECT_FALSE(ads->Waiting()) << "the unseen multiply button takes no press";

    // The reward sequence starts once the title has had its pop time.
    Seconds(complete->levelCompleteLabel.ShowHideDuration());
    std::vector<int> counted;
    float counting = 0.0f;
    while (RewardText() != "+20" && counting < 1.0f) {
        ASSERT_EQ(RewardText().front(), '+');
        counted.push_back(std::stoi(RewardText().substr(1)));
        Seconds(STEP);
        counting += STEP;
    }
    ASSERT_FALSE(counted.empty());
    EXPECT_LE(counted.front(), 2) << "from +0, which the first tick of the count already moves on";
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_NEAR(counting, UIComplete::COUNT_UP_DURATION, 2 * STEP);
    EXPECT_EQ(complete->coinsAmountsText->text, "100");

    // The pulse (0.4 s), then the flight: the first coin lands 0.8 to 1 s after it starts.
    const float untilPaid = Until([] { return !Paid(START_COINS); }, 3.0f);
    EXPECT_GT(untilPaid, 2 * UIComplete::PULSE_HALF_TIME + 0.8f - 3 * STEP);
    EXPECT_LT(untilPaid, 2 * UIComplete::PULSE_HALF_TIME + 1.0f + 3 * STEP);
    EXPECT_TRUE(Paid(START_COINS + REWARD));
    EXPECT_EQ(complete->coinsAmountsText->text, "120");

    Seconds(0.4f);
    EXPECT_EQ(MultiplyOpacity(), 1.0f);
    EXPECT_EQ(DeclineOpacity(), 0.0f);
    Tap(*complete->noThanksButton);
    EXPECT_TRUE(Take().empty()) << "the decline takes no press before it appears";
    Seconds(UIComplete::NO_THANKS_APPEAR_DELAY - 0.4f + STEP);
    EXPECT_TRUE(DeclineTakesPresses()) << "1.5 s after the payment";
    Seconds(0.4f);
    EXPECT_EQ(DeclineOpacity(), 1.0f);
    EXPECT_TRUE(Paid(START_COINS + REWARD)) << "paid once";

    Tap(*complete->noThanksButton);
    EXPECT_EQ(Take(), Calls{"hide complete"});
}

TEST_F(UICompleteTest, AWatchedAdvertPaysThreeRewardsMoreWhenTheCoinsArriveAndOffersContinue) {
    TapMultiplyBeforeTheDeclineAppears();
    ads->Answer(true);
    EXPECT_EQ(Take(), Calls{"show rewarded"});
    EXPECT_EQ(MultiplyOpacity(), 0.0f);
    Seconds(UIComplete::COUNT_UP_DURATION + STEP);
    EXPECT_EQ(RewardText(), "+60");
    EXPECT_TRUE(Paid(START_COINS + REWARD)) << "not before the coins arrive";

    Until([] { return !Paid(START_COINS + REWARD); }, 2.0f);
    EXPECT_TRUE(Paid(START_COINS + 4 * REWARD)) << "four rewards in all";
    EXPECT_EQ(complete->coinsAmountsText->text, "180");
    EXPECT_TRUE(DeclineTakesPresses());
    EXPECT_TRUE(complete->continueButton->GetObject().ActiveInHierarchy());
    Seconds(0.4f);
    EXPECT_EQ(complete->continueButtonFade.group->alpha, 1.0f);

    Tap(*complete->continueButton);
    EXPECT_EQ(Take(), Calls{"hide complete"}) << "the continue button leaves as the decline does";
    EXPECT_FALSE(ads->Waiting());
    EXPECT_TRUE(Paid(START_COINS + 4 * REWARD));
}

TEST_F(UICompleteTest, ARefusedAdvertClosesThePageAtOnce) {
    TapMultiplyBeforeTheDeclineAppears();
    ads->Answer(false);
    EXPECT_EQ(Take(), (Calls{"show rewarded", "hide complete"}));
    Seconds(2.0f);
    EXPECT_TRUE(Paid(START_COINS + REWARD));
    EXPECT_FALSE(DeclineTakesPresses());
}

TEST_F(UICompleteTest, AShowCutShortLeavesNothingBehindSoOnlyTheNextShowPays) {
    for (float cut : {0.3f, 1.2f}) {  // during the title's pop, during the count and the flight
        game::UIController::ShowPage(typeid(UIComplete));
        Seconds(cut);
        game::UIController::HidePage(typeid(UIComplete), true);
    }
    game::UIController::ShowPage(typeid(UIComplete));
    Seconds(5.0f);
    EXPECT_TRUE(Paid(START_COINS + REWARD));
    EXPECT_EQ(DeclineOpacity(), 1.0f);
}

TEST_F(UICompleteTest, TheImmediateFormsShowThePlainRewardAndPayNothing) {
    struct Case {
        float amount;
        const char* text;
    };
    for (const Case& c : {Case{25.0f, "+25"}, Case{2.5f, "+2.5"}, Case{0.0f, "+0"}}) {
        bool completed = false;
        complete->ShowRewardLabel(c.amount, true, 0.3f, [&completed] { completed = true; });
        EXPECT_EQ(RewardText(), c.text);
        EXPECT_TRUE(completed) << c.text;
    }
    complete->ShowRewardLabel(20.0f);
    EXPECT_EQ(RewardText(), "+0") << "the count starts from nothing";

    game::UIController::ShowPage(typeid(UIComplete), true);
    EXPECT_EQ(RewardText(), "+20");
    EXPECT_EQ(MultiplyOpacity(), 1.0f);
    EXPECT_EQ(complete->backgroundFade.group->alpha, 1.0f);
    Seconds(3.0f);
    EXPECT_TRUE(Paid(START_COINS));

    game::UIController::HidePage(typeid(UIComplete));
    Seconds(UIComplete::HideDuration - 2 * STEP);
    EXPECT_TRUE(complete->Canvas()->Enabled());
    Seconds(3 * STEP);
    EXPECT_FALSE(complete->Canvas()->Enabled());
    EXPECT_FALSE(complete->IsPageDisplayed());
}

}  // namespace
}  // namespace end_pages_testing
