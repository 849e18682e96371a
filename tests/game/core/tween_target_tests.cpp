/*
 * Starts tweens on a box's transform, steps the fixture's frames and compares what the box shows
 * with values worked out by hand. Each test reads a point in mid-run, within a tolerance, and most
 * then require the exact end value, so a tween has to write its result itself on the last step.
 * Some tests keep the returned handle to rewind, kill or inspect the tween while it runs or
 * afterwards. The custom easing test works on a plain float instead of the box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/curve.h"
#include "game/core/tween/look_cases.h"
#include "game/core/tween/path_cases.h"
#include "game/core/tween/scale_cases.h"
#include "game/core/tween/transform.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

class TweenTargetTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        box = engine::Object::Create("Box");
    }
    engine::Transform& Box() { return box->GetTransform(); }
    // Gives the scale as one number. Unequal axes fail the test without stopping it, so the caller
    // still gets x.
    float UniformScale() {
        const engine::Vec3 scale = Box().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        EXPECT_FLOAT_EQ(scale.x, scale.z);
        return scale.x;
    }

    engine::Object* box = nullptr;
};

TEST_F(TweenTargetTest, AMoveOvershootsWithItsEasingAndEndsExactlyOnTheResult) {
    Box().SetPosition({1.0f, 2.0f, 3.0f});
    int completions = 0;
    DOMove(Box(), {11.0f, 2.0f, 3.0f}, 4 * FRAME)->SetEasing(Ease::Type::BackOut)->OnComplete([&] {
        ++completions;
    });
    Frames(2);
    // Half way in time this easing stands at 1.375, so x is 1 + 13.75 = 14.75, well past the
    // target of 11.
    EXPECT_NEAR(Box().Position().x, 1.0f + 10.0f * 1.375f, 1e-4f);  // the start was read when the move began
    Frames(2);
    EXPECT_EQ(Box().Position(), engine::Vec3(11.0f, 2.0f, 3.0f));
    EXPECT_EQ(completions, 1);
}

// Both tweens write the same scale in each frame. After one frame the first alone would give 2 and
// the second 3, so reading 3 shows that the later one writes last.
TEST_F(TweenTargetTest, OfTwoScalesStartedTogetherTheLaterWins) {
    DOScale(Box(), 3.0f, 2 * FRAME);
    DOScale(Box(), 5.0f, 2 * FRAME);
    Frame();
    EXPECT_FLOAT_EQ(UniformScale(), 3.0f);  // halfway from 1 to 5
    Frame();
    EXPECT_EQ(UniformScale(), 5.0f);
}

TEST_F(TweenTargetTest, APushScaleGrowsToTheFirstScaleThenSettlesExactlyOnTheSecond) {
    constexpr float STEP = 0.05f;
    int completions = 0;
    const auto push = DOPushScale(Box(), 1.2f, 0.0f, 0.2f, 0.35f)->OnComplete([&] { ++completions; });
    // The delay covers both legs: 0.2 s up and 0.35 s down. The eleven steps of 0.05 s below add
    // up to the same 0.55 s.
    EXPECT_FLOAT_EQ(push->delay, 0.55f);
    Frames(2, STEP);
    EXPECT_NEAR(UniformScale(), 1.1f, 1e-4f);
    Frames(2, STEP);
    EXPECT_NEAR(UniformScale(), 1.2f, 1e-4f);
    Frames(2, STEP);  // 0.1 s into the 0.35 s fall
    EXPECT_NEAR(UniformScale(), 1.2f * (1.0f - 0.1f / 0.35f), 1e-4f);
    Frames(5, STEP);
    EXPECT_EQ(UniformScale(), 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTargetTest, ARewoundPushScaleRunsAgainFromTheScaleItFindsOnceItHasLeftItsList) {
    const auto push = DOPushScale(Box(), 2.0f, 0.0f, FRAME, FRAME);
    int completions = 0;
    push->OnComplete([&] { ++completions; });
    Frame();
    // A rewind is refused while the tween still runs and leaves its progress alone: one of two
    // frames is done, so the state stays 0.5.
    EXPECT_FALSE(push->Rewind()) << "still running";
    EXPECT_FLOAT_EQ(push->state, 0.5f);
    Frame();
    EXPECT_EQ(UniformScale(), 0.0f);

    Box().SetLocalScale(engine::Vec3(0.5f));
    ASSERT_TRUE(push->Rewind());
    push->StartTween();
    // Adding 10 instead of 1 tells the handlers apart: 1 + 10 = 11, whereas a surviving first
    // handler would make it 12.
    push->OnComplete([&] { completions += 10; });
    Frame(FRAME / 2);
    EXPECT_FLOAT_EQ(UniformScale(), 1.25f);  // halfway from the scale it found to the first one
    Frames(3, FRAME / 2);
    EXPECT_EQ(UniformScale(), 0.0f);
    EXPECT_EQ(completions, 11) << "the first run's handler went with it; the new one runs once";
}

TEST_F(TweenTargetTest, APingPongScalePulsesUntilKilledAndStaysWhereItWas) {
    constexpr float STEP = 0.05f;
    const auto pulse = DOPingPongScale(Box(), 1.0f, 1.05f, 0.9f, Ease::Type::QuadIn, Ease::Type::QuadOut);
    EXPECT_EQ(pulse->tweenType, TweenType::Update);
    Frames(9, STEP);  // 0.45 s: halfway up a QuadIn rise
    EXPECT_NEAR(UniformScale(), 1.0f + 0.05f * 0.25f, 1e-4f);
    Frames(9, STEP);
    EXPECT_NEAR(UniformScale(), 1.05f, 1e-4f);
    Frames(9, STEP);  // halfway down a QuadOut fall
    EXPECT_NEAR(UniformScale(), 1.05f - 0.05f * 0.75f, 1e-4f);
    Frames(9, STEP);
    EXPECT_NEAR(UniformScale(), 1.0f, 1e-4f);
    Frames(18, STEP);
    EXPECT_NEAR(UniformScale(), 1.05f, 1e-4f);  // second peak at 2.7 s

    // Three steps into the second fall, so the kill lands between the two scales and a jump to
    // either end would show.
    Frames(3, STEP);
    pulse->Kill();
    const float killedAt = UniformScale();
    Frames(10, STEP);
    EXPECT_EQ(UniformScale(), killedAt);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenTargetTest, CustomEasingStretchesTheCurveOverTheProgress) {
    float value = 0.0f;
    const auto fade = Tween::DoFloat(0.0f, 10.0f, 4 * FRAME, [&](float v) { value = v; });
    fade->EnableCustomEasing(engine::Curve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f));
    ASSERT_TRUE(fade->easingCurve.has_value());
    Frame();  // p = 0.25 reads the curve at 0.5 of its 2
    // A quarter of the way along the curve, the smooth step gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    EXPECT_NEAR(value, 10.0f * 0.15625f, 1e-4f);

    const auto unchanged = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    // An empty curve is turned down with one warning, and the tween keeps its former easing.
    unchanged->EnableCustomEasing(engine::Curve());
    EXPECT_FALSE(unchanged->easingCurve.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Tween]: "), 1);
}

TEST_F(TweenTargetTest, APathSharesTheProgressByLengthAndATurnEndsOnItsAngle) {
    DoPath(Box(), {{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}}, 4 * FRAME);
    Frame();  // a quarter of the 4 units: the end of the first segment
    EXPECT_NEAR(glm::distance(Box().Position(), engine::Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // Half of the 4 units is one unit into the second segment. Equal time per segment would leave
    // the box at the corner (1, 0).
    Frame();
    EXPECT_NEAR(glm::distance(Box().Position(), engine::Vec3(1.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    Frames(2);
    EXPECT_EQ(Box().Position(), engine::Vec3(1.0f, 3.0f, 0.0f));

    // Seen from (1, 3) the point (1, 5) lies at 90 degrees; the up axis points there at 0.
    DOLookAt2D(Box(), {1.0f, 5.0f, 0.0f}, LookAtType::Up, 2 * FRAME);
    Frames(2);
    EXPECT_NEAR(glm::length(Box().Up() - engine::Vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    // From (1, 3) the point (0, 3) lies at 180 degrees, so the right axis has to end on (-1, 0,
    // 0).
    DOLookAt2D(Box(), {0.0f, 3.0f, 0.0f}, LookAtType::Right, 2 * FRAME);
    Frames(2);
    EXPECT_NEAR(glm::length(Box().Right() - engine::Vec3(-1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace game
