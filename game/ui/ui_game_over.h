#pragma once
/// UIGameOver: the page shown when the rover crashes. A moment after it starts showing it offers an
/// interstitial advert, pops its title and a pulsing skip button in, and `noThanksDelay` seconds later
/// the decline button. Skipping costs a rewarded advert: a paid one skips the level
/// (GameController::SkipLevel), a refused or unavailable one counts as declining, which returns to the
/// main menu on the same level (GameController::ReturnToMainMenuPlay1). Beside the skip, the retry button
/// plays the level again at once with the rover as it was launched (GameController::RetryLevel); the cross
/// on the badge closes the page as the decline button does.
///
/// The delayed steps of a show are dropped when the page hides, so a quick exit leaves nothing behind that
/// would pop or pulse on a hidden page.

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/tween/case.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_page.h"

namespace game {

class UIGameOver : public UIPage {
public:
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float SKIP_POP_SCALE = 1.05f;
    static constexpr float BACKGROUND_FADE = 0.3f;
    /// Between the start of the show and the interstitial with the page's entry.
    static constexpr float ADVERT_DELAY = 0.24f;
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_HALF_PERIOD = 0.9f;
    static constexpr float HIDE_TIME = 0.3f;
    static constexpr float DEFAULT_NO_THANKS_DELAY = 0.3f;

    /// Seconds between the entry and the decline button (scene setting).
    float noThanksDelay = 0.0f;
    UIScalableObject levelFailed;
    UIFade backgroundFade;
    /// The skip-by-advert button.
    UIScalableObject continueButton;
    /// The retry button beside it, popping with it.
    UIScalableObject retryButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Text> noThanksText;
    std::shared_ptr<TweenCase> continuePingPongCase;
    /// The hide time of the last Hide().
    float HiddenPageDelay = 0.0f;

    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    /// The decline button and its caption come up, at once or `delayToShow` seconds from now.
    void ShowNoThanksButton(float delayToShow = DEFAULT_NO_THANKS_DELAY, bool immediately = false);
    void HideNoThanksButton();

    /// Bound to the skip, retry and decline buttons (the badge's cross declines too).
    void ContinueButton();
    void RetryButton();
    void NoThanksButton();

private:
    void Enter();
    void StartPulse();
    void SetNoThanksActive(bool active);
    /// Drops the show's pending steps and, with `stopPulse`, the pulse.
    void DropPending(bool stopPulse);

    // Set by the first way out (retry, decline) until the next show, so a second tap while the page
    // animates out does not leave twice.
    bool leaving_ = false;
    std::shared_ptr<TweenCase> entry_;
    std::shared_ptr<TweenCase> noThanksAppear_;
    std::shared_ptr<TweenCase> pulseStart_;
    std::shared_ptr<TweenCase> pulseStop_;
};

}  // namespace game
