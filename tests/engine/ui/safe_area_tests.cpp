// The screen's safe area: a root canvas lays its children out between the insets, scaled so that the
// reference fits there, and a backdrop that bleeds covers the whole screen while what it holds stays inside.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Each edge is compared on its own, so a failure shows which one is off, and the 0.05 margin
// absorbs the float rounding of scaled sizes.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.05f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.05f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.05f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.05f);
}

// A canvas whose scaler uses Expand, so the smaller of the width and height ratios becomes the
// scale. Both tests build it after their Context and call Layout themselves.
struct Root {
    Root() {
        object = Object::Create("Canvas");
        canvas = &object->AddComponent<Canvas>();
        object->AddComponent<CanvasScaler>().screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    }
    // Without a parent the element goes directly under the canvas. Where siblings overlap, the one
    // added later is hit first, so the order of the calls matters.
    RectTransform& Add(const char* name, Object* parent = nullptr) {
        auto& rect = Object::Create(name, parent ? parent : object)->AddComponent<RectTransform>();
        rect.GetObject().AddComponent<UIImage>(Color::White(), true);
        return rect;
    }
    Object* object = nullptr;
    Canvas* canvas = nullptr;
};

TEST(SafeArea, ARootLaysItsChildrenOutBetweenTheInsetsWithTheReferenceFittingThere) {
    struct Case {
        int width, height;
        // In screen pixels, in the order top, bottom, left, right.
        SafeAreaInsets insets;
        float scale;  // pixels per canvas unit
    } cases[] = {
        {1080, 1920, {}, 1.0f},
        {1080, 1920, {120, 80, 0, 0}, 1720.0f / 1920.0f},  // a notch and a home indicator
        {1920, 1080, {0, 60, 100, 140}, std::min(1680.0f / 1080.0f, 1020.0f / 1920.0f)},  // landscape, sides
        {300, 200, {150, 150, 0, 0}, 1.0f},  // insets that leave nothing: cut back, no rectangle turned round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " insets " << c.insets.top << ","
                                        << c.insets.bottom << "," << c.insets.left << "," << c.insets.right);
        Context context;
        context.screen.SetSize(c.width, c.height);
        context.screen.SetSafeArea(c.insets);
        Root root;
        RectTransform& corner = root.Add("Corner");
        corner.Place({1.0f, 1.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        RectTransform& strip = root.Add("Strip");
        strip.anchorMin = {0.0f, 0.0f};
        strip.anchorMax = {1.0f, 0.0f};
        strip.pivot = {0.5f, 0.0f};
        strip.anchoredPosition = {0.0f, 0.0f};
        strip.sizeDelta = {0.0f, 150.0f};
        // Taken before the first Layout, so it has to be worked out without one; the last check
        // compares it with what the layout then produced.
        const UiRect planned = Canvas::PlannedRect(corner.GetObject());
        root.canvas->Layout(c.width, c.height);

        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // The expected edges repeat the cutting back by hand. For 300x200 with insets of 150 and
        // 150, top and bottom stay 150 and safeTop is max(150, 50) = 150, a rectangle of no
        // height.
        const float top = std::min(static_cast<float>(c.insets.top), h);
        const float bottom = std::min(static_cast<float>(c.insets.bottom), h);
        const float safeTop = std::max(bottom, h - top);
        // When the insets use up the height, no room is left to fit the reference in, so the
        // table's scale is not checked for that case.
        if (c.insets.top + c.insets.bottom < c.height) {
            EXPECT_NEAR(root.canvas->ScaleFactor(), c.scale, 1e-4f);
        }
        EXPECT_NEAR(root.canvas->Size().x * root.canvas->ScaleFactor(), w, 0.05f) << "the canvas is the screen";
        const UiRect& safe = root.canvas->SafeRect();
        EXPECT_GE(safe.max.y, safe.min.y);
        // Read from the canvas rather than from the table, so the rectangles below are also
        // checked where the scale is not.
        const float unit = root.canvas->ScaleFactor();
        ExpectRect(corner.ScreenRect(), {{w - c.insets.right - 100.0f * unit, safeTop - 100.0f * unit},
                                         {w - c.insets.right, safeTop}});
        // The strip's zero width delta makes it exactly as wide as its anchors span. With insets
        // of 100 and 140 on 1920 that is 100 to 1780, not the whole screen.
        ExpectRect(strip.ScreenRect(), {{static_cast<float>(c.insets.left), bottom},
                                        {w - c.insets.right, bottom + 150.0f * unit}});
        ExpectRect(planned, corner.GetRect());
    }
}

TEST(SafeArea, ABackdropBleedsToTheScreensEdgesAndWhatItHoldsStaysInside) {
    Context context;
    context.screen.SetSize(1920, 1080);
    context.screen.SetSafeArea({0, 60, 100, 140});
    Root root;
    RectTransform& backdrop = root.Add("Backdrop");
    backdrop.StretchToParent();
    backdrop.bleeds = true;
    RectTransform& button = root.Add("Button", &backdrop.GetObject());
    button.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    RectTransform& plain = root.Add("Plain");
    plain.StretchToParent();
    // Bleeding touches only the edges on the safe rectangle's: a centred card keeps its own.
    RectTransform& card = root.Add("Card");
    card.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 300.0f});
    card.bleeds = true;
    root.canvas->Layout(1920, 1080);

    Canvas::Hit hit;
    // This point is left of 100 and below 60, outside the safe rectangle, so the plain sibling on
    // top of the backdrop does not reach it.
    ASSERT_TRUE(root.canvas->Raycast({10.0f, 10.0f}, hit)) << "under the insets the backdrop still catches";
    EXPECT_EQ(hit.element, &backdrop.GetObject());
    ASSERT_TRUE(root.canvas->Raycast({1910.0f, 1070.0f}, hit));
    EXPECT_EQ(hit.element, &backdrop.GetObject());
    // Centred in the safe rectangle, which lies off the screen's centre.
    const float unit = root.canvas->ScaleFactor();
    // The middle of 100 to 1780 and of 60 to 1080; the screen's own centre would be (960, 540).
    const Vec2 centre(940.0f, 570.0f);
    ExpectRect(card.ScreenRect(), {centre - Vec2(200.0f, 150.0f) * unit, centre + Vec2(200.0f, 150.0f) * unit});
    ASSERT_TRUE(root.canvas->Raycast(centre + Vec2(190.0f * unit, 0.0f), hit));
    EXPECT_EQ(hit.element, &card.GetObject());
    // The card is 200 units wide on each side of its centre, so 190 units out hits it and 210
    // falls through to the plain image beneath.
    ASSERT_TRUE(root.canvas->Raycast(centre + Vec2(210.0f * unit, 0.0f), hit));
    EXPECT_EQ(hit.element, &plain.GetObject()) << "the card did not grow";
    ASSERT_TRUE(root.canvas->Raycast({1000.0f, 1075.0f}, hit)) << "on the top edge, which has no inset";
    // The bleed shows in the hits above but not in ScreenRect, which stays the safe rectangle;
    // that is why the button inside starts at (100, 60) and not at the screen's corner.
    ExpectRect(backdrop.ScreenRect(), {{100.0f, 60.0f}, {1780.0f, 1080.0f}});
    ExpectRect(button.ScreenRect(), {{100.0f, 60.0f}, {100.0f + 100.0f * unit, 60.0f + 100.0f * unit}});
    ExpectRect(plain.ScreenRect(), {{100.0f, 60.0f}, {1780.0f, 1080.0f}});
}

}  // namespace
}  // namespace engine
