/*
 * Lays out the settings column, folds and unfolds it, and dims the level label meanwhile.
 * `isActiveSettingsButton` holds the direction the column was last sent, and `isAnimationActive`
 * locks the gear until the running routine calls back. The static ShowPanel and HidePanel reach
 * the scene's panel through `instance`, which OnCreate sets and OnDestroy clears.
 */
#include "game/ui/settings_panel.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_level_number_text.h"

namespace game {

namespace {

engine::CanvasGroup* LevelLabelGroup() {
    UILevelNumberText* label = UILevelNumberText::instance->Get();
    return label ? label->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

engine::ContextStatic<engine::Ref<SettingsPanel>> SettingsPanel::instance;
engine::ContextStatic<bool> SettingsPanel::isPanelActive;

void SettingsPanel::OnCreate() {
    instance = this;
    isPanelActive = false;
    // The column starts folded. Missing references are passed over here and logged in OnStart.
    for (const SettingsButtonInfo& info : settingsButtonsInfo) {
        if (SettingsButtonBase* button = info.settingsButton.Get()) button->GetObject().SetActive(false);
    }
    settingsAnimation->Init(*this);
}

void SettingsPanel::OnStart() {
    // Sized for the whole list, so an index means the same button in both vectors. With y from
    // -150, a space of 130 and the second of three buttons taking no part, the positions are -150,
    // (0, 0) and -280.
    buttonPositions.assign(settingsButtonsInfo.size(), engine::Vec2(0.0f));
    float y = yPanelPosition;
    for (std::size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].settingsButton.Get();
        if (!button) {
            engine::Context::Current().log.Error("[Settings Panel]: Button reference is missing!");
            continue;
        }
        // Init comes first because it fetches the `rectTransform` that is moved below. The index
        // is the place in the list, not the row in the column.
        button->Init(static_cast<int>(i), *this);
        if (!button->IsActive()) continue;
        buttonPositions[i] = {xPanelPosition, y};
        button->rectTransform->anchoredPosition = buttonPositions[i];
        y -= elementSpace;
    }
}

// On a narrow screen the unfolded column's name tags reach over the level label: the label fades back while
// the column is out. Moved toward its goal every frame rather than tweened, so whatever ends the column (a
// fold, an immediate fold as the menu leaves, the panel switched off) leaves the label whole.
void SettingsPanel::OnUpdate() {
    engine::CanvasGroup* label = LevelLabelGroup();
    if (!label) return;
    const float goal = isActiveSettingsButton ? LABEL_ALPHA_UNDER_COLUMN : 1.0f;
    // The alpha range divided by the fade time gives the speed: 0.8 / 0.2 s is 4 per second, or
    // about 0.067 in a frame of 1/60 s. Unscaled time keeps the fade going while the game's time
    // is paused.
    const float step = engine::Context::Current().time.UnscaledDeltaTime() * (1.0f - LABEL_ALPHA_UNDER_COLUMN) /
                       LABEL_FADE_SECONDS;
    ui_kit::FadeToward(*label, goal, step);
}

void SettingsPanel::OnDisable() {
    if (engine::CanvasGroup* label = LevelLabelGroup()) label->alpha = 1.0f;
}

void SettingsPanel::OnDestroy() {
    // A newer panel may have registered itself already; its reference must stay.
    if (instance->Get() == this) instance = nullptr;
}

void SettingsPanel::SettingsButton() {
    if (isAnimationActive) return;
    if (isActiveSettingsButton) {
        Hide(false);
    } else {
        Show();
    }
    PlayButtonSound();
}

void SettingsPanel::Show() {
    isActiveSettingsButton = true;
    // Set before the routine starts, so a callback that comes during the start is not overwritten.
    isAnimationActive = true;
    RunAnimation(settingsAnimation->Show([this] { isAnimationActive = false; }));
}

void SettingsPanel::Hide(bool immediately) {
    isActiveSettingsButton = false;
    if (!immediately) {
        isAnimationActive = true;
        RunAnimation(settingsAnimation->Hide([this] { isAnimationActive = false; }));
        return;
    }
    // The stopped routine no longer reaches its callback, so the flag is cleared by hand;
    // otherwise the gear would stay locked.
    StopRoutine(animation_);
    isAnimationActive = false;
    for (auto info = settingsButtonsInfo.rbegin(); info != settingsButtonsInfo.rend(); ++info) {
        if (SettingsButtonBase* button = info->settingsButton.Get()) button->GetObject().SetActive(false);
    }
}

void SettingsPanel::RunAnimation(engine::Routine routine) {
    StopRoutine(animation_);
    animation_ = StartRoutine(std::move(routine));
}

void SettingsPanel::ShowPanel(bool immediately) {
    if (isPanelActive) return;
    SettingsPanel* panel = instance->Get();
    if (!panel) return;
    isPanelActive = true;
    panel->mainRect.Show(immediately, POP_SCALE);
}

void SettingsPanel::HidePanel(bool immediately) {
    if (!isPanelActive) return;
    // Cleared before the lookup, so the state is right even when the panel is already gone.
    isPanelActive = false;
    SettingsPanel* panel = instance->Get();
    if (!panel) return;
    // An animated hide skips a column that is already folded or folding. An immediate one must
    // still call Hide, because during a fold `isActiveSettingsButton` is already false while the
    // routine is still running.
    if (panel->isActiveSettingsButton || immediately) panel->Hide(immediately);
    OnSettingButtonsHidden(immediately);
}

void SettingsPanel::OnSettingButtonsHidden(bool immediately) {
    if (SettingsPanel* panel = instance->Get()) panel->mainRect.Hide(immediately, POP_SCALE);
}

}  // namespace game
