#pragma once
/// Starting operations on canvas UI elements: a rectangle's anchored position and size, a layout
/// element's preferred height, a graphic's (image or text) colour and opacity, an image's fill, a text's
/// font size and a group's opacity.
///
/// Each reads its start value from the target when it is called, runs for `time` seconds on the list
/// `tweenType` (scaled time unless `unscaledTime`), writes start + (result - start) * e each tick (e the
/// eased progress, not clamped) and the result exactly on completion. Every target is a component, so a
/// case ends without a final value once its component (or the component's object) is destroyed.

#include <cmath>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tween/render_targets.h"

namespace game {

/// The UI channels the cases below animate.
namespace ui_channel {

struct AnchoredPosition {
    using Target = engine::RectTransform;
    using Value = engine::Vec2;
    static Value Read(const Target& rect) { return rect.anchoredPosition; }
    static void Write(Target& rect, const Value& position) { rect.anchoredPosition = position; }
    static engine::Object* ObjectOf(Target& rect) { return &rect.GetObject(); }
};

struct Size {
    using Target = engine::RectTransform;
    using Value = engine::Vec2;
    static Value Read(const Target& rect) { return rect.sizeDelta; }
    static void Write(Target& rect, const Value& size) { rect.sizeDelta = size; }
    static engine::Object* ObjectOf(Target& rect) { return &rect.GetObject(); }
};

struct PreferredHeight {
    using Target = engine::LayoutElement;
    using Value = float;
    static Value Read(const Target& element) { return element.preferredHeight; }
    static void Write(Target& element, float height) { element.preferredHeight = height; }
    static engine::Object* ObjectOf(Target& element) { return &element.GetObject(); }
};

/// Images and texts alike.
struct GraphicColor {
    using Target = engine::Graphic;
    using Value = engine::Color;
    static Value Read(const Target& graphic) { return graphic.color; }
    static void Write(Target& graphic, const Value& color) { graphic.color = color; }
    static engine::Object* ObjectOf(Target& graphic) { return &graphic.GetObject(); }
};

/// The alpha alone: red, green and blue stay whatever they are at each write.
struct GraphicAlpha {
    using Target = engine::Graphic;
    using Value = float;
    static Value Read(const Target& graphic) { return graphic.color.a; }
    static void Write(Target& graphic, float alpha) { graphic.SetAlpha(alpha); }
    static engine::Object* ObjectOf(Target& graphic) { return &graphic.GetObject(); }
};

struct FillAmount {
    using Target = engine::UIImage;
    using Value = float;
    static Value Read(const Target& image) { return image.fillAmount; }
    static void Write(Target& image, float amount) { image.SetFillAmount(amount); }
    static engine::Object* ObjectOf(Target& image) { return &image.GetObject(); }
};

/// Animated as a float, shown in whole units: each write truncates toward zero.
struct FontSize {
    using Target = engine::Text;
    using Value = float;
    static Value Read(const Target& text) { return text.fontSize; }
    static void Write(Target& text, float size) { text.fontSize = std::trunc(size); }
    static engine::Object* ObjectOf(Target& text) { return &text.GetObject(); }
};

struct GroupAlpha {
    using Target = engine::CanvasGroup;
    using Value = float;
    static Value Read(const Target& group) { return group.alpha; }
    static void Write(Target& group, float alpha) { group.SetAlpha(alpha); }
    static engine::Object* ObjectOf(Target& group) { return &group.GetObject(); }
};

}  // namespace ui_channel

using TweenCaseAnchoredPosition = TweenCaseComponentChannel<ui_channel::AnchoredPosition>;
using TweenCaseSize = TweenCaseComponentChannel<ui_channel::Size>;
using TweenCasePreferredHeight = TweenCaseComponentChannel<ui_channel::PreferredHeight>;
using TweenCaseGraphicColor = TweenCaseComponentChannel<ui_channel::GraphicColor>;
using TweenCaseGraphicFade = TweenCaseComponentChannel<ui_channel::GraphicAlpha>;
using TweenCaseFillAmount = TweenCaseComponentChannel<ui_channel::FillAmount>;
using TweenCaseFontSize = TweenCaseComponentChannel<ui_channel::FontSize>;
using TweenCaseGroupFade = TweenCaseComponentChannel<ui_channel::GroupAlpha>;

/// Anchored position: each tick the start plus a random point of the unit disc times magnitude times the
/// eased progress; completion puts the element back at the start.
class TweenCaseAnchoredPositionShake : public TweenCaseFunction<engine::RectTransform, engine::Vec2> {
public:
    TweenCaseAnchoredPositionShake(engine::RectTransform& target, float shakeMagnitude);

    float magnitude;

    bool Validate() override { return rect_.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->anchoredPosition = startValue; }

private:
    engine::Ref<engine::RectTransform> rect_;
};

/// The element's anchored position (canvas units).
std::shared_ptr<TweenCaseAnchoredPosition> DOAnchoredPosition(engine::RectTransform& rect,
                                                              const engine::Vec2& resultValue, float time,
                                                              bool unscaledTime = false,
                                                              TweenType tweenType = TweenType::Update);
/// Shakes the anchored position by up to `magnitude` canvas units, growing with the eased progress.
std::shared_ptr<TweenCaseAnchoredPositionShake> DOAnchoredPositionShake(
    engine::RectTransform& rect, float magnitude, float time, bool unscaledTime = false,
    TweenType tweenType = TweenType::Update);
/// The element's size (sizeDelta, canvas units).
std::shared_ptr<TweenCaseSize> DOSize(engine::RectTransform& rect, const engine::Vec2& resultValue, float time,
                                      bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// The element's size to its size of the moment times `resultValue`.
std::shared_ptr<TweenCaseSize> DOSizeScale(engine::RectTransform& rect, float resultValue, float time,
                                           bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// The preferred height a layout group gives the element.
std::shared_ptr<TweenCasePreferredHeight> DOPreferredHeight(engine::LayoutElement& element, float resultValue,
                                                            float time, bool unscaledTime = false,
                                                            TweenType tweenType = TweenType::Update);
/// The colour of an image or a text.
std::shared_ptr<TweenCaseGraphicColor> DOColor(engine::Graphic& graphic, engine::Color resultValue, float time,
                                               bool unscaledTime = false,
                                               TweenType tweenType = TweenType::Update);
/// The opacity (colour alpha, 0..1) of an image or a text.
std::shared_ptr<TweenCaseGraphicFade> DOFade(engine::Graphic& graphic, float resultValue, float time,
                                             bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// The shown part of an image (0..1).
std::shared_ptr<TweenCaseFillAmount> DOFillAmount(engine::UIImage& image, float resultValue, float time,
                                                  bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
/// The text's font size, in whole canvas units.
std::shared_ptr<TweenCaseFontSize> DOFontSize(engine::Text& text, int resultValue, float time,
                                              bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// The group's opacity (0..1).
std::shared_ptr<TweenCaseGroupFade> DOFade(engine::CanvasGroup& group, float resultValue, float time,
                                           bool unscaledTime = false, TweenType tweenType = TweenType::Update);

}  // namespace game
