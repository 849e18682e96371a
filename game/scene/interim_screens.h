#pragma once
/// The screens the game controller talks to, while the main menu, level-complete and game-over pages are
/// still to be built: the in-game page is the real one (UIGameScreens), and the missing pages are stood in
/// for by what the player would do on them, so the loop goes on from level to level.
///
/// - Showing the main menu stands for its tap-to-play state: 0.05 s later the current level is loaded
///   (GameController::LoadLevel) and the in-game page shown.
/// - Showing the level-complete page pays the level's reward and, a second later, leaves the page
///   (GameController::OnLevelCompleteClosed), which returns to the "main menu".
/// - A crash hides the in-game page and, after a moment for the explosion, declines the continue
///   (GameController::ReturnToMainMenuPlay1).

#include "game/flow/game_screens.h"
#include "game/ui/ui_game_screens.h"

namespace game {

class InterimScreens : public GameScreens {
public:
    static constexpr float TAP_TO_PLAY_DELAY = 0.05f;
    static constexpr float COMPLETE_PAGE_SECONDS = 1.0f;
    static constexpr float GAME_OVER_SECONDS = 1.5f;
    static constexpr float MAIN_MENU_HIDDEN_PAGE_DELAY = 0.55f;
    static constexpr float COMPLETE_HIDE_DURATION = 0.25f;

    InterimScreens();

    void ShowMainMenu(bool immediately) override;
    void HideMainMenu(bool immediately) override;
    void ShowGame(bool immediately) override;
    void HideGame(bool immediately) override;
    void ShowComplete(bool immediately) override;
    void HideComplete(bool immediately) override;
    void UpdateLevelText(int levelNumber) override;
    void HidePartButtons() override;
    void HidePartButtonsImmediately() override;
    void HidePlayButton() override;
    float CompleteHideDuration() const override { return COMPLETE_HIDE_DURATION; }
    float MainMenuHiddenPageDelay() const override { return MAIN_MENU_HIDDEN_PAGE_DELAY; }

    /// What the rover's crash leads to (RoverBehavior::OnCrashed).
    void OnRoverCrashed();

private:
    UIGameScreens game_;
};

}  // namespace game
