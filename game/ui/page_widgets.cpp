/*
 * Starts the tweens behind the pages' pop, fade and slide effects. An animated call generally sets
 * the start value first and then hands the element to a tween, while an immediate one writes the
 * end value and returns. Only the sliding button keeps its tween, to tell whether a slide is still
 * running, and it needs Init before its first Show or Hide.
 */
#include "game/ui/page_widgets.h"

#include "game/core/tween/scale_cases.h"
#include "game/core/tween/ui_targets.h"

namespace game {

void UIScalableObject::Show(bool immediately, float scaleMultiplier) {
    engine::Transform& transform = rect->GetTransform();
    if (immediately) {
        transform.SetLocalScale(engine::Vec3(1.0f));
        return;
    }
    transform.SetLocalScale(engine::Vec3(0.0f));
    // With the default 0.55 s, growing takes 0.352 s and settling 0.198 s.
    DOPushScale(transform, engine::Vec3(scaleMultiplier), engine::Vec3(1.0f), GROW_SHARE * showHideDuration,
                SETTLE_SHARE * showHideDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
}

void UIScalableObject::Hide(bool immediately, float scaleMultiplier, TweenCallback onCompleted) {
    engine::Transform& transform = rect->GetTransform();
    if (immediately) {
        transform.SetLocalScale(engine::Vec3(0.0f));
        if (onCompleted) onCompleted.Invoke();
        return;
    }
    // The shares swap places against Show, so the short part is the swell. The scale is not reset
    // first, which lets a half-shown element leave from its current size.
    const auto push = DOPushScale(transform, engine::Vec3(scaleMultiplier), engine::Vec3(0.0f),
                                  SETTLE_SHARE * showHideDuration, GROW_SHARE * showHideDuration,
                                  Ease::Type::CubicOut, Ease::Type::CubicIn);
    if (onCompleted) push->OnComplete([callback = std::move(onCompleted)]() mutable { callback.Invoke(); });
}

void UIFade::Show(float duration, bool immediately) {
    FadeTo(1.0f, duration, immediately);
}

void UIFade::Hide(float duration, bool immediately) {
    FadeTo(0.0f, duration, immediately);
}

void UIFade::FadeTo(float opacity, float duration, bool immediately) {
    engine::CanvasGroup& fading = *group;
    if (immediately) {
        fading.SetAlpha(opacity);
        return;
    }
    // `1 - opacity` is the far end only because Show and Hide pass exactly 1 and 0.
    fading.SetAlpha(1.0f - opacity);
    DOFade(fading, opacity, duration, true);
}

// Call it while the button stands at its shown place: after a hide, the hidden x would be saved as
// the shown one.
void UIMainMenuButton::Init(float hiddenX) {
    rectXPosBehindOfTheScreen = hiddenX;
    savedRectPosX = rect->anchoredPosition.x;
}

void UIMainMenuButton::Show(bool immediately) {
    Slide(rectXPosBehindOfTheScreen, savedRectPosX, showStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(savedRectPosX, rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Slide(float fromX, float toX, const engine::Curve& easing, bool immediately) {
    // The check comes before the immediate branch, so an immediate call is dropped during a slide
    // as well.
    if (showHideCase && showHideCase->isActive) return;
    engine::RectTransform& button = *rect;
    if (immediately) {
        button.anchoredPosition.x = toX;
        return;
    }
    button.anchoredPosition.x = fromX;
    showHideCase = DOAnchoredPosition(button, {toX, button.anchoredPosition.y}, showHideDuration);
    showHideCase->EnableCustomEasing(easing);
}

}  // namespace game
