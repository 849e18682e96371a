// Rectangles from anchors, pivots and offsets under the canvas scaler, and what layout groups make of
// their children.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

struct ScreenCase {
    int width, height;
    float match;
    float scale;  // expected pixels per canvas unit
    CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
};

struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    // Expected in pixels, as a function of the canvas size in units (cw, ch): min = a + b * size, etc.
    Vec2 minFixed, minPerSize, maxFixed, maxPerSize;
};

TEST(RectLayout, AnchorsAndPivotsGiveTheRightPixelsOnEveryScreenAndMatchFactor) {
    const ScreenCase screens[] = {
        {1080, 1920, 0.0f, 1.0f},  // the reference itself
        {540, 960, 0.0f, 0.5f},    // a smaller phone of the same shape
        {1080, 2340, 0.0f, 1.0f},  // a taller phone, following the width
        {1080, 2340, 1.0f, 2340.0f / 1920.0f},
        {2048, 1536, 1.0f, 0.8f},  // a tablet, following the height
        {2048, 1536, 0.0f, 2048.0f / 1080.0f},
        {2048, 1536, 0.5f, std::sqrt(2048.0f / 1080.0f * 0.8f)},  // a geometric blend
        // Expanding: whichever side is short of the reference's shape decides, the match factor is unused
        {1080, 2340, 1.0f, 1.0f, CanvasScaler::ScreenMatchMode::Expand},
        {1920, 1080, 0.0f, 1080.0f / 1920.0f, CanvasScaler::ScreenMatchMode::Expand},
        {1536, 2048, 0.0f, 2048.0f / 1920.0f, CanvasScaler::ScreenMatchMode::Expand},
    };
    const AnchorCase anchors[] = {
        // centred, fixed size
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {-100, -50},
         {0.5f, 0.5f},
         {100, 50},
         {0.5f, 0.5f}},
        // top-right corner, pivot at the corner, moved in by 20
        {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 60}, {-120, -80}, {1, 1}, {-20, -20}, {1, 1}},
        // bottom-left, pivot centred: the anchored position places the centre
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 40}, {100, 60}, {10, 10}, {0, 0}, {110, 70}, {0, 0}},
        // stretched with a margin of 10 on every side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10}, {0, 0}, {-10, -10}, {1, 1}},
        // stretched horizontally along the bottom, 80 tall, pivot at the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30}, {0, 0}, {0, 110}, {1, 0}},
    };
    for (const ScreenCase& screen : screens) {
        Context context;
        Object* root = Object::Create("Canvas");
        auto& canvas = root->AddComponent<Canvas>();
        auto& scaler = root->AddComponent<CanvasScaler>();
        scaler.matchWidthOrHeight = screen.match;
        scaler.screenMatchMode = screen.mode;
        std::vector<RectTransform*> rects;
        for (const AnchorCase& a : anchors) {
            auto& rect = Object::Create("Element", root)->AddComponent<RectTransform>();
            rect.anchorMin = a.anchorMin;
            rect.anchorMax = a.anchorMax;
            rect.pivot = a.pivot;
            rect.anchoredPosition = a.position;
            rect.sizeDelta = a.size;
            rects.push_back(&rect);
        }
        canvas.Layout(screen.width, screen.height);
        ASSERT_NEAR(canvas.ScaleFactor(), screen.scale, 1e-4f) << screen.width << "x" << screen.height;
        const Vec2 units = canvas.Size();
        EXPECT_NEAR(units.x * screen.scale, float(screen.width), 0.01f);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height << " match "
                                              << screen.match << " case " << i);
            const AnchorCase& a = anchors[i];
            ExpectRect(rects[i]->GetRect(),
                       {a.minFixed + a.minPerSize * units, a.maxFixed + a.maxPerSize * units});
            ExpectRect(rects[i]->ScreenRect(), {(a.minFixed + a.minPerSize * units) * screen.scale,
                                                (a.maxFixed + a.maxPerSize * units) * screen.scale});
        }
    }
}

TEST(RectLayout, NestedElementsAndScalesComposeAboutThePivot) {
    Context context;
    Object* root = Object::Create("Canvas");
    auto& canvas = root->AddComponent<Canvas>();
    auto& panel = Object::Create("Panel", root)->AddComponent<RectTransform>();
    panel.Place({0, 0}, {100, 100}, {400, 200});
    auto& child = Object::Create("Child", &panel.GetObject())->AddComponent<RectTransform>();
    child.Place({1, 1}, {0, 0}, {100, 50});
    panel.GetObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    canvas.Layout(1080, 1920);
    ExpectRect(child.GetRect(), {{400, 250}, {500, 300}});     // layout ignores the scale
    ExpectRect(panel.ScreenRect(), {{100, 100}, {300, 200}});  // scaled about its pivot (bottom-left)
    ExpectRect(child.ScreenRect(), {{250, 175}, {300, 200}});  // and so is what it holds
}

TEST(LayoutGroups, HorizontalRowAndGridPlaceTheirActiveChildren) {
    Context context;
    Object* root = Object::Create("Canvas");
    auto& canvas = root->AddComponent<Canvas>();
    auto& row = Object::Create("Row", root)->AddComponent<RectTransform>();
    row.Place({0, 0}, {0, 0}, {500, 200});
    auto& layout = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.padding = {20, 0, 0, 0};
    layout.childAlignment = TextAlign::Left;
    RectTransform* cells[4];
    for (auto*& cell : cells) {
        cell = &Object::Create("Cell", &row.GetObject())->AddComponent<RectTransform>();
        cell->sizeDelta = {100, 50};
    }
    cells[1]->GetObject().AddComponent<LayoutElement>().preferredHeight = 120;
    cells[2]->GetObject().SetActive(false);
    cells[3]->GetObject().AddComponent<LayoutElement>().preferredWidth = 60;
    canvas.Layout(1080, 1920);
    ExpectRect(cells[0]->GetRect(), {{20, 75}, {120, 125}});   // vertically centred in the row
    ExpectRect(cells[1]->GetRect(), {{130, 40}, {230, 160}});  // the element's preferred height
    ExpectRect(cells[3]->GetRect(), {{240, 75}, {300, 125}});  // the inactive child takes no room

    auto& grid = Object::Create("Grid", root)->AddComponent<RectTransform>();
    grid.Place({0, 1}, {0, 0}, {330, 400});
    auto& gridLayout = grid.GetObject().AddComponent<GridLayoutGroup>();
    gridLayout.cellSize = {100, 80};
    gridLayout.spacing = 10;
    RectTransform* items[5];
    for (auto*& item : items)
        item = &Object::Create("Item", &grid.GetObject())->AddComponent<RectTransform>();
    canvas.Layout(1080, 1920);
    // Three columns fit in 330; the fourth item starts the second row.
    ExpectRect(items[0]->GetRect(), {{0, 1840}, {100, 1920}});
    ExpectRect(items[2]->GetRect(), {{220, 1840}, {320, 1920}});
    ExpectRect(items[3]->GetRect(), {{0, 1750}, {100, 1830}});
}

}  // namespace
}  // namespace engine
