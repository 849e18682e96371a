// The memory of a case that is gone goes to the next case of its kind, and only once nothing refers to it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/tween/tween.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

struct FloatRun {
    std::vector<float> values;
    int completions = 0;

    std::shared_ptr<TweenCaseFloat> Start(float time) {
        auto tween = Tween::DoFloat(0.0f, 10.0f, time, [this](float v) { values.push_back(v); });
        tween->OnComplete([this] { ++completions; });
        return tween;
    }
};

TEST_F(TweenFixture, ACaseNothingRefersToAnyMoreLendsItsMemoryToTheNextCaseOfItsKind) {
    FloatRun first;
    const TweenCase* firstCase = first.Start(FRAME).get();  // the list holds the only reference
    Frame();
    ASSERT_EQ(first.completions, 1);

    FloatRun second;
    const auto reused = second.Start(2.0f * FRAME);
    EXPECT_EQ(reused.get(), firstCase);
    // Made anew: nothing of the finished case's progress, flags or callbacks is left.
    EXPECT_EQ(reused->state, 0.0f);
    EXPECT_TRUE(reused->isActive);
    EXPECT_FALSE(reused->isCompleted);
    Frames(2);
    EXPECT_EQ(second.values, (std::vector<float>{5.0f, 10.0f, 10.0f}));
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(first.values, (std::vector<float>{10.0f, 10.0f}));
    EXPECT_EQ(first.completions, 1);
}

// A handle kept after its case completed or was killed, or a weak one, pins that case's memory: steering
// the old case through it never reaches a case started later.
TEST_F(TweenFixture, AKeptHandleOfAGoneCaseNeverActsOnALaterCase) {
    FloatRun finished, killed, watched;
    const auto finishedHandle = finished.Start(FRAME);
    const auto killedHandle = killed.Start(10.0f);
    const std::weak_ptr<TweenCase> watchedHandle = watched.Start(FRAME);
    const TweenCase* watchedCase = watchedHandle.lock().get();
    killedHandle->Kill();
    Frame();
    ASSERT_TRUE(watchedHandle.expired());

    FloatRun later;
    const auto laterCase = later.Start(2.0f * FRAME);
    EXPECT_NE(laterCase.get(), finishedHandle.get());
    EXPECT_NE(laterCase.get(), killedHandle.get());
    EXPECT_NE(laterCase.get(), watchedCase);

    ASSERT_TRUE(finishedHandle->Rewind());
    killedHandle->Kill();
    finishedHandle->Pause();
    finishedHandle->Complete();
    Frames(2);
    EXPECT_EQ(later.values, (std::vector<float>{5.0f, 10.0f, 10.0f}));
    EXPECT_EQ(later.completions, 1);
    EXPECT_EQ(finished.completions, 1);
    EXPECT_EQ(killed.completions, 0);

    // The rewound case runs again, on its own.
    finishedHandle->StartTween();
    Frame();
    EXPECT_EQ(finished.values, (std::vector<float>{10.0f, 10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(later.values.size(), 3u);
}

}  // namespace
}  // namespace game
