#pragma once
/// GameScreens: what the game controller asks of the screens, which sit above the level flow. The scene
/// assembly plugs in the implementation over the page controller (game/ui/ui_game_screens.h); the
/// controller calls nothing else on the pages.

namespace game {

class GameScreens {
public:
    virtual ~GameScreens() = default;

    /// Page changes through the page controller; `immediately` false animates them.
    virtual void ShowMainMenu(bool immediately) = 0;
    virtual void HideMainMenu(bool immediately) = 0;
    virtual void ShowGame(bool immediately) = 0;
    virtual void HideGame(bool immediately) = 0;
    virtual void ShowComplete(bool immediately) = 0;
    virtual void HideComplete(bool immediately) = 0;

    /// The in-game page's operations.
    virtual void UpdateLevelText(int levelNumber) = 0;
    virtual void HidePartButtons() = 0;
    virtual void HidePartButtonsImmediately() = 0;
    virtual void HidePlayButton() = 0;

    /// How long the level-complete page takes to hide, and the main menu's hide delay (seconds).
    virtual float CompleteHideDuration() const = 0;
    virtual float MainMenuHiddenPageDelay() const = 0;
};

}  // namespace game
