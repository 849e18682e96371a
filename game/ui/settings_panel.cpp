/*
 * Lays out the settings buttons, folds and unfolds them through the animation object, and pops the
 * whole panel in and out. The static instance and shown flag let the menu do this without holding
 * a panel. Show and Hide change the unfolded flag at once, while isAnimationActive stays set until
 * the animation's callback clears it, and the gear does nothing until then.
 */
#include "game/ui/settings_panel.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/button_sound.h"

namespace game {

engine::ContextStatic<engine::Ref<SettingsPanel>> SettingsPanel::instance;
engine::ContextStatic<bool> SettingsPanel::isPanelActive;

void SettingsPanel::OnCreate() {
    instance = this;
    // The flag belongs to the context, not to one panel, so a true left by an earlier panel would
    // make ShowPanel return at once.
    isPanelActive = false;
    for (const SettingsButtonInfo& info : settingsButtonsInfo) {
        if (SettingsButtonBase* button = info.settingsButton.Get()) button->GetObject().SetActive(false);
    }
    settingsAnimation->Init(*this);
}

void SettingsPanel::OnStart() {
    // One entry per button, including skipped ones, so that positions and buttons share the same
    // index.
    buttonPositions.assign(settingsButtonsInfo.size(), engine::Vec2(0.0f));
    float y = yPanelPosition;
    for (std::size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].settingsButton.Get();
        if (!button) {
            engine::Context::Current().log.Error("[Settings Panel]: Button reference is missing!");
            continue;
        }
        button->Init(static_cast<int>(i), *this);
        // Skipped before y moves on, so no gap is left. Starting at -150 with a space of 130 and
        // the second of three buttons out, the others land at -150 and -280.
        if (!button->IsActive()) continue;
        buttonPositions[i] = {xPanelPosition, y};
        button->rectTransform->anchoredPosition = buttonPositions[i];
        y -= elementSpace;
    }
}

void SettingsPanel::OnDestroy() {
    // A newer panel may have registered itself already, and its reference must stay.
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
    // Set before the routine starts; set afterwards, it could overwrite the callback's false if
    // the animation ended at once.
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
    // A stopped routine cannot be relied on to reach its callback, so the flag is cleared by hand
    // below; otherwise the gear would stay dead.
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
    // Set only once a panel is found, so a call made too early does not block a later one.
    isPanelActive = true;
    panel->mainRect.Show(immediately, POP_SCALE);
}

void SettingsPanel::HidePanel(bool immediately) {
    if (!isPanelActive) return;
    isPanelActive = false;
    SettingsPanel* panel = instance->Get();
    if (!panel) return;
    // An immediate hide goes through even when the column counts as folded, because a fold may
    // still be running and has to be stopped.
    if (panel->isActiveSettingsButton || immediately) panel->Hide(immediately);
    OnSettingButtonsHidden(immediately);
}

void SettingsPanel::OnSettingButtonsHidden(bool immediately) {
    if (SettingsPanel* panel = instance->Get()) panel->mainRect.Hide(immediately, POP_SCALE);
}

}  // namespace game
