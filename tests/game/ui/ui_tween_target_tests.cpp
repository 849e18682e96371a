// The tween operations on canvas UI elements: one table, every row animating one channel of one
// component from the value it has when the operation is called to the exact result.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tween/ui_targets.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

/// One channel: how to make its component, set and read the channel as one number, and animate it.
struct UiTweenRow {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Adds the component to a fresh object and returns it; the other functions of the row are then
    // given this same component.
    std::function<engine::Component&(engine::Object&)> add;
    // Writes the channel directly, with no tween. Some rows fill the neighbouring channels too,
    // but only the one that `read` returns is checked.
    std::function<void(engine::Component&, float)> set;
    std::function<float(engine::Component&)> read;
    // Calls the operation under test and hands back its tween, so a test can add a callback and
    // look at its state.
    std::function<std::shared_ptr<TweenCase>(engine::Component&, float time)> start;
    // Has to differ from the result, or a tween that does nothing would pass.
    float startValue;
    // Usually the mean of start and result, as for Size: (20 + 40) / 2 = 30. FontSize is the
    // exception because it shows whole sizes.
    float halfway;  ///< the value after half the time, linear easing
    // Compared without a tolerance, so the last step has to give the target itself and not a sum
    // of small steps.
    float result;
};

// The cast is unchecked. Every function of a row must name the type that the row's `add` creates;
// a mismatch compiles and is undefined behaviour.
template <typename T>
T& As(engine::Component& component) {
    return static_cast<T&>(component);
}

// The lambda spells out its return type so that it yields a reference to the base class; with a
// deduced type it would try to return the component by value.
template <typename T>
std::function<engine::Component&(engine::Object&)> Add() {
    return [](engine::Object& object) -> engine::Component& { return object.AddComponent<T>(); };
}

// To add a channel, add a row; both tests below then run on it. SizeScale takes a factor and not a
// size: 20 * 1.5 = 30 at the end and 25 halfway.
const UiTweenRow ROWS[] = {
    {"AnchoredPosition", Add<engine::RectTransform>(),
     [](engine::Component& c, float v) { As<engine::RectTransform>(c).anchoredPosition = {v, -v}; },
     [](engine::Component& c) { return As<engine::RectTransform>(c).anchoredPosition.x; },
     [](engine::Component& c, float t) { return DOAnchoredPosition(As<engine::RectTransform>(c), {3, -3}, t); },
     1.0f, 2.0f, 3.0f},
    {"Size", Add<engine::RectTransform>(),
     [](engine::Component& c, float v) { As<engine::RectTransform>(c).sizeDelta = {v, 2 * v}; },
     [](engine::Component& c) { return As<engine::RectTransform>(c).sizeDelta.x; },
     [](engine::Component& c, float t) { return DOSize(As<engine::RectTransform>(c), {40, 60}, t); },
     20.0f, 30.0f, 40.0f},
    {"SizeScale", Add<engine::RectTransform>(),
     [](engine::Component& c, float v) { As<engine::RectTransform>(c).sizeDelta = {v, v}; },
     [](engine::Component& c) { return As<engine::RectTransform>(c).sizeDelta.x; },
     [](engine::Component& c, float t) { return DOSizeScale(As<engine::RectTransform>(c), 1.5f, t); },
     20.0f, 25.0f, 30.0f},
    {"PreferredHeight", Add<engine::LayoutElement>(),
     [](engine::Component& c, float v) { As<engine::LayoutElement>(c).preferredHeight = v; },
     [](engine::Component& c) { return As<engine::LayoutElement>(c).preferredHeight; },
     [](engine::Component& c, float t) { return DOPreferredHeight(As<engine::LayoutElement>(c), 50, t); },
     10.0f, 30.0f, 50.0f},
    {"ImageColor", Add<engine::UIImage>(),
     [](engine::Component& c, float v) { As<engine::UIImage>(c).color = {v, v, v, 1}; },
     [](engine::Component& c) { return As<engine::UIImage>(c).color.g; },
     [](engine::Component& c, float t) { return DOColor(As<engine::UIImage>(c), {1, 1, 1, 1}, t); },
     0.0f, 0.5f, 1.0f},
    {"ImageFade", Add<engine::UIImage>(),
     [](engine::Component& c, float v) { As<engine::UIImage>(c).color.a = v; },
     [](engine::Component& c) { return As<engine::UIImage>(c).color.a; },
     [](engine::Component& c, float t) { return DOFade(As<engine::UIImage>(c), 0.0f, t); },
     0.8f, 0.4f, 0.0f},
    {"FillAmount", Add<engine::UIImage>(),
     [](engine::Component& c, float v) { As<engine::UIImage>(c).fillAmount = v; },
     [](engine::Component& c) { return As<engine::UIImage>(c).fillAmount; },
     [](engine::Component& c, float t) { return DOFillAmount(As<engine::UIImage>(c), 1.0f, t); },
     0.5f, 0.75f, 1.0f},
    {"TextColor", Add<engine::Text>(),
     [](engine::Component& c, float v) { As<engine::Text>(c).color = {1, v, 0, 1}; },
     [](engine::Component& c) { return As<engine::Text>(c).color.g; },
     [](engine::Component& c, float t) { return DOColor(As<engine::Text>(c), {1, 0.2f, 0, 1}, t); },
     0.6f, 0.4f, 0.2f},
    {"TextFade", Add<engine::Text>(),
     [](engine::Component& c, float v) { As<engine::Text>(c).color.a = v; },
     [](engine::Component& c) { return As<engine::Text>(c).color.a; },
     [](engine::Component& c, float t) { return DOFade(As<engine::Text>(c), 1.0f, t); },
     0.0f, 0.5f, 1.0f},
    // 10 + 3 / 2 = 11.5 shows as 11.
    {"FontSize", Add<engine::Text>(),
     [](engine::Component& c, float v) { As<engine::Text>(c).fontSize = v; },
     [](engine::Component& c) { return As<engine::Text>(c).fontSize; },
     [](engine::Component& c, float t) { return DOFontSize(As<engine::Text>(c), 13, t); },
     10.0f, 11.0f, 13.0f},
    {"GroupFade", Add<engine::CanvasGroup>(),
     [](engine::Component& c, float v) { As<engine::CanvasGroup>(c).alpha = v; },
     [](engine::Component& c) { return As<engine::CanvasGroup>(c).alpha; },
     [](engine::Component& c, float t) { return DOFade(As<engine::CanvasGroup>(c), 0.0f, t); },
     1.0f, 0.5f, 0.0f},
};

