/*
 * Runs the level-complete page: the reward counts up, pulses and flies to the coin counter, and
 * then the choice to multiply it or leave appears. The steps are chained by callbacks, and the
 * page may close between two of them. `visit_` guards against that: opening and closing raise it,
 * and a callback wrapped by OnPage does nothing once the number has changed.
 */
#include "game/ui/ui_complete.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/charconv.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/scale_cases.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/ui/button_sound.h"
#include "game/ui/currency_cloud_controller.h"

namespace game {

namespace {

/// "+" and the amount, written without allocating once the label's text has grown: floats in their
/// shortest decimal form ("+25", "+2.5"), ints as they are.
template <typename Amount>
void WriteReward(engine::Text& label, Amount amount) {
    // The digits go in after the "+", and the length is counted from the start of the buffer: for
    // 25 the end pointer is buffer + 3, giving the three characters "+25". No terminator is
    // needed, as the view carries the length.
    char buffer[32] = {'+'};
    const auto written = engine::ToChars(buffer + 1, buffer + sizeof buffer, amount);
    label.SetText(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

}  // namespace

// Wraps a step so that it runs on a page that still exists and is still in the same visit. The
// number is taken when the wrapper is made: one made in visit 4 is dropped after Hide moves the
// page to 5. `page` is read at once, so it must not be null.
template <typename Step>
auto UIComplete::OnPage(UIComplete* page, Step step) {
    return [ref = engine::Ref<UIComplete>(page), visit = page->visit_, step]() mutable {
        UIComplete* alive = ref.Get();
        if (alive && alive->visit_ == visit) step(*alive);
    };
}

UIComplete::UIComplete() : coinsHash(CurrencyCloudController::StringToHash("Coins")) {}

void UIComplete::Show() {
    if (!OpenPage()) return;
    // Raised before the first OnPage below, so leftovers of the last visit are dropped and the new
    // callbacks carry the new number.
    ++visit_;
    // Puts the page back to blank without animation, since the last visit may have left its labels
    // and buttons showing. The buttons come back as the sequence reaches them.
    rewardLabel.Hide(true, POP_SCALE);
    coinsLabel.Hide(true, POP_SCALE);
    multiplyRewardButton.Hide(UIFade::DEFAULT_DURATION, true);
    noThanksButtonText.Hide(UIFade::DEFAULT_DURATION, true);
    continueButtonFade.Hide(UIFade::DEFAULT_DURATION, true);
    SetMultiplyInteractable(false);
    noThanksButton->SetInteractable(false);
    continueButton->GetObject().SetActive(false);

    backgroundFade.Show(BACKGROUND_FADE_IN, false);
    levelCompleteLabel.Show(true, POP_SCALE);
    Tween::DelayedCall(levelCompleteLabel.ShowHideDuration(),
                       OnPage(this, [](UIComplete& page) { page.RunRewardSequence(); }));
}

// Shows the balance from before the reward, then counts up, pulses and sends the coins. Each stage
// wraps the next in OnPage again, because the page can close during any of them.
void UIComplete::RunRewardSequence() {
    WriteCoins();
    coinsLabel.Show(true, POP_SCALE);
    ShowRewardLabel(
        static_cast<float>(LevelController::LevelReward()), false, COUNT_UP_DURATION,
        OnPage(this, [](UIComplete& page) {
            DOPushScale(page.rewardLabel.Rect()->GetTransform(), PULSE_SCALE, 1.0f, PULSE_HALF_TIME,
                        PULSE_HALF_TIME)
                ->OnComplete(OnPage(&page, [](UIComplete& pulsed) {
                    pulsed.FlyCoins(OnPage(&pulsed, [](UIComplete& paid) { paid.CreditReward(); }));
                }));
        }));
}

void UIComplete::FlyCoins(TweenCallback onArrived) {
    CurrencyCloudController::SpawnCurrency(coinsHash, *rewardLabel.Rect(), *coinsLabel.Rect(), FLYING_COINS,
                                           "", std::move(onArrived));
}

void UIComplete::CreditReward() {
    // Added before WriteCoins, which reads the balance from GameController.
    GameController::AddCoins(LevelController::LevelReward());
    WriteCoins();
    multiplyRewardButton.Show(UIFade::DEFAULT_DURATION, false);
    SetMultiplyInteractable(true);
    // Kept so that a tap on the multiply button can cancel the delayed appearance.
    noThanksAppearTween =
        Tween::DelayedCall(NO_THANKS_APPEAR_DELAY, OnPage(this, [](UIComplete& page) {
                               page.noThanksButtonText.Show(UIFade::DEFAULT_DURATION, false);
                               page.noThanksButton->SetInteractable(true);
                           }));
}

// Writes the amount at once and calls back straight away, or counts up to it over `duration` and
// calls back when the tween completes. The callback may be empty in the immediate case.
void UIComplete::ShowRewardLabel(float rewardAmounts, bool immediately, float duration,
                                 TweenCallback onComplted) {
    rewardLabel.Show(immediately, POP_SCALE);
    engine::Text& text = *rewardAmountText;
    if (immediately) {
        WriteReward(text, rewardAmounts);
        if (onComplted) onComplted.Invoke();
        return;
    }
    // Replaces an amount left from before until the tween's first step.
    WriteReward(text, 0);
    const auto countUp = Tween::DoFloat(0.0f, rewardAmounts, duration,
                                        [label = engine::Ref<engine::Text>(&text)](float value) {
                                            if (engine::Text* shown = label.Get())
                                                WriteReward(*shown, static_cast<int>(value));
                                        });
    countUp->onCompleteCallback.AddAll(std::move(onComplted));
}

void UIComplete::MultiplyRewardButton() {
    // A tap on the page once it has started to go (a second finger, the page already left) asks for nothing.
    if (!TakesButtons()) return;
    PlayButtonSound();
    // Otherwise the no-thanks button could appear while the advert is being shown.
    KillIfActive(noThanksAppearTween);
    SetMultiplyInteractable(false);
    GameController::Ads().ShowRewardBasedVideo(
        [page = engine::Ref<UIComplete>(this)](bool hasReward) {
            if (UIComplete* alive = page.Get()) alive->OnMultiplyAdvertFinished(hasReward);
        },
        true);
}

// Without a reward the page closes as if the player had declined. With one, it counts up the
// bonus, flies the coins and pays on their arrival.
void UIComplete::OnMultiplyAdvertFinished(bool hasReward) {
    if (!hasReward) {
        NoThanksButton();
        return;
    }
    // The button may have appeared before the tap. It stays locked until the bonus lands, because
    // closing the page raises `visit_` and would drop the pending steps, the payment among them.
    noThanksButton->SetInteractable(false);
    noThanksButtonText.Hide(UIFade::DEFAULT_DURATION, true);
    multiplyRewardButton.Hide(UIFade::DEFAULT_DURATION, true);
    // Comes on top of the reward CreditReward has already paid: with a reward of 25 and a
    // multiplier of 3, the bonus is 75 and the balance grows by 100 in total.
    const int bonus = LevelController::LevelReward() * REWARD_MULTIPLIER;
    ShowRewardLabel(static_cast<float>(bonus), false, COUNT_UP_DURATION,
                    OnPage(this, [bonus](UIComplete& page) {
                        page.FlyCoins(OnPage(&page, [bonus](UIComplete& paid) {
                            GameController::AddCoins(bonus);
                            paid.WriteCoins();
                            paid.noThanksButton->SetInteractable(true);
                            paid.continueButton->GetObject().SetActive(true);
                            paid.continueButtonFade.Show(UIFade::DEFAULT_DURATION, false);
                        }));
                    }));
}

void UIComplete::NoThanksButton() {
    // Leaving twice would show the menu twice, the second time over what the player opened from it.
    if (!TakesButtons()) return;
    PlayButtonSound();
    GameController::OnLevelCompleteClosed();
}

void UIComplete::HomeButton() {
    PlayButtonSound();
}

void UIComplete::Hide() {
    if (!ClosePageAfter(HideDuration)) return;
    // Raised after ClosePageAfter accepts, so a refused call leaves the running sequence alone.
    ++visit_;
    backgroundFade.Hide(HideDuration, false);
    coinsLabel.Hide(false, POP_SCALE);
}

// Draws the reward and the multiply button without the sequence; it adds no coins itself and
// schedules no steps of its own.
void UIComplete::ShowImmediately() {
    if (!OpenPage()) return;
    ++visit_;
    coinsLabel.Show(true, POP_SCALE);
    backgroundFade.Show(BACKGROUND_FADE_IN, true);
    ShowRewardLabel(static_cast<float>(LevelController::LevelReward()), true);
    multiplyRewardButton.Show(UIFade::DEFAULT_DURATION, true);
    SetMultiplyInteractable(true);
    levelCompleteLabel.Show(true, POP_SCALE);
}

void UIComplete::HideImmediately() {
    if (ClosePage()) ++visit_;
}

void UIComplete::WriteCoins() {
    coinsAmountsText->SetText(std::to_string(GameController::Coins()));
}

void UIComplete::SetMultiplyInteractable(bool interactable) {
    // Without a canvas group the call has no effect.
    if (engine::CanvasGroup* group = multiplyRewardButton.group.Get()) group->interactable = interactable;
}

}  // namespace game
