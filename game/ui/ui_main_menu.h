#pragma once
/// UIMainMenu: the default page, shown on the first frame and every time the player comes back from a
/// level. It lies over the level: each time its play button is presented the current level is (re)loaded
/// behind it (GameController::LoadLevel, TAP_TO_PLAY_LOAD_DELAY later), so the player assembles the rover
/// under the menu. It shows the pulsing play button, the coin count, the shared level label, the store
/// button sliding in from the right edge and the settings panel (SettingsPanel), which it shows and
/// hides with itself.
///
/// Play launches the rover at once and brings in the in-game page once the menu has hidden; the store
/// button leads to the page of type `storePageType` the same way, the play button locked meanwhile. Both
/// count only while the menu is displayed (not once either has started its hide), and a play before the
/// level's load behind the menu makes that load at once.
///
/// Unlike the other pages it stops counting as displayed when its animated hide starts; its canvas goes
/// off HIDDEN_PAGE_DELAY later, unless it is shown again first. The play button's pulse is kept in
/// `tapToPlayPingPong`, and a new presentation stops the old one and its pop, so it never pulses twice.
/// While the behaviour is enabled the coin count follows GameController::OnCoinsChanged.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tween/callback.h"
#include "game/core/tween/case.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_page.h"

namespace game {

class UIMainMenu : public UIPage {
public:
    static constexpr float HIDDEN_PAGE_DELAY = 0.55f;
    /// From the play button's presentation to the level's load behind the menu.
    static constexpr float TAP_TO_PLAY_LOAD_DELAY = 0.05f;
    /// The play button's pop: past PLAY_POP_SCALE in PLAY_GROW_TIME, back to 1 in PLAY_SETTLE_TIME.
    static constexpr float PLAY_POP_SCALE = 1.2f;
    static constexpr float PLAY_GROW_TIME = 0.35f;
    static constexpr float PLAY_SETTLE_TIME = 0.2f;
    /// The endless pulse between 1 and PULSE_SCALE, PULSE_HALF_PERIOD each way, in real time.
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_HALF_PERIOD = 0.9f;
    static constexpr float COINS_POP_SCALE = 1.1f;
    /// The store button slides out this long after the hide starts.
    static constexpr float STORE_BUTTON_HIDE_DELAY = 0.1f;

    static float HideDuration() { return HIDDEN_PAGE_DELAY; }

    explicit UIMainMenu(PageType storePage) : storePageType(storePage) {}

    /// The store button's anchored x when it is off the screen.
    float STORE_AD_RIGHT_OFFSET_X = 300.0f;
    /// The page the store button leads to.
    PageType storePageType;

    engine::Ref<engine::RectTransform> playButtonRect;
    engine::Ref<engine::Button> playButton;
    UIScalableObject coinsLabel;
    engine::Ref<engine::Text> coinsAmountsText;
    UIMainMenuButton storeButtonRect;
    std::shared_ptr<TweenCase> tapToPlayPingPong;
    std::shared_ptr<TweenCase> showHideStoreAdButtonDelayTweenCase;

    void Init() override;
    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    /// Presents the play button (popping or at once), unlocks it, and loads the level behind the menu.
    void ShowTapToPlay(bool immediately);
    void HideTapToPlayText(bool immediately);
    void UpdateCashLabel();

    /// Bound to the play and store buttons.
    void TapToPlayButton();
    void StoreButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPulse();
    /// Stops the play button's pulse and its pop, whichever runs.
    void StopPlayButton();
    static void Stop(std::shared_ptr<TweenCase>& tween);

    std::shared_ptr<TweenCase> playButtonPop_;
    std::shared_ptr<TweenCase> pendingCanvasOff_;
    std::shared_ptr<TweenCase> pendingLoad_;
    engine::Event<>::Token coinsToken_ = 0;
    // Made once and reused by every delayed step.
    TweenCallback loadLevel_;
    TweenCallback showGamePage_;
    TweenCallback openStore_;
    TweenCallback hideStoreButton_;
    TweenCallback canvasOff_;
};

}  // namespace game
