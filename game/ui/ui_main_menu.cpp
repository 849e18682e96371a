/*
 * Drives the menu page that lies over the level: it presents the play button, reloads the level
 * behind it, and hands over to the run or to the store. Show and ShowImmediately open the page
 * through UIPage and animate or place the widgets; Hide and the two button handlers take it away
 * again. Steps that must wait run as delayed tweens whose callbacks are made once in OnCreate, so
 * that has to run before the page is shown. The handles of the pulse, the pop, the load and the
 * canvas switch-off are kept, so that a new presentation can kill those still pending.
 */
#include "game/ui/ui_main_menu.h"

#include <string>

#include "game/core/tween/tween.h"
#include "game/core/tween/scale_cases.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/slots_controller.h"
#include "game/ui/button_sound.h"
#include "game/ui/settings_panel.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_level_number_text.h"

namespace game {

void UIMainMenu::OnCreate() {
    loadLevel_ = [] { GameController::LoadLevel(); };
    showGamePage_ = [] { UIController::ShowPage(typeid(UIGame)); };
    openStore_ = [this] {
        UIController::ShowPage(storePageType);
        // StoreButton locked play for the way out; by now the menu has had its 0.55 s to hide, so
        // the lock can be lifted.
        if (engine::Button* play = playButton.Get()) play->SetInteractable(true);
    };
    hideStoreButton_ = [this] { storeButtonRect.Hide(false); };
    canvasOff_ = [this] {
        pendingCanvasOff_.reset();
        if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
    };
}

void UIMainMenu::OnEnable() {
    coinsToken_ = GameController::OnCoinsChanged->Subscribe([this] { UpdateCashLabel(); });
}

void UIMainMenu::OnDisable() {
    GameController::OnCoinsChanged->Unsubscribe(coinsToken_);
}

void UIMainMenu::Init() {
    UIPage::Init();
    UpdateCashLabel();
    storeButtonRect.Init(STORE_AD_RIGHT_OFFSET_X);
}

void UIMainMenu::Show() {
    if (!OpenPage()) return;
    // Killing both timers matters when the page returns within 0.55 s of Hide: the old ones would
    // slide the store button out again and blank the page just shown.
    Stop(showHideStoreAdButtonDelayTweenCase);
    Stop(pendingCanvasOff_);
    ShowTapToPlay(false);
    coinsLabel.Show(false, COINS_POP_SCALE);
    storeButtonRect.Show(false);
    UILevelNumberText::Show(false);
    SettingsPanel::ShowPanel(false);
}

void UIMainMenu::ShowImmediately() {
    if (!OpenPage()) return;
    Stop(pendingCanvasOff_);
    ShowTapToPlay(true);
    coinsLabel.Show(true, COINS_POP_SCALE);
    storeButtonRect.Show(true);
    SettingsPanel::ShowPanel(true);
    UILevelNumberText::Show(true);
}

void UIMainMenu::Hide() {
    if (!isPageDisplayed) return;
    Stop(showHideStoreAdButtonDelayTweenCase);
    // Cleared now rather than with the canvas, so both button handlers refuse taps during the exit
    // and OpenPage lets a Show in that time through.
    isPageDisplayed = false;
    HideTapToPlayText(false);
    coinsLabel.Hide(false, COINS_POP_SCALE);
    showHideStoreAdButtonDelayTweenCase = Tween::DelayedCall(STORE_BUTTON_HIDE_DELAY, hideStoreButton_);
    SettingsPanel::HidePanel(false);
    Stop(pendingCanvasOff_);
    pendingCanvasOff_ = Tween::DelayedCall(HIDDEN_PAGE_DELAY, canvasOff_);
}

void UIMainMenu::HideImmediately() {
    if (!ClosePage()) return;
    SettingsPanel::HidePanel(true);
}

void UIMainMenu::ShowTapToPlay(bool immediately) {
    // Only one load may be waiting: presenting the button twice within 0.05 s must not load the
    // level twice.
    KillIfActive(pendingLoad_);
    pendingLoad_ = Tween::DelayedCall(TAP_TO_PLAY_LOAD_DELAY, loadLevel_);
    StopPlayButton();
    playButton->SetInteractable(true);
    engine::Transform& button = playButtonRect->GetTransform();
    if (immediately) {
        button.SetLocalScale(engine::Vec3(1.0f));
        StartPulse();
        return;
    }
    button.SetLocalScale(engine::Vec3(0.0f));
    playButtonPop_ = DOPushScale(button, PLAY_POP_SCALE, 1.0f, PLAY_GROW_TIME, PLAY_SETTLE_TIME,
                                 Ease::Type::CubicOut, Ease::Type::CubicIn);
    playButtonPop_->OnComplete([this] { StartPulse(); });
}

void UIMainMenu::HideTapToPlayText(bool immediately) {
    StopPlayButton();
    engine::Transform& button = playButtonRect->GetTransform();
    if (immediately) {
        button.SetLocalScale(engine::Vec3(0.0f));
        return;
    }
    // The two times are swapped against the entry: up to 1.2 in 0.2 s, then down to 0 in 0.35 s.
    // Together that is 0.55 s, the same as HIDDEN_PAGE_DELAY, so the button has shrunk away when
    // the canvas goes off.
    playButtonPop_ = DOPushScale(button, PLAY_POP_SCALE, 0.0f, PLAY_SETTLE_TIME, PLAY_GROW_TIME,
                                 Ease::Type::CubicOut, Ease::Type::CubicIn);
}

void UIMainMenu::StartPulse() {
    playButtonPop_.reset();
    Stop(tapToPlayPingPong);
    tapToPlayPingPong = DOPingPongScale(playButtonRect->GetTransform(), 1.0f, PULSE_SCALE, PULSE_HALF_PERIOD,
                                        Ease::Type::QuadIn, Ease::Type::QuadOut, true);
}

void UIMainMenu::StopPlayButton() {
    Stop(tapToPlayPingPong);
    Stop(playButtonPop_);
}

void UIMainMenu::Stop(std::shared_ptr<TweenCase>& tween) {
    KillIfActive(tween);
    tween.reset();
}

void UIMainMenu::UpdateCashLabel() {
    if (engine::Text* amount = coinsAmountsText.Get()) amount->SetText(std::to_string(GameController::Coins()));
}

void UIMainMenu::TapToPlayButton() {
    if (!isPageDisplayed) return;  // on its way out: the store was tapped first
    PlayButtonSound();
    // Pressed before the level behind the menu was laid out again: lay it out now, so the late load does not
    // reset the rover just launched.
    if (pendingLoad_ && pendingLoad_->isActive) {
        pendingLoad_->Kill();
        GameController::LoadLevel();
    }
    // A rover with free points would sit on the track with nothing to end its run.
    SlotsController* tray = LevelController::GetSlotsController();
    // This return comes before the lock below, so the button still takes taps once the tray is
    // ready; with no tray at all the launch goes on.
    if (tray && !tray->ReadyToLaunch()) return;
    // Locked until the next presentation: a second tap while the button pops out would launch twice.
    playButton->SetInteractable(false);
    LevelController::LaunchVehicle();
    UIController::HidePage(typeid(UIMainMenu));
    Tween::DelayedCall(HIDDEN_PAGE_DELAY, showGamePage_);
}

void UIMainMenu::StoreButton() {
    // On its way out (PLAY was tapped first): the store would open over the run.
    if (!isPageDisplayed) return;
    UIController::HidePage(typeid(UIMainMenu));
    UILevelNumberText::Hide(false);
    playButton->SetInteractable(false);
    Tween::DelayedCall(HIDDEN_PAGE_DELAY, openStore_);
    PlayButtonSound();
}

}  // namespace game
