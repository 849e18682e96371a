// The pages' animated pieces: the pop element's scale at its key times, the fade in real time, the
// sliding button that ignores calls while it slides, and the shared level-number label.

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_level_number_text.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

class PageWidgetTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        element = engine::Object::Create("Element");
        rect = &element->AddComponent<engine::RectTransform>();
    }
    float Scale() const { return element->GetTransform().LocalScale().x; }

    engine::Object* element = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(PageWidgetTest, APopInGrowsPastItsMultiplierAndSettlesAtOne) {
    UIScalableObject pop;
    pop.rect = rect;
    pop.Show(false, 1.1f);
    EXPECT_EQ(Scale(), 0.0f);
    Frames(2, 0.176f);  // 64 % of 0.55 s (a frame longer than 1/3 s would be cut short)
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    Frame(0.2f);
    EXPECT_EQ(element->GetTransform().LocalScale(), engine::Vec3(1.0f));

    pop.Show(true, 1.1f);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PageWidgetTest, APopOutSwellsFirstThenVanishesAndOnlyThenCallsBack) {
    UIScalableObject pop;
    pop.rect = rect;
    int completions = 0;
    pop.Hide(false, 1.05f, [&] { ++completions; });
    Frame(0.198f);  // 36 % of 0.55 s
    EXPECT_NEAR(Scale(), 1.05f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Frames(2, 0.18f);
    EXPECT_EQ(element->GetTransform().LocalScale(), engine::Vec3(0.0f));
    EXPECT_EQ(completions, 1);

    element->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    pop.Hide(true, 1.05f, [&] { ++completions; });
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(PageWidgetTest, AFadeRunsInRealTimeFromTheFarEnd) {
    auto& group = element->AddComponent<engine::CanvasGroup>();
    UIFade fade;
    fade.group = &group;
    context.time.SetTimeScale(0.0f);
    fade.Show(4 * FRAME);
    EXPECT_EQ(group.alpha, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    Frames(2);
    EXPECT_EQ(group.alpha, 1.0f);
    fade.Hide(4 * FRAME, true);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(PageWidgetTest, ASlidingButtonIgnoresCallsWhileItSlidesAndEasesByItsCurve) {
    UIMainMenuButton button;
    button.rect = rect;
    button.showHideDuration = 2 * FRAME;
    // Stretched over the slide, this curve reaches a quarter of the way at half time.
    button.hideStoreAdButtonsCurve = engine::Curve::Linear(0.0f, 0.0f, 2.0f, 0.5f);
    button.showStoreAdButtonsCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    rect->anchoredPosition = {100.0f, 40.0f};
    button.Init(-500.0f);

    button.Hide(false);
    EXPECT_EQ(rect->anchoredPosition.x, 100.0f);
    Frame();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -50.0f);
    button.Show(false);  // ignored: the slide out is still running
    Frames(2);
    EXPECT_EQ(rect->anchoredPosition, engine::Vec2(-500.0f, 40.0f));

    button.Show(true);
    EXPECT_EQ(rect->anchoredPosition.x, 100.0f);
}

TEST_F(PageWidgetTest, TheLevelLabelAnimatesOnceAndCountsAsDisplayedUntilItHasPoppedOut) {
    element->SetActive(false);
    auto& text = element->AddComponent<engine::Text>("Level 3");
    auto& label = element->AddComponent<UILevelNumberText>();
    label.uIScalableObject.rect = rect;
    label.uIScalableObject.showHideDuration = 2 * FRAME;
    element->SetActive(true);
    ASSERT_EQ(UILevelNumberText::instance->Get(), &label);

    text.SetEnabled(false);
    UILevelNumberText::Show(false);
    EXPECT_TRUE(text.Enabled());
    Frame();
    const float halfway = Scale();
    UILevelNumberText::Show(false);  // already displayed: the pop-in is not restarted
    EXPECT_EQ(Scale(), halfway);
    Frame();
    EXPECT_EQ(Scale(), 1.0f);

    UILevelNumberText::Hide(false);
    Frame();
    EXPECT_TRUE(UILevelNumberText::IsDisplayed);
    EXPECT_TRUE(text.Enabled());
    Frame();
    EXPECT_FALSE(UILevelNumberText::IsDisplayed);
    EXPECT_FALSE(text.Enabled());
}

}  // namespace
}  // namespace game