// Runs each row on its own new object, so no channel sees what another row left behind.
class UiTweenTargetTest : public TweenFixture, public ::testing::WithParamInterface<UiTweenRow> {
protected:
    void SetUp() override {
        // The base fixture goes first, so the object is created in the world it has set up.
        TweenFixture::SetUp();
        object = engine::Object::Create("Element");
        target = &GetParam().add(*object);
    }
    engine::Object* object = nullptr;
    // Points at the component the row added. The second test destroys it, and the pointer must not
    // be followed after that.
    engine::Component* target = nullptr;
};

TEST_P(UiTweenTargetTest, StartsFromTheValueAtTheCallAndEndsExactlyOnTheResult) {
    const UiTweenRow& row = GetParam();
    row.set(*target, row.startValue);
    // Two frames long, so the first frame lands on the halfway value and the second on the end.
    row.start(*target, 2 * FRAME);
    // For AnchoredPosition this writes -99. With the start taken at the call the first frame gives
    // (1 + 3) / 2 = 2; a start taken later would give (-99 + 3) / 2 = -48.
    row.set(*target, row.startValue - 100.0f);  // too late: the start was taken at the call
    Frame();
    // Interpolated values may be off by float rounding, hence the tolerance here and none at the
    // end.
    EXPECT_NEAR(row.read(*target), row.halfway, 1e-5f);
    Frame();
    EXPECT_EQ(row.read(*target), row.result);
}

TEST_P(UiTweenTargetTest, EndsWithoutAFinalValueOrCallbackWhenItsComponentIsDestroyed) {
    const UiTweenRow& row = GetParam();
    row.set(*target, row.startValue);
    int completions = 0;
    // Four frames long, so the tween is in the middle of its run when its component goes. The
    // tween is kept because its state is read after that.
    const auto tween = row.start(*target, 4 * FRAME)->OnComplete([&] { ++completions; });
    Frame();
    // Destroys the component alone and not the object that carries it.
    engine::Object::Destroy(target);
    // More than the three frames the tween had left, so a completion that still came would be
    // counted.
    Frames(4);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween->isActive);
    // Inactive but not completed is what tells a tween that was dropped from one that reached its
    // end.
    EXPECT_FALSE(tween->isCompleted);
}

INSTANTIATE_TEST_SUITE_P(Channels, UiTweenTargetTest, ::testing::ValuesIn(ROWS),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TweenFixture, AnAnchoredShakeStaysWithinItsMagnitudeAndReturnsToTheStart) {
    auto& rect = engine::Object::Create("Shaken")->AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {10.0f, 20.0f};
    DOAnchoredPositionShake(rect, 5.0f, 4 * FRAME);
    bool moved = false;
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        const float offset = glm::length(rect.anchoredPosition - engine::Vec2(10.0f, 20.0f));
        // The limit grows with the time passed: 1.25, 2.5 and 3.75 units after frames one to
        // three. The small extra allows for rounding.
        EXPECT_LE(offset, 5.0f * frame / 4.0f + 1e-4f);
        // One frame with an offset is enough, as a random offset may be tiny. Without this check a
        // shake that never moved would pass.
        moved = moved || offset > 0.0f;
    }
    EXPECT_TRUE(moved);
    Frame();
    // The fourth frame ends the shake, and the start must come back exactly, with no offset left
    // over.
    EXPECT_EQ(rect.anchoredPosition, engine::Vec2(10.0f, 20.0f));
}

}  // namespace
}  // namespace game
