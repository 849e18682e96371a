/*
 * Carries the game flow's screen requests over to the page controller. Showing or hiding a page
 * goes to UIController by page type, while the in-game operations go to the UIGame page itself.
 * That page is looked up through GamePage() on each call, and no pointer to it is kept here.
 */
#include "game/ui/ui_game_screens.h"

#include <stdexcept>

#include "game/ui/ui_game.h"

namespace game {

UIGame& UIGameScreens::GamePage() {
    UIGame* page = UIController::GamePage();
    // Tested at every lookup, so the forwarding methods below can use the reference without a
    // check of their own.
    if (!page) throw std::logic_error("[UIGameScreens] the page registered as UIGame is not one");
    return *page;
}

void UIGameScreens::ShowMainMenu(bool immediately) {
    UIController::ShowPage(pages_.mainMenu, immediately);
}

void UIGameScreens::HideMainMenu(bool immediately) {
    UIController::HidePage(pages_.mainMenu, immediately);
}

void UIGameScreens::ShowGame(bool immediately) {
    UIController::ShowPage(typeid(UIGame), immediately);
}

void UIGameScreens::HideGame(bool immediately) {
    UIController::HidePage(typeid(UIGame), immediately);
}

void UIGameScreens::ShowComplete(bool immediately) {
    UIController::ShowPage(pages_.complete, immediately);
}

void UIGameScreens::HideComplete(bool immediately) {
    UIController::HidePage(pages_.complete, immediately);
}

void UIGameScreens::UpdateLevelText(int levelNumber) {
    GamePage().UpdateLevelText(levelNumber);
}

void UIGameScreens::HidePartButtons() {
    GamePage().HidePartButtons();
}

void UIGameScreens::HidePartButtonsImmediately() {
    GamePage().HidePartButtonsImmediately();
}

void UIGameScreens::HidePlayButton() {
    GamePage().HidePlayButton();
}

}  // namespace game
