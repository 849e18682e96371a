/*
 * Runs the page seen during a level. It registers itself as the one instance for static access,
 * follows the coin balance by an event, and passes button presses on to the level and game
 * controllers. InitPartButtons sets the page up for a set of rover parts and slides the panel in;
 * the HidePartButtons methods take it away again. Play and replay share one rule: showing either
 * switches the other off.
 */
#include "game/ui/ui_game.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/tween/ease.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/ui_targets.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/slots_controller.h"
#include "game/rover/rover_part_behavior.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_level_number_text.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* target = object.Get()) target->SetActive(active);
}

}  // namespace

engine::ContextStatic<engine::Ref<UIGame>> UIGame::instance;

// Zero when no page is registered or it has no canvas rect, so callers must be ready for an empty
// size.
engine::Vec2 UIGame::CanvasSize() {
    UIGame* page = instance.Get().Get();
    engine::RectTransform* rect = page ? page->canvasRect.Get() : nullptr;
    return rect ? rect->GetRect().Size() : engine::Vec2(0.0f);
}

void UIGame::OnCreate() {
    instance = this;
}

void UIGame::OnDestroy() {
    // Only the registered page clears the entry: if a new page has registered before the old one
    // is destroyed, the new one stays.
    if (instance.Get() == this) instance = nullptr;
}

void UIGame::OnEnable() {
    coinsToken_ = GameController::OnCoinsChanged->Subscribe([this] { UpdateCashLabel(); });
}

void UIGame::OnDisable() {
    GameController::OnCoinsChanged->Unsubscribe(coinsToken_);
}

void UIGame::Init() {
    UIPage::Init();
    SetActive(replayButton, false);
    SetActive(playButton, false);
}

void UIGame::Show() {
    if (!OpenPage()) return;
    coinsLabel.Show(false, POP_SCALE);
    homeScalable.Show(false, POP_SCALE);
    UILevelNumberText::Show(false);
}

void UIGame::ShowImmediately() {
    OpenPage();
}

void UIGame::Hide() {
    // The page stays open for as long as the coin label takes to pop out; closing at once would
    // cut the animations below short. HiddenPageDelay gets the same duration.
    if (!ClosePageAfter(coinsLabel.ShowHideDuration())) return;
    coinsLabel.Hide(false, POP_SCALE);
    homeScalable.Hide(false, POP_SCALE);
    UILevelNumberText::Hide(false);
    HiddenPageDelay = coinsLabel.ShowHideDuration();
}

void UIGame::HideImmediately() {
    ClosePage();
}

void UIGame::UpdateLevelText(int levelNumber) {
    std::string caption(LEVEL_LABEL);
    caption += std::to_string(levelNumber);
    levelText->SetText(caption);
}

void UIGame::UpdateCashLabel() {
    coinsAmountText->SetText(std::to_string(GameController::Coins()));
}

void UIGame::ShowPlayButton() {
    SetActive(playButton, true);
    SetActive(replayButton, false);
}

// Does not bring the replay button back; only InitPartButtons shows that.
void UIGame::HidePlayButton() {
    SetActive(playButton, false);
}

// Gives each kind of part one button, in order of first appearance. Two wheels and a rocket, for
// example, fill button 0 with both wheels and button 1 with the rocket, and the remaining buttons
// are switched off.
void UIGame::InitPartButtons(const std::vector<RoverPartBehavior*>& parts) {
    SetActive(playButton, false);
    SetActive(replayButton, true);
    SlidePanel(shownPanelY, PANEL_SLIDE_DURATION);

    kinds_.clear();
    for (const RoverPartBehavior* part : parts) {
        const RoverPart* kind = part ? part->Data() : nullptr;
        // Null parts, parts without data and kinds that have no button are left out.
        if (!kind || !kind->hasButton) continue;
        // Kinds are compared by address, so parts share a button only when they point to the same
        // RoverPart.
        if (std::find(kinds_.begin(), kinds_.end(), kind) == kinds_.end()) kinds_.push_back(kind);
    }
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        group_.clear();
        for (RoverPartBehavior* part : parts) {
            if (part && part->Data() == kinds_[i]) group_.push_back(part);
        }
        // There must be a button for every kind: `at` throws when the kinds outnumber the buttons.
        RoverPartButton& button = *partButtons.at(i);
        button.GetObject().SetActive(true);
        button.Init(*kinds_[i], group_);
    }
    for (std::size_t i = kinds_.size(); i < partButtons.size(); ++i) {
        if (RoverPartButton* button = partButtons[i].Get()) button->GetObject().SetActive(false);
    }
}

void UIGame::HidePartButtons() {
    SlidePanel(-buttonsParent->sizeDelta.y, PANEL_SLIDE_DURATION);
    SetActive(replayButton, false);
}

void UIGame::HidePartButtonsImmediately() {
    // A zero duration still goes through SlidePanel, so a slide under way is stopped first.
    SlidePanel(-buttonsParent->sizeDelta.y, 0.0f);
    SetActive(replayButton, false);
}

void UIGame::PlayButton() {
    // The page on its way out (home, a restart) launches nothing under the menu.
    if (!TakesButtons()) return;
    PlayButtonSound();
    // Shown once every point held a part, the button stays when one is taken off again.
    SlotsController* tray = LevelController::GetSlotsController();
    // Without a tray there is nothing to check, and the launch goes ahead.
    if (tray && !tray->ReadyToLaunch()) return;
    LevelController::LaunchVehicle();
}

void UIGame::RestartLevel() {
    if (!TakesButtons()) return;
    PlayButtonSound();
    GameController::ReturnToMainMenu();
}

void UIGame::MainMenuButton() {
    if (!TakesButtons()) return;
    PlayButtonSound();
    GameController::ReturnToMainMenu();
}

void UIGame::SlidePanel(float y, float duration) {
    // One slide at a time: a launch soon after a reset must not be overwritten by the slide out.
    KillIfActive(panelCase_);
    panelCase_ = DOAnchoredPosition(*buttonsParent, engine::Vec2(0.0f, y), duration);
    panelCase_->SetEasing(Ease::Type::SineOut);
}

}  // namespace game
