/*
 * Checks how a camera pose is chosen for a screen shape. The setuper receives its poses when it is
 * added to an object, sorts them from the widest ratio to the narrowest, and publishes its choice
 * through static accessors. A ratio between two poses gives a blend, while one beyond either end
 * takes the nearest pose. The screen size must be set before the component is added, since the
 * choice is read straight afterwards with no frame in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/view/camera_aspect_setuper.h"

namespace game {
namespace {

using Pose = CameraAspectSetuper::AspectRatioSettings;

// Every field tells the poses apart, so a blend shows in each of them.
Pose MakePose(const char* label, float ratio, float mark) {
    return {label, ratio, {mark, 1, -10}, {mark, 0, 0}, {0, mark, -12}, {0, 0, mark}};
}

// Authored out of order: the setuper sorts them itself.
std::vector<Pose> AuthoredPoses() {
    return {MakePose("9:16", 0.5625f, 20), MakePose("9:19.5", 0.4615f, 10), MakePose("3:4", 0.75f, 30)};
}

// The mark is the number MakePose puts into each vector, so one expected value checks all four
// fields. Square 1440 x 1440 is wider than any pose and 1000 x 2500 (0.4) narrower, so they take
// the end poses.
struct ScreenCase {
    int width;
    int height;
    const char* expectedLabel;
    float expectedMark;
};

class PoseChoiceTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    engine::Context context;
};

TEST_P(PoseChoiceTest, TheScreensRatioPicksOrBlendsTheAuthoredPoses) {
    const ScreenCase& screen = GetParam();
    context.screen.SetSize(screen.width, screen.height);
    engine::Object::Create("Setuper")->AddComponent<CameraAspectSetuper>(AuthoredPoses());

    const Pose& chosen = CameraAspectSetuper::CurrentSettings();
    EXPECT_EQ(chosen.ratioLabel, screen.expectedLabel);
    // The tolerance covers the rounding of 13.812, since the blend gives 10 + 10 * 0.38119 =
    // 13.8119.
    EXPECT_NEAR(chosen.startPosition.x, screen.expectedMark, 1e-3f);
    EXPECT_NEAR(chosen.startRotation.x, screen.expectedMark, 1e-3f);
    EXPECT_NEAR(chosen.targetOffset.y, screen.expectedMark, 1e-3f);
    EXPECT_NEAR(chosen.targetRotationOffset.z, screen.expectedMark, 1e-3f);

    const std::vector<Pose>& sorted = CameraAspectSetuper::Settings();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].aspectRatio, 0.75f);
    EXPECT_EQ(sorted[1].aspectRatio, 0.5625f);
    EXPECT_EQ(sorted[2].aspectRatio, 0.4615f);
}

// 1080 x 2160 is 0.5: (0.5 - 0.4615) / (0.5625 - 0.4615) = 0.381 of the way from the 10 pose to the 20 one.
INSTANTIATE_TEST_SUITE_P(Screens, PoseChoiceTest,
                         ::testing::Values(ScreenCase{1080, 2160, "interpolated", 13.812f},
                                           ScreenCase{1080, 1920, "9:16", 20},
                                           ScreenCase{1536, 2048, "3:4", 30},
                                           ScreenCase{1440, 1440, "3:4", 30},
                                           ScreenCase{1000, 2500, "9:19.5", 10}));

TEST(PoseInterpolationTest, IsLabelledHasNoRatioAndClampsItsCoefficient) {
    const Pose smaller = MakePose("small", 0.5f, 10);
    const Pose bigger = MakePose("big", 0.7f, 20);

    // The coefficient runs from the smaller pose at 0 to the bigger at 1: 10 + 0.25 * (20 - 10) =
    // 12.5.
    const Pose blended = CameraAspectSetuper::GetInterpolatedSettings(smaller, bigger, 0.25f);
    EXPECT_EQ(blended.ratioLabel, "interpolated");
    EXPECT_EQ(blended.aspectRatio, 0.0f);
    EXPECT_FLOAT_EQ(blended.startPosition.x, 12.5f);
    EXPECT_FLOAT_EQ(blended.startPosition.z, -10.0f);

    // Without the clamp 1.5 would give 25, and -1 would give 0.
    EXPECT_FLOAT_EQ(CameraAspectSetuper::GetInterpolatedSettings(smaller, bigger, 1.5f).targetOffset.y,
                    20.0f);
    EXPECT_FLOAT_EQ(CameraAspectSetuper::GetInterpolatedSettings(smaller, bigger, -1.0f).targetOffset.y,
                    10.0f);
}

TEST(PoseChoiceWithoutPosesTest, GivesADefaultRecord) {
    engine::Context context;
    engine::Object::Create("Setuper")->AddComponent<CameraAspectSetuper>();
    EXPECT_EQ(CameraAspectSetuper::CurrentSettings().ratioLabel, "new ratio");
}

}  // namespace
}  // namespace game
