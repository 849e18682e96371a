/*
 * Builds cases that animate UI components and passes them to StartCase with their duration, clock
 * and list. Most use a channel from the header that reads and writes one property of the
 * component, so the functions differ mainly in channel and result value. The position shake has
 * its own case class, which computes a fresh offset in each Invoke.
 */
#include "game/core/tween/ui_targets.h"

#include "engine/core/context.h"

namespace game {

// The position is captured here, when the shake is requested. It stays the centre of the shake and
// the place completion returns to, even if other code moves the element meanwhile.
TweenCaseAnchoredPositionShake::TweenCaseAnchoredPositionShake(engine::RectTransform& target,
                                                               float shakeMagnitude)
    : TweenCaseFunction(target, target.anchoredPosition), magnitude(shakeMagnitude), rect_(&target) {
    startValue = target.anchoredPosition;
    parentObject = &target.GetObject();
}

void TweenCaseAnchoredPositionShake::Invoke(float /*deltaTime*/) {
    const engine::Vec2 offset = engine::Context::Current().random.InsideUnitCircle();
    // Offsets are added to startValue and not to the current position, so they do not pile up from
    // tick to tick. With start (100, 50), magnitude 10, eased progress 0.5 and disc point (0.6,
    // -0.8), the element lands at (103, 46).
    tweenObject->anchoredPosition = startValue + offset * (magnitude * Interpolate(state));
}

std::shared_ptr<TweenCaseAnchoredPosition> DOAnchoredPosition(engine::RectTransform& rect,
                                                              const engine::Vec2& resultValue, float time,
                                                              bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseAnchoredPosition>(rect, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseAnchoredPositionShake> DOAnchoredPositionShake(engine::RectTransform& rect,
                                                                        float magnitude, float time,
                                                                        bool unscaledTime,
                                                                        TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseAnchoredPositionShake>(rect, magnitude), time, unscaledTime,
                     tweenType);
}

std::shared_ptr<TweenCaseSize> DOSize(engine::RectTransform& rect, const engine::Vec2& resultValue,
                                      float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseSize>(rect, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseSize> DOSizeScale(engine::RectTransform& rect, float resultValue, float time,
                                           bool unscaledTime, TweenType tweenType) {
    // The factor applies to the size at this call: (200, 80) times 1.5 aims for (300, 120). Called
    // again halfway, at (250, 100), it aims for (375, 150).
    return DOSize(rect, rect.sizeDelta * resultValue, time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCasePreferredHeight> DOPreferredHeight(engine::LayoutElement& element, float resultValue,
                                                            float time, bool unscaledTime,
                                                            TweenType tweenType) {
    return StartCase(MakeCase<TweenCasePreferredHeight>(element, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseGraphicColor> DOColor(engine::Graphic& graphic, engine::Color resultValue,
                                               float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseGraphicColor>(graphic, resultValue), time, unscaledTime, tweenType);
}

// Writes alpha alone, so other code may change red, green and blue during the fade. A DOColor on
// the same graphic writes alpha too, and the two would overwrite each other.
std::shared_ptr<TweenCaseGraphicFade> DOFade(engine::Graphic& graphic, float resultValue, float time,
                                             bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseGraphicFade>(graphic, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFillAmount> DOFillAmount(engine::UIImage& image, float resultValue, float time,
                                                  bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseFillAmount>(image, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFontSize> DOFontSize(engine::Text& text, int resultValue, float time,
                                              bool unscaledTime, TweenType tweenType) {
    // The size is animated as a float and truncated at each write: going from 20 to 24, eased
    // progress 0.6 gives 22.4 and shows 22.
    return StartCase(MakeCase<TweenCaseFontSize>(text, static_cast<float>(resultValue)), time, unscaledTime,
                     tweenType);
}

// Fades through the group's own alpha and does not write the colours of the graphics.
std::shared_ptr<TweenCaseGroupFade> DOFade(engine::CanvasGroup& group, float resultValue, float time,
                                           bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseGroupFade>(group, resultValue), time, unscaledTime, tweenType);
}

}  // namespace game
