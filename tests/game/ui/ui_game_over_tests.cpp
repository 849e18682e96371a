// The game-over page: the interstitial and the entry 0.24 s into the show, the decline after its delay,
// the skip button's pulse until the page has hidden, and where each way out leads. Buttons are pressed
// by taps through the pointer path.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "end_pages_fixture.h"

namespace end_pages_testing {
namespace {

using game::GameController;
using game::UIGameOver;

// The helpers read the page's live state on each call, so a test can step time and ask again.
class UIGameOverTest : public EndPagesFixture {
protected:
    bool DeclineShown() const { return gameOver->noThanksButton->GetObject().ActiveSelf(); }
    engine::Button& Skip() { return FaceButton(gameOver->continueButton.Rect()->GetObject()); }
    float SkipScale() const { return gameOver->continueButton.Rect()->GetTransform().LocalScale().x; }
    // Null is checked first, since no pulse may have been started; a case that exists but has
    // stopped counts as not pulsing too.
    bool Pulsing() const {
        return gameOver->continuePingPongCase && gameOver->continuePingPongCase->isActive;
    }

    /// The skip button's smallest and largest scale over `seconds`.
    std::pair<float, float> SkipScaleRange(float seconds) {
        // Both ends start at the scale before the first step, so zero seconds gives that scale
        // twice.
        std::pair<float, float> range{SkipScale(), SkipScale()};
        for (float t = 0.0f; t < seconds; t += STEP) {
            Seconds(STEP);
            range = {std::min(range.first, SkipScale()), std::max(range.second, SkipScale())};
        }
        return range;
    }
};

TEST_F(UIGameOverTest, TheAdvertAndTheEntryComeAfterAMomentTheDeclineLaterAndThePulseLastsUntilTheHide) {
    game::UIController::ShowPage(typeid(UIGameOver));
    EXPECT_FALSE(DeclineShown());
    EXPECT_NEAR(Until([this] { return !calls.empty(); }, 1.0f), UIGameOver::ADVERT_DELAY, STEP);
    EXPECT_EQ(Take(), (Calls{"request interstitial", "show interstitial"}));
    // This wait begins once the advert has been shown, so the decline's delay is counted from the
    // entry, not from ShowPage.
    EXPECT_NEAR(Until([this] { return DeclineShown(); }, 3.0f), NO_THANKS_DELAY, STEP);
    EXPECT_TRUE(gameOver->noThanksText->GetObject().ActiveInHierarchy());

    // Two half periods make one whole pulse, so the samples meet both the lowest and the highest
    // scale wherever in the pulse they begin.
    const auto [low, high] = SkipScaleRange(2 * UIGameOver::PULSE_HALF_PERIOD);
    EXPECT_TRUE(Pulsing());
    EXPECT_NEAR(low, 1.0f, 0.01f);
    EXPECT_NEAR(high, UIGameOver::PULSE_SCALE, 0.01f);
    // At time scale zero anything on game time stands still, so a scale that still moves must
    // follow the unscaled clock.
    context.time.SetTimeScale(0.0f);
    const auto [pausedLow, pausedHigh] = SkipScaleRange(0.5f);
    EXPECT_GT(pausedHigh - pausedLow, 0.01f) << "the pulse runs on real time";
    context.time.SetTimeScale(1.0f);

    game::UIController::HidePage(typeid(UIGameOver));
    // Stops two steps short of the hide's end; the three steps after it land one step past.
    Seconds(UIGameOver::HIDE_TIME - 2 * STEP);
    EXPECT_TRUE(Pulsing()) << "still pulsing while the page hides";
    Seconds(3 * STEP);
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(gameOver->IsPageDisplayed());
    EXPECT_FALSE(gameOver->Canvas()->Enabled());
}

TEST_F(UIGameOverTest, EachWayOutLeadsOnOnceOnTheRightLevel) {
    // The retry reloads a level, which this fixture's empty database has none of: the whole game plays it.
    enum class Way { Skip, Decline, Cross };
    struct Case {
        const char* name;
        Way way;
        bool rewarded;
        int level;
        Calls calls;
    };
    // The calls are those made after the tap. Only the paid skip raises the level and goes without
    // a reset; the refused one ends as the decline does, after its two advert calls.
    const std::vector<Case> cases{
        {"paid skip",
         Way::Skip,
         true,
         START_LEVEL + 1,
         {"request rewarded", "show rewarded", "hide game", "show menu"}},
        {"refused skip",
         Way::Skip,
         false,
         START_LEVEL,
         {"request rewarded", "show rewarded", "reset", "hide game", "show menu"}},
        {"decline", Way::Decline, false, START_LEVEL, {"reset", "hide game", "show menu"}},
        {"the badge's cross", Way::Cross, false, START_LEVEL, {"reset", "hide game", "show menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paid skip leaves the level one higher, so each case sets it back.
        GameController::SetCurrentLevelNumber(START_LEVEL);
        game::UIController::ShowPage(typeid(UIGameOver));
        // Waits out both delays so the decline can be tapped; Take then drops the interstitial's
        // calls from the record.
        Seconds(UIGameOver::ADVERT_DELAY + NO_THANKS_DELAY + STEP);
        Take();

        engine::Button* button = nullptr;
        switch (c.way) {
            case Way::Skip: button = &Skip(); break;
            case Way::Decline: button = gameOver->noThanksButton.Get(); break;
            case Way::Cross: {
                engine::Transform* badge = gameOver->levelFailed.Rect()->GetTransform().Find("Badge");
                button = badge->Find("Cross")->GetObject().GetComponent<engine::Button>();
                break;
            }
        }
        ASSERT_NE(button, nullptr);
        Tap(*button);
        // The skip leads on only when the rewarded advert is answered, so the test plays the
        // advert's part; the other ways act on the tap itself.
        if (c.way == Way::Skip) {
            ASSERT_TRUE(ads->Waiting());
            Seconds(STEP);
            ads->Answer(c.rewarded);
        } else {
            Tap(*button);  // a second tap while the page animates out leaves nothing more
        }
        // Checked before the hide time is played: the way out is taken at once, and a repeated
        // call would show as an extra entry.
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(GameController::CurrentLevelNumber(), c.level);
        Seconds(UIGameOver::HIDE_TIME + STEP);
        EXPECT_FALSE(gameOver->IsPageDisplayed()) << "the page hides itself";
        EXPECT_FALSE(Pulsing());
    }
}

TEST_F(UIGameOverTest, AnImmediateShowPulsesAtOnceAndAQuickHideLeavesNothingPending) {
    game::UIController::ShowPage(typeid(UIGameOver), true);
    EXPECT_EQ(gameOver->backgroundFade.group->alpha, 1.0f);
    EXPECT_EQ(gameOver->levelFailed.Rect()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Pulsing());
    // Half the usual delay is enough here: after an immediate show the decline comes up sooner.
    Seconds(NO_THANKS_DELAY * 0.5f + STEP);
    EXPECT_TRUE(DeclineShown());
    EXPECT_TRUE(Take().empty()) << "no interstitial without the animated show";
    game::UIController::HidePage(typeid(UIGameOver), true);
    EXPECT_FALSE(Pulsing());

    // An animated show dropped after one step, before its advert is due; the three seconds that
    // follow would bring out a delayed call left behind.
    game::UIController::ShowPage(typeid(UIGameOver));
    Seconds(STEP);
    game::UIController::HidePage(typeid(UIGameOver), true);
    Seconds(3.0f);
    EXPECT_TRUE(Take().empty()) << "the dropped entry offers no advert";
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(DeclineShown());
}

}  // namespace
}  // namespace end_pages_testing
