/*
 * Stands in for missing pages by doing, after a short delay, what a player would do on them. Calls
 * that concern the in-game page pass straight to the wrapped UIGameScreens, while the delayed
 * calls lead back into GameController and keep the loop running.
 */
#include "game/scene/interim_screens.h"

#include "game/core/tween.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/ui/ui_game.h"

namespace game {

// UIGame fills both page slots, as there is no menu or complete page to name.
InterimScreens::InterimScreens()
    : game_(UIGameScreens::Pages{typeid(UIGame), MAIN_MENU_HIDDEN_PAGE_DELAY, typeid(UIGame), COMPLETE_HIDE_DURATION}) {}

void InterimScreens::ShowMainMenu(bool /*immediately*/) {
    // The callback holds `this`, so the object must outlive the delay. The level is loaded before
    // its page is shown.
    Tween::DelayedCall(TAP_TO_PLAY_DELAY, [this] {
        GameController::LoadLevel();
        game_.ShowGame(false);
    });
}

void InterimScreens::HideMainMenu(bool /*immediately*/) {}

void InterimScreens::ShowGame(bool immediately) { game_.ShowGame(immediately); }

void InterimScreens::HideGame(bool immediately) { game_.HideGame(immediately); }

void InterimScreens::ShowComplete(bool /*immediately*/) {
    // Paid at once, so the coins are already counted when the delayed call leaves the page.
    GameController::SetCoins(GameController::Coins() + LevelController::LevelReward());
    Tween::DelayedCall(COMPLETE_PAGE_SECONDS, [] { GameController::OnLevelCompleteClosed(); });
}

void InterimScreens::HideComplete(bool /*immediately*/) {}

void InterimScreens::UpdateLevelText(int levelNumber) { game_.UpdateLevelText(levelNumber); }

void InterimScreens::HidePartButtons() { game_.HidePartButtons(); }

void InterimScreens::HidePartButtonsImmediately() { game_.HidePartButtonsImmediately(); }

void InterimScreens::HidePlayButton() { game_.HidePlayButton(); }

void InterimScreens::OnRoverCrashed() {
    game_.HideGame(false);
    game_.HidePartButtons();
    Tween::DelayedCall(GAME_OVER_SECONDS, [] { GameController::ReturnToMainMenuPlay1(); });
}

}  // namespace game
