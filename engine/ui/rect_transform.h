#pragma once
/// The rectangle of a UI element inside its parent's rectangle, as anchors, pivot and offsets.
///
/// Anchors are fractions of the parent's rectangle (0..1 on each axis). With both anchors equal the element
/// has the size `sizeDelta` (canvas units); otherwise `sizeDelta` is added to the span between the anchors.
/// `anchoredPosition` moves the pivot from the anchors' reference point (the point the pivot fraction picks
/// between the two anchors). The object's local scale (x, y) scales the element and its children about the
/// pivot when drawn and hit; layout ignores it, so a popping button does not push its neighbours.
///
/// The canvas computes every rectangle before it draws or hit-tests; GetRect() answers the last one.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    /// A backdrop's: along each edge that lies on or past the canvas's safe rectangle, its graphic is drawn
    /// and caught out to the screen's edge, under the notches and bars; its children still lay out in its
    /// rectangle itself.
    bool bleeds = false;

    /// Anchors at the parent's corners and no offsets: the element covers its parent exactly.
    void StretchToParent() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        anchoredPosition = {0.0f, 0.0f};
        sizeDelta = {0.0f, 0.0f};
    }

    /// Both anchors and the pivot at `point` (fractions of the parent), placed at `position` with `size`.
    void Place(const Vec2& point, const Vec2& position, const Vec2& size) {
        anchorMin = anchorMax = pivot = point;
        anchoredPosition = position;
        sizeDelta = size;
    }

    /// The rectangle these settings give inside `parent` (canvas units).
    UiRect RectIn(const UiRect& parent) const;

    /// The rectangle of the last layout, canvas units from the canvas's bottom-left corner.
    const UiRect& GetRect() const { return rect_; }
    /// Where the last layout put the element on the screen, in pixels (element scales applied).
    UiRect ScreenRect() const { return toScreen_.Apply(rect_); }
    const UiMatrix& CanvasToScreen() const { return toScreen_; }

private:
    friend class Canvas;
    UiRect rect_;
    UiMatrix toScreen_;
};

}  // namespace engine
