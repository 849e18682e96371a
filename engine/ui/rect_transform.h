#pragma once
/// The rectangle of a UI element inside its parent's rectangle, as anchors, pivot and offsets.
///
/// Plain data for now, read by the UI layout and the renderer. Anchors are fractions of the parent's
/// rectangle (0..1 on each axis); with both anchors equal the element has the size `sizeDelta` (pixels of
/// the canvas), otherwise `sizeDelta` is added to the span between the anchors. `anchoredPosition` moves
/// the pivot from the anchors' reference point.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    /// Anchors at the parent's corners and no offsets: the element covers its parent exactly.
    void StretchToParent() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        anchoredPosition = {0.0f, 0.0f};
        sizeDelta = {0.0f, 0.0f};
    }
};

}  // namespace engine
