#pragma once
/// SettingsPanel: the main menu's gear and, under it, the column of settings buttons that unfolds when the
/// gear is pressed and folds away when it is pressed again (sound, vibration, the consent panel while
/// consent is asked, web links). One per scene (`instance`); the main menu shows and hides the whole
/// panel with itself (ShowPanel / HidePanel), which pops `mainRect` in and out.
///
/// The column is laid out on the panel's first frame, once the game controller (whose ads port says
/// whether consent is asked) exists: from (`xPanelPosition`, `yPanelPosition`) down by `elementSpace`
/// per button that takes part; a button that does not take part leaves no gap.
///
/// The gear is ignored while the column unfolds or folds. Folding at once (the menu hidden at once) stops
/// a running unfold, so no button comes back on a hidden menu.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/ui/page_widgets.h"
#include "game/ui/settings_animation.h"
#include "game/ui/settings_buttons.h"

namespace game {

struct SettingsButtonInfo {
    engine::Ref<SettingsButtonBase> settingsButton;
};

class SettingsPanel : public engine::Behaviour {
public:
    static constexpr float POP_SCALE = 1.1f;

    /// How far the level label fades while the column is out, and how long the fade takes either way.
    static constexpr float LABEL_ALPHA_UNDER_COLUMN = 0.2f;
    static constexpr float LABEL_FADE_SECONDS = 0.2f;

    explicit SettingsPanel(std::shared_ptr<SettingsAnimation> animation)
        : Behaviour(engine::TickUpdate), settingsAnimation(std::move(animation)) {}

    std::shared_ptr<SettingsAnimation> settingsAnimation;
    UIScalableObject mainRect;
    float xPanelPosition = 0.0f;
    float yPanelPosition = 0.0f;
    float elementSpace = 0.0f;
    /// In display order; set before the panel's object becomes active.
    std::vector<SettingsButtonInfo> settingsButtonsInfo;

    static engine::ContextStatic<engine::Ref<SettingsPanel>> instance;

    /// The gear: unfolds or folds the column, then the button sound; nothing while an animation runs.
    void SettingsButton();
    /// Pop the panel in / out; nothing when it is already in that state. Hiding folds the column first.
    static void ShowPanel(bool immediately);
    static void HidePanel(bool immediately);
    /// The panel's pop out, after the column has been folded.
    static void OnSettingButtonsHidden(bool immediately);
    /// Unfolds the column (animated).
    void Show();
    /// Folds the column: at once (every button switched off) or animated.
    void Hide(bool immediately);

    static bool IsPanelActive() { return isPanelActive; }
    bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    bool IsAnimationActive() const { return isAnimationActive; }
    UIScalableObject& MainRect() { return mainRect; }
    const std::vector<SettingsButtonInfo>& SettingsButtonsInfo() const { return settingsButtonsInfo; }
    /// The resting anchored position of each button, by index ((0, 0) for one that takes no place).
    const std::vector<engine::Vec2>& ButtonPositions() const { return buttonPositions; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RunAnimation(engine::Routine routine);

    static engine::ContextStatic<bool> isPanelActive;

    bool isActiveSettingsButton = false;
    bool isAnimationActive = false;
    std::vector<engine::Vec2> buttonPositions;
    engine::RoutineId animation_ = 0;
};

}  // namespace game
