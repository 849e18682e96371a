/*
 * Plays the page of a failed level as a chain of delayed tween steps and handles the ways out of
 * it. A show hides the widgets, waits ADVERT_DELAY, then asks for the interstitial and pops the
 * title and buttons in, while the decline button and the pulse follow on timers of their own. Each
 * pending step sits in its own handle, so DropPending can cancel it when the page is shown again
 * or hidden. Retry and decline share leaving_, which lets just one of them run per show.
 */
#include "game/ui/ui_game_over.h"

#include <typeinfo>

#include "game/core/tween/tween.h"
#include "game/core/tween/scale_cases.h"
#include "game/flow/game_controller.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_controller.h"

namespace game {

namespace {

/// A step that runs later on the page, skipped when the page is gone by then.
template <typename Step>
auto OnPage(UIGameOver* page, Step step) {
    return [ref = engine::Ref<UIGameOver>(page), step] {
        if (UIGameOver* alive = ref.Get()) step(*alive);
    };
}

// The handle may be empty, as on the first show, and is empty afterwards, so repeated calls do no
// harm.
void Kill(std::shared_ptr<TweenCase>& pending) {
    KillIfActive(pending);
    pending.reset();
}

}  // namespace

void UIGameOver::Show() {
    if (!OpenPage()) return;
    leaving_ = false;
    // This also cancels a pulseStop_ left by a recent Hide, which would otherwise fire during the
    // new show and kill its pulse.
    DropPending(true);
    levelFailed.Hide(true, POP_SCALE);
    continueButton.Hide(true, POP_SCALE);
    retryButton.Hide(true, POP_SCALE);
    HideNoThanksButton();
    backgroundFade.Show(BACKGROUND_FADE, false);
    entry_ = Tween::DelayedCall(ADVERT_DELAY, OnPage(this, [](UIGameOver& page) { page.Enter(); }));
}

void UIGameOver::Enter() {
    entry_.reset();
    GameController::Ads().RequestInterstitial();
    GameController::Ads().ShowInterstitial();
    levelFailed.Show(false, POP_SCALE);
    // The delay counts from the entry, not from Show: with noThanksDelay at 0.3 the button appears
    // 0.24 + 0.3 = 0.54 seconds after the show began.
    ShowNoThanksButton(noThanksDelay, false);
    continueButton.Show(false, SKIP_POP_SCALE);
    retryButton.Show(false, SKIP_POP_SCALE);
    // The pulse scales the skip button's own transform, so it starts only after the pop-in has had
    // its full duration.
    pulseStart_ = Tween::DelayedCall(continueButton.ShowHideDuration(), OnPage(this, [](UIGameOver& page) {
                                         page.pulseStart_.reset();
                                         page.StartPulse();
                                     }));
}

void UIGameOver::ShowImmediately() {
    if (!OpenPage()) return;
    leaving_ = false;
    DropPending(true);
    backgroundFade.Show(BACKGROUND_FADE, true);
    levelFailed.Show(true, POP_SCALE);
    // This path has no entry step and asks for no interstitial; the decline button still comes
    // late, after half the delay, so 0.15 seconds for a setting of 0.3.
    ShowNoThanksButton(noThanksDelay * 0.5f, false);
    StartPulse();
    continueButton.Show(true, POP_SCALE);
    retryButton.Show(true, POP_SCALE);
}

void UIGameOver::Hide() {
    if (!ClosePageAfter(HIDE_TIME)) return;
    HiddenPageDelay = HIDE_TIME;
    // Passing false leaves the pulse running while the page animates out; the pulseStop_ step
    // below ends it after HIDE_TIME.
    DropPending(false);
    backgroundFade.Hide(HIDE_TIME, false);
    continueButton.Hide(false, POP_SCALE);
    retryButton.Hide(false, POP_SCALE);
    levelFailed.Hide(false, POP_SCALE);
    pulseStop_ = Tween::DelayedCall(HIDE_TIME, OnPage(this, [](UIGameOver& page) {
                                        page.pulseStop_.reset();
                                        Kill(page.continuePingPongCase);
                                    }));
}

void UIGameOver::HideImmediately() {
    if (!ClosePage()) return;
    DropPending(true);
}

void UIGameOver::ShowNoThanksButton(float delayToShow, bool immediately) {
    // A new request replaces a pending one, so the button cannot be brought up by an older timer.
    Kill(noThanksAppear_);
    if (immediately) {
        SetNoThanksActive(true);
        return;
    }
    noThanksAppear_ = Tween::DelayedCall(delayToShow, OnPage(this, [](UIGameOver& page) {
                                             page.noThanksAppear_.reset();
                                             page.SetNoThanksActive(true);
                                         }));
}

void UIGameOver::HideNoThanksButton() {
    // This does not cancel a scheduled appearance; Show calls DropPending first for that.
    SetNoThanksActive(false);
}

void UIGameOver::ContinueButton() {
    // Like every button of the page: nothing once the page has started to go (a second finger, a tap on the
    // page already left), or a skip could come after the player is back in the level.
    if (!TakesButtons()) return;
    PlayButtonSound();
    GameAds& ads = GameController::Ads();
    ads.RequestRewardBasedVideo();
    ads.ShowRewardBasedVideo(
        [page = engine::Ref<UIGameOver>(this)](bool hasReward) {
            UIGameOver* alive = page.Get();
            if (!alive) return;
            if (!hasReward) {
                // Declining does nothing once leaving_ is set, which is why ContinueButton does
                // not set it before the advert: a refusal must still get through here.
                alive->NoThanksButton();
                return;
            }
            GameController::SkipLevel();
            UIController::HidePage(typeid(UIGameOver));
        },
        true);
}

void UIGameOver::RetryButton() {
    if (leaving_ || !TakesButtons()) return;
    leaving_ = true;
    PlayButtonSound();
    // Hidden first: the in-game page the retry shows is the one the keys go to.
    UIController::HidePage(typeid(UIGameOver));
    GameController::RetryLevel();
}

void UIGameOver::NoThanksButton() {
    if (leaving_ || !TakesButtons()) return;
    leaving_ = true;
    PlayButtonSound();
    GameController::ReturnToMainMenuPlay1();
    UIController::HidePage(typeid(UIGameOver));
}

void UIGameOver::StartPulse() {
    // The old pulse goes first, so two of them never drive the same scale.
    Kill(continuePingPongCase);
    // The scale runs from 1 to 1.05 and back at 0.9 seconds each way, a cycle of 1.8 seconds.
    continuePingPongCase = DOPingPongScale(continueButton.Rect()->GetTransform(), 1.0f, PULSE_SCALE,
                                           PULSE_HALF_PERIOD, Ease::Type::QuadIn, Ease::Type::QuadOut, true);
}

void UIGameOver::SetNoThanksActive(bool active) {
    noThanksButton->GetObject().SetActive(active);
    noThanksText->GetObject().SetActive(active);
}

void UIGameOver::DropPending(bool stopPulse) {
    Kill(entry_);
    Kill(noThanksAppear_);
    Kill(pulseStart_);
    if (!stopPulse) return;
    Kill(pulseStop_);
    Kill(continuePingPongCase);
}

}  // namespace game
