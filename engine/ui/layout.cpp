/*
 * Places a group's children in canvas units, with y up. Each Arrange walks the children twice with
 * ForEachChild, first to count or measure them and then to place them, so both walks must meet the
 * same children. FreeSpaceShare turns the alignment into shares of the leftover space, and Put
 * writes the result into the child's RectTransform.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Fraction of the free space left of (x) or above (y) the block, from an alignment.
Vec2 FreeSpaceShare(TextAlign alignment) {
    // Needs the alignments to be declared in reading order, three to a row from the top left.
    // Value 5, for example, gives 5 % 3 = 2 and 5 / 3 = 1, so (1, 0.5): right, middle.
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace

template <typename Place>
void LayoutGroup::ForEachChild(Place&& place) const {
    for (Transform* child : GetTransform().Children()) {
        Object& object = child->GetObject();
        if (!object.ActiveSelf()) continue;
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        const LayoutElement* element = object.GetComponent<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        place(*rect);
    }
}

Vec2 LayoutGroup::PreferredSize(const RectTransform& child) {
    // Later sources override earlier ones: sizeDelta, then the measured text, then the
    // LayoutElement, axis by axis.
    Vec2 size = child.sizeDelta;
    if (const Text* text = child.GetComponent<Text>()) {
        // Wrapped text keeps its width and is measured for the height it needs at that width;
        // other text passes 0 and takes both measured values.
        const Vec2 measured = text->Measure(text->wrap ? size.x : 0.0f);
        size = {text->wrap ? size.x : measured.x, measured.y};
    }
    if (const LayoutElement* element = child.GetComponent<LayoutElement>()) {
        // Zero counts as a preference and leaves the child no width; only a negative value is
        // skipped.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutGroup::Put(RectTransform& child, const Vec2& topLeft, const Vec2& min, const Vec2& size) {
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the child's
    // full size.
    child.anchorMin = child.anchorMax = Vec2(0.0f, 1.0f);
    // The position is that of the pivot, measured from the corner. With corner (0, 100), min (10,
    // 60), size (40, 20) and a central pivot it is (30, -30).
    child.anchoredPosition = min + size * child.pivot - topLeft;
    child.sizeDelta = size;
}

void HorizontalLayoutGroup::Arrange(const UiRect& rect) {
    const Vec2 innerMin(rect.min.x + padding.left, rect.min.y + padding.bottom);
    const Vec2 innerSize = rect.Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    int count = 0;
    float total = 0.0f;
    ForEachChild([&](RectTransform& child) {
        total += PreferredSize(child).x;
        ++count;
    });
    if (count == 0) return;
    const float gaps = spacing * static_cast<float>(count - 1);
    // Leftover width is shared equally on top of the preferred widths: 300 inside, children of 100
    // and 50 and a gap of 10 leave 140, so each gains 70. Children that are too wide are not
    // shrunk but run over on the right.
    const float expand = childForceExpandWidth ? std::max(0.0f, innerSize.x - gaps - total) / count : 0.0f;
    const Vec2 share = FreeSpaceShare(childAlignment);
    float x = innerMin.x + std::max(0.0f, innerSize.x - gaps - total - expand * count) * share.x;
    const Vec2 topLeft(rect.min.x, rect.max.y);
    ForEachChild([&](RectTransform& child) {
        Vec2 size = PreferredSize(child);
        size.x += expand;
        if (childControlHeight) size.y = innerSize.y;
        // The share is the part of the free space above the child, so the rest goes below it.
        const float y = innerMin.y + (innerSize.y - size.y) * (1.0f - share.y);
        Put(child, topLeft, Vec2(x, y), size);
        x += size.x + spacing;
    });
}

void GridLayoutGroup::Arrange(const UiRect& rect) {
    const Vec2 gap(cellSpacing.x >= 0.0f ? cellSpacing.x : spacing,
                   cellSpacing.y >= 0.0f ? cellSpacing.y : spacing);
    const Vec2 innerSize = rect.Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    int count = 0;
    ForEachChild([&](RectTransform&) { ++count; });
    if (count == 0) return;
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing: (320 + 10) /
    // (100 + 10) gives 3. A cell wider than the group still gets one column.
    const int fit = std::max(1, static_cast<int>(std::floor((innerSize.x + gap.x) / (cellSize.x + gap.x))));
    // Never more columns than children, so that a short single row is aligned by its real width.
    const int columns = std::min(count, constraintCount > 0 ? constraintCount : fit);
    const int rows = (count + columns - 1) / columns;
    const Vec2 block(columns * cellSize.x + (columns - 1) * gap.x, rows * cellSize.y + (rows - 1) * gap.y);
    const Vec2 share = FreeSpaceShare(childAlignment);
    // The free space may be negative here: a centred block that is too large sticks out equally on
    // both sides.
    const float left = rect.min.x + padding.left + (innerSize.x - block.x) * share.x;
    const float top = rect.max.y - padding.top - (innerSize.y - block.y) * share.y;
    const Vec2 topLeft(rect.min.x, rect.max.y);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        const int column = index % columns, row = index / columns;
        // This is the cell's lower left corner, hence row + 1 cell heights below the top but only
        // row gaps.
        const Vec2 min(left + column * (cellSize.x + gap.x), top - (row + 1) * cellSize.y - row * gap.y);
        Put(child, topLeft, min, cellSize);
        ++index;
    });
}

}  // namespace engine
