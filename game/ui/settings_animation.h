#pragma once
/// SettingsAnimation: how the settings column unfolds and folds, one button after the other. A content
/// asset (content/settings.json picks the kind and its timings); the panel hands itself over with Init.
///
/// Show and Hide are routines, run on the panel's object: wait `initialDelay`, then for each button that
/// takes part (IsActive) start its tween and wait `elementDelay` (first to last to show, last to first
/// to hide), then wait frame by frame for the last tween to end and call the callback. The tweens run on
/// the per-frame list in scaled time; hiding a button ends by switching its object off.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/core/tween/ease.h"
#include "game/core/tween/case.h"

namespace game {

class SettingsPanel;
class SettingsButtonBase;
struct SettingsButtonInfo;

class SettingsAnimation {
public:
    using AnimationCallback = std::function<void()>;

    virtual ~SettingsAnimation() = default;

    float initialDelay = 0.0f;
    float elementDelay = 0.0f;
    Ease::Type showEasing = Ease::Type::Linear;
    Ease::Type hideEasing = Ease::Type::Linear;

    /// Keeps the panel and its button list, then adds what the kind needs on the buttons.
    void Init(SettingsPanel& panel);
    virtual void AddExtraComponents() {}
    virtual engine::Routine Show(AnimationCallback callback);
    virtual engine::Routine Hide(AnimationCallback callback);

protected:
    /// Starts one button's way in (its object switched on) or out (switched off when the tween ends).
    virtual std::shared_ptr<TweenCase> ShowButton(SettingsButtonBase& button) = 0;
    virtual std::shared_ptr<TweenCase> HideButton(SettingsButtonBase& button) = 0;
    /// Switches the button's object off when `tween` ends.
    static void DeactivateOnComplete(TweenCase& tween, SettingsButtonBase& button);

    SettingsPanel* settingsPanel = nullptr;
    const std::vector<SettingsButtonInfo>* settingsButtonsInfo = nullptr;

private:
    engine::Routine Run(bool showing, AnimationCallback callback);
};

/// Each button fades in from transparent and out to transparent, through a canvas group of its own.
class SettingsFadeAnimation : public SettingsAnimation {
public:
    float elementFadeDuration = 0.0f;
    /// The buttons' groups, by button index (made by AddExtraComponents).
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;

    /// Gives every button a group (keeping one it has) and makes it transparent.
    void AddExtraComponents() override;

protected:
    std::shared_ptr<TweenCase> ShowButton(SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(SettingsButtonBase& button) override;
};

/// Each button slides in from its resting place moved `offsetPosition` along x, and back out there.
class SettingsPositionAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.0f;
    float offsetPosition = 0.0f;

protected:
    std::shared_ptr<TweenCase> ShowButton(SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(SettingsButtonBase& button) override;
};

/// Each button grows from nothing to its size, and shrinks back to nothing.
class SettingsScaleAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.0f;

protected:
    std::shared_ptr<TweenCase> ShowButton(SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(SettingsButtonBase& button) override;
};

}  // namespace game
