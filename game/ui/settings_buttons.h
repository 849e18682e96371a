#pragma once
/// The buttons of the settings column: each is a behaviour on the button's own object, which the column
/// switches on and off as it unfolds and folds. SettingsPanel places the ones that take part (IsActive)
/// one under the other; the scene binds each button's press to OnClick. Every click ends with the button
/// sound (button_sound.h).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

class SettingsPanel;

class SettingsButtonBase : public engine::Behaviour {
public:
    int index = 0;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<engine::RectTransform> rectTransform;

    /// Keeps the button's place in the panel's list, the panel and the button's own rectangle.
    void Init(int buttonIndex, SettingsPanel& panel);
    /// Whether the button takes a place in the column.
    virtual bool IsActive() const = 0;
    virtual void OnClick() = 0;
};

/// An on/off button that shows `activeSprite` while on and `disableSprite` while off. On its first frame
/// it takes its state from the setting it stands for; a click flips it, applies it, then clicks.
class SettingsToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::UIImage> imageRef;
    engine::IconPainter activeSprite = nullptr;
    engine::IconPainter disableSprite = nullptr;
    bool isActive = true;

    bool IsActive() const override { return true; }
    void OnClick() override;

protected:
    void OnStart() override;
    virtual bool ReadState() const = 0;
    virtual void ApplyState(bool on) = 0;

private:
    void ShowSprite();
};

/// Sound on (full volume) or off (silent). The click comes after the change, so switching off is silent.
class SettingsSoundToggleButton : public SettingsToggleButton {
protected:
    bool ReadState() const override;
    void ApplyState(bool on) override;
};

class SettingsVibrationToggleButton : public SettingsToggleButton {
protected:
    bool ReadState() const override;
    void ApplyState(bool on) override;
};

/// Shows the ghost of the level's best run beside the rover, or not (the preference GhostStore keeps).
class SettingsGhostToggleButton : public SettingsToggleButton {
protected:
    bool ReadState() const override;
    void ApplyState(bool on) override;
};

/// Opens the advertising consent panel; in the column only while the ads layer asks for consent.
class SettingsGDPRButton : public SettingsButtonBase {
public:
    bool IsActive() const override;
    void OnClick() override;
};

/// Opens `url` in the system browser.
/// Opens its address in the system browser; where none can be started, a floating message says so, so the
/// tap is never lost without a word.
class SettingsLinkButton : public SettingsButtonBase {
public:
    bool isActive = true;
    std::string url;

    bool IsActive() const override { return isActive; }
    void OnClick() override;
};

}  // namespace game
