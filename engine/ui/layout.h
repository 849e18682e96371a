#pragma once
/// Layout groups place their object's active children (those with a RectTransform and no LayoutElement
/// asking to be ignored) before the canvas computes the children's rectangles. They set each child's
/// anchors to the group's top-left corner, its anchored position and its size; the child's pivot is kept,
/// so a child still pops about its own centre. Runs every layout, so adding a child needs no refresh.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class RectTransform;

/// Sizes a child asks a layout group for (canvas units; negative: no preference).
class LayoutElement : public Component {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    /// The group leaves this child where it is.
    bool ignoreLayout = false;
};

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    /// Where the children sit as a block inside the padded rectangle.
    TextAlign childAlignment = TextAlign::TopLeft;

    /// Places the children inside `rect`, the group's own rectangle (canvas units).
    virtual void Arrange(const UiRect& rect) = 0;

protected:
    /// Calls `place` for each child the group lays out, in order.
    template <typename Place>
    void ForEachChild(Place&& place) const;
    /// A child's wanted size: its LayoutElement's preferences, else its text's measured width (height: one
    /// wrapped text block), else its sizeDelta.
    static Vec2 PreferredSize(const RectTransform& child);
    /// Puts `child`'s rectangle at `min` with `size`, anchored to the corner `topLeft` of the group.
    static void Put(RectTransform& child, const Vec2& topLeft, const Vec2& min, const Vec2& size);
};

/// Children side by side, left to right, `spacing` apart, each its preferred width (or all stretched
/// to share the width with `childForceExpandWidth`); heights are preferred, or the inner height with
/// `childControlHeight`.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool childForceExpandWidth = false;
    bool childControlHeight = false;
    void Arrange(const UiRect& rect) override;
};

/// Children in cells of `cellSize`, left to right, then top to bottom, `constraintCount` columns (0: as
/// many as fit the width). `spacing` is the gap on both axes, `cellSpacing` overrides it per axis when set.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 cellSpacing{-1.0f, -1.0f};
    int constraintCount = 0;
    void Arrange(const UiRect& rect) override;
};

}  // namespace engine
