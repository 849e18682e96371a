#pragma once
/// The screens the game controller drives (GameScreens), carried out over the page controller: page
/// changes are UIController::ShowPage / HidePage, the in-game operations go to the UIGame page.
///
/// The main menu and level-complete pages are named by their page types and their hide times, which the
/// scene assembly passes in (`UIMainMenu::HIDDEN_PAGE_DELAY`, `UIComplete::HideDuration`), so this file
/// does not depend on those pages.

#include "game/flow/game_screens.h"
#include "game/ui/ui_controller.h"

namespace game {

class UIGame;

class UIGameScreens : public GameScreens {
public:
    struct Pages {
        PageType mainMenu;
        float mainMenuHiddenPageDelay = 0.0f;
        PageType complete;
        float completeHideDuration = 0.0f;
    };

    explicit UIGameScreens(const Pages& pages) : pages_(pages) {}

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

    float CompleteHideDuration() const override { return pages_.completeHideDuration; }
    float MainMenuHiddenPageDelay() const override { return pages_.mainMenuHiddenPageDelay; }

private:
    /// The page controller's UIGame page; throws std::logic_error when the scene has none.
    static UIGame& GamePage();

    Pages pages_;
};

}  // namespace game
