/*
 * Connects the settings buttons to the state behind them. The toggles share one path: OnStart
 * takes the stored value through ReadState, and a click flips the cached `isActive`, redraws the
 * icon and writes the value back through ApplyState. Init has to run before anything uses
 * `rectTransform`, which is empty until then.
 */
#include "game/ui/settings_buttons.h"

#include "engine/core/object.h"
#include "game/ui/floating_message.h"
#include "game/core/audio/controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/ghost_store.h"
#include "game/ui/button_sound.h"
#include "game/ui/settings_panel.h"

namespace game {

void SettingsButtonBase::Init(int buttonIndex, SettingsPanel& panel) {
    index = buttonIndex;
    settingsPanel = &panel;
    rectTransform = GetComponent<engine::RectTransform>();
}

void SettingsToggleButton::OnStart() {
    // Later clicks flip this cached copy without reading the setting again.
    isActive = ReadState();
    ShowSprite();
}

void SettingsToggleButton::OnClick() {
    isActive = !isActive;
    ShowSprite();
    ApplyState(isActive);
    PlayButtonSound();
}

void SettingsToggleButton::ShowSprite() {
    if (engine::UIImage* image = imageRef.Get()) image->SetIcon(isActive ? activeSprite : disableSprite);
}

bool SettingsSoundToggleButton::ReadState() const {
    // Exact comparison works because ApplyState writes exactly 0 for off; a volume of 0.4 set
    // elsewhere also reads as on.
    return AudioController::GetVolume() != 0.0f;
}

void SettingsSoundToggleButton::ApplyState(bool on) {
    AudioController::SetVolume(on ? 1.0f : 0.0f);
}

bool SettingsVibrationToggleButton::ReadState() const {
    return AudioController::IsVibrationEnabled();
}

void SettingsVibrationToggleButton::ApplyState(bool on) {
    AudioController::SetVibrationState(on);
}

bool SettingsGhostToggleButton::ReadState() const {
    return GhostStore::Shown();
}

void SettingsGhostToggleButton::ApplyState(bool on) {
    GhostStore::SetShown(on);
}

bool SettingsGDPRButton::IsActive() const {
    return GameController::Ads().IsConsentEnabled();
}

void SettingsGDPRButton::OnClick() {
    GameController::Ads().OpenConsentPanel();
    PlayButtonSound();
}

void SettingsLinkButton::OnClick() {
    PlayButtonSound();
    OpenLink(url);
}

}  // namespace game
