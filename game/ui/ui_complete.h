#pragma once
/// UIComplete: the page shown when the rover reaches the finish. It counts the level's reward up on its
/// label, lets coins fly from the label into the coin counter (the scene's CurrencyCloudController, cloud
/// "Coins"), credits the reward when they arrive, and then offers three times the reward on top for a
/// rewarded advert; the decline button appears a moment later. A refused or unavailable advert counts as
/// declining. Leaving the page (decline, or continue after a multiplied reward) is the game controller's
/// OnLevelCompleteClosed, which shows the main menu once this page has hidden (HideDuration).
///
/// The multiply button takes presses only while its group is shown and no advert is pending, so an
/// invisible or already pressed button cannot pay twice; and the steps of the reward sequence belong to
/// the show that started them: once the page hides, what is still pending of them is dropped.

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/tween/callback.h"
#include "game/core/tween/case.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_page.h"

namespace game {

class UIComplete : public UIPage {
public:
    /// The page's hide time: the game controller waits this long before it shows the main menu.
    static constexpr float HideDuration = 0.25f;
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float BACKGROUND_FADE_IN = 0.3f;
    static constexpr float COUNT_UP_DURATION = 0.3f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_HALF_TIME = 0.2f;
    static constexpr int FLYING_COINS = 10;
    static constexpr float NO_THANKS_APPEAR_DELAY = 1.5f;
    /// What a watched advert adds on top of the reward already paid, in rewards.
    static constexpr int REWARD_MULTIPLIER = 3;

    UIComplete();

    UIFade backgroundFade;
    UIScalableObject levelCompleteLabel;
    /// Also where the flying coins start.
    UIScalableObject rewardLabel;
    engine::Ref<engine::Text> rewardAmountText;
    /// Also where the flying coins land.
    UIScalableObject coinsLabel;
    engine::Ref<engine::Text> coinsAmountsText;
    UIFade multiplyRewardButton;
    UIFade noThanksButtonText;
    engine::Ref<engine::Button> noThanksButton;
    UIFade continueButtonFade;
    engine::Ref<engine::Button> continueButton;
    const int coinsHash;
    /// The decline button's pending appearance.
    std::shared_ptr<TweenCase> noThanksAppearTween;

    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    /// Pops the reward label in showing "+" and `rewardAmounts`: at once in its plain decimal form ("+25",
    /// "+2.5"), or counted up from "+0" over `duration` (scaled time) in whole numbers; then `onComplted`.
    void ShowRewardLabel(float rewardAmounts, bool immediately = false, float duration = COUNT_UP_DURATION,
                         TweenCallback onComplted = {});

    /// Bound to the buttons: the multiply-by-advert button, the decline button (also the continue button
    /// after a multiplied reward) and a home button, which only sounds.
    void MultiplyRewardButton();
    void NoThanksButton();
    void HomeButton();

private:
    /// `step(page)` as a callback for later, run only if the page still exists and has not been hidden
    /// or shown again since.
    template <typename Step>
    static auto OnPage(UIComplete* page, Step step);

    void RunRewardSequence();
    /// Flies the coins from the reward label to the counter; `onArrived` when the first one lands.
    void FlyCoins(TweenCallback onArrived);
    void CreditReward();
    void OnMultiplyAdvertFinished(bool hasReward);
    void WriteCoins();
    void SetMultiplyInteractable(bool interactable);

    /// Counts the shows and hides.
    unsigned visit_ = 0;
};

}  // namespace game
