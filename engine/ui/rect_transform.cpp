/*
 * Resolves anchors, pivot and offsets into a rectangle in the parent's coordinate space.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const Vec2 parentSize = parent.Size();
    const Vec2 cornerMin = parent.min + parentSize * anchorMin;
    const Vec2 cornerMax = parent.min + parentSize * anchorMax;
    // With a parent 200 wide, anchors 0 and 1 and sizeDelta -20, the width is 180.
    const Vec2 size = cornerMax - cornerMin + sizeDelta;
    const Vec2 pivotPoint = cornerMin + (cornerMax - cornerMin) * pivot + anchoredPosition;
    const Vec2 min = pivotPoint - size * pivot;
    return {min, min + size};
}

}  // namespace engine
