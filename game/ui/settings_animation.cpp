/*
 * Plays the settings buttons in or out one after another. Run is the shared routine: it walks the
 * panel's button list, asks the concrete kind for each button's tween through ShowButton or
 * HideButton, sets the easing and waits. The fade, position and scale kinds differ only in what
 * they animate and prepare. Init must come first, because the routine and the kinds read the panel
 * and list pointers it stores; the panel must outlive their use.
 */
#include "game/ui/settings_animation.h"

#include "engine/core/object.h"
#include "game/core/tween/transform.h"
#include "game/core/tween/ui_targets.h"
#include "game/ui/settings_buttons.h"
#include "game/ui/settings_panel.h"

namespace game {

void SettingsAnimation::Init(SettingsPanel& panel) {
    // Both pointers are set before AddExtraComponents, whose fade version walks the button list.
    settingsPanel = &panel;
    settingsButtonsInfo = &panel.SettingsButtonsInfo();
    AddExtraComponents();
}

engine::Routine SettingsAnimation::Show(AnimationCallback callback) {
    return Run(true, std::move(callback));
}

engine::Routine SettingsAnimation::Hide(AnimationCallback callback) {
    return Run(false, std::move(callback));
}

engine::Routine SettingsAnimation::Run(bool showing, AnimationCallback callback) {
    if (initialDelay > 0.0f) co_await engine::WaitForSeconds{initialDelay};
    std::shared_ptr<TweenCase> last;
    const int count = static_cast<int>(settingsButtonsInfo->size());
    for (int step = 0; step < count; ++step) {
        // Hiding counts from the end: with 4 buttons, steps 0 to 3 give i = 3, 2, 1, 0.
        const int i = showing ? step : count - 1 - step;
        SettingsButtonBase* button = (*settingsButtonsInfo)[static_cast<std::size_t>(i)].settingsButton.Get();
        if (!button || !button->IsActive()) continue;
        // Only the tween started last is kept and waited for. That is enough while a kind gives
        // all its buttons one duration, since the earlier ones started no later; a kind with
        // durations per button would need to wait for them all. If no button takes part, `last`
        // stays null and the callback runs without that wait.
        last = showing ? ShowButton(*button) : HideButton(*button);
        last->SetEasing(showing ? showEasing : hideEasing);
        if (elementDelay > 0.0f) co_await engine::WaitForSeconds{elementDelay};
    }
    while (last && last->isActive && !last->isCompleted) co_await engine::NextFrame{};
    if (callback) callback();
}

void SettingsAnimation::DeactivateOnComplete(TweenCase& tween, SettingsButtonBase& button) {
    // Holds a checked Ref, as the object may be destroyed before the tween ends.
    tween.OnComplete([object = engine::Ref<engine::Object>(&button.GetObject())] {
        if (engine::Object* hidden = object.Get()) hidden->SetActive(false);
    });
}

void SettingsFadeAnimation::AddExtraComponents() {
    canvasGroups.clear();
    for (const SettingsButtonInfo& info : *settingsButtonsInfo) {
        SettingsButtonBase* button = info.settingsButton.Get();
        if (!button) {
            // An empty entry keeps the groups lined up with the button list, since ShowButton and
            // HideButton look them up by `button.index`.
            canvasGroups.emplace_back();
            continue;
        }
        engine::Object& object = button->GetObject();
        engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
        if (!group) group = &object.AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.0f);
        canvasGroups.emplace_back(group);
    }
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::ShowButton(SettingsButtonBase& button) {
    engine::CanvasGroup& group = *canvasGroups.at(static_cast<std::size_t>(button.index));
    button.GetObject().SetActive(true);
    group.SetAlpha(0.0f);
    return DOFade(group, 1.0f, elementFadeDuration);
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::HideButton(SettingsButtonBase& button) {
    engine::CanvasGroup& group = *canvasGroups.at(static_cast<std::size_t>(button.index));
    // Starts from the present opacity, so a button caught halfway through its fade does not jump.
    auto fade = DOFade(group, 0.0f, elementFadeDuration);
    DeactivateOnComplete(*fade, button);
    return fade;
}

std::shared_ptr<TweenCase> SettingsPositionAnimation::ShowButton(SettingsButtonBase& button) {
    // The resting place comes from the panel, not from the rect, which may still stand at the
    // offset after a hide. With a resting x of 10 and an offset of 300, the button starts at 310
    // and slides to 10.
    const engine::Vec2 resting = settingsPanel->ButtonPositions().at(static_cast<std::size_t>(button.index));
    engine::RectTransform& rect = *button.rectTransform;
    rect.anchoredPosition = resting + engine::Vec2(offsetPosition, 0.0f);
    button.GetObject().SetActive(true);
    return DOAnchoredPosition(rect, resting, elementMovementDuration);
}

std::shared_ptr<TweenCase> SettingsPositionAnimation::HideButton(SettingsButtonBase& button) {
    const engine::Vec2 resting = settingsPanel->ButtonPositions().at(static_cast<std::size_t>(button.index));
    auto slide =
        DOAnchoredPosition(*button.rectTransform, resting + engine::Vec2(offsetPosition, 0.0f), elementMovementDuration);
    DeactivateOnComplete(*slide, button);
    return slide;
}

std::shared_ptr<TweenCase> SettingsScaleAnimation::ShowButton(SettingsButtonBase& button) {
    engine::Transform& transform = button.GetTransform();
    button.GetObject().SetActive(true);
    // Set in the same call as the activation, before the tween begins, so growth starts from
    // nothing even if the button was at full size.
    transform.SetLocalScale(engine::Vec3(0.0f));
    return DOScale(transform, 1.0f, elementMovementDuration);
}

std::shared_ptr<TweenCase> SettingsScaleAnimation::HideButton(SettingsButtonBase& button) {
    auto shrink = DOScale(button.GetTransform(), 0.0f, elementMovementDuration);
    DeactivateOnComplete(*shrink, button);
    return shrink;
}

}  // namespace game
