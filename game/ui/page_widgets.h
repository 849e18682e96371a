#pragma once
/// The small animated pieces pages are made of: an element that pops in and out (UIScalableObject), a
/// group that fades (UIFade) and a button that slides in from the screen's edge (UIMainMenuButton). They
/// are plain records held by their page, wired in the scene.

#include <memory>

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/callback.h"
#include "game/core/tween/case.h"

namespace game {

/// Pops its element in and out by the element's scale, on the per-frame list in scaled time:
/// - shown animated, the scale grows from 0 past `scaleMultiplier` (in 64 % of `showHideDuration`, cubic
///   out) and settles at 1 (in the remaining 36 %, cubic in);
/// - hidden animated, it swells from where it is to `scaleMultiplier` (36 %, cubic out), then shrinks to
///   0 (64 %, cubic in), and `onCompleted` runs when it is gone.
/// Immediately means the end scale at once (and, for Hide, `onCompleted` at once). Animations are not
/// kept: a second call while one runs starts another, and the later one writes last.
class UIScalableObject {
public:
    static constexpr float GROW_SHARE = 0.64f;
    static constexpr float SETTLE_SHARE = 0.36f;

    float showHideDuration = 0.55f;
    engine::Ref<engine::RectTransform> rect;

    engine::RectTransform* Rect() const { return rect.Get(); }
    float ShowHideDuration() const { return showHideDuration; }

    void Show(bool immediately, float scaleMultiplier);
    void Hide(bool immediately, float scaleMultiplier, TweenCallback onCompleted = {});
};

/// Fades one group's opacity in or out over `duration` seconds of real time (so a paused game still
/// fades). An animated fade starts from the far end (0 to show, 1 to hide). Fades are not kept: a second
/// one while one runs starts another, and the later one writes last.
class UIFade {
public:
    static constexpr float DEFAULT_DURATION = 0.4f;

    engine::Ref<engine::CanvasGroup> group;

    void Show(float duration = DEFAULT_DURATION, bool immediately = false);
    void Hide(float duration = DEFAULT_DURATION, bool immediately = false);

private:
    void FadeTo(float opacity, float duration, bool immediately);
};

/// A button that slides along x between its shown place (its anchored x when Init is called) and a place
/// behind the screen's edge, eased by an editor curve per direction, on the per-frame list in scaled
/// time. A call while a slide runs is ignored, so the running slide always finishes.
class UIMainMenuButton {
public:
    engine::Ref<engine::RectTransform> rect;
    engine::Curve showStoreAdButtonsCurve;
    engine::Curve hideStoreAdButtonsCurve;
    float showHideDuration = 0.0f;
    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = 0.0f;
    std::shared_ptr<TweenCase> showHideCase;

    /// Remembers the shown x (the button's anchored x now) and the hidden x.
    void Init(float hiddenX);
    void Show(bool immediately);
    void Hide(bool immediately);

private:
    void Slide(float fromX, float toX, const engine::Curve& easing, bool immediately);
};

}  // namespace game
