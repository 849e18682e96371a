// The animator plays clips on triggers, hands events over at their key times and falls back to idle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"

namespace engine {
namespace {

constexpr float FRAME = 0.125f;  // exact in binary, so key times fall on frame ends

// Puts the Animator on a root whose child Body sits at x = 3, and notes each event as its name and
// the frame it arrived in, such as "Land@6".
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Object* root = Object::Create("Rover");
        body = Object::Create("Body", root);
        body->GetTransform().SetLocalPosition({3, 0, 0});
        animator = &root->AddComponent<Animator>();
        animator->SetEventHandler([this](const AnimationEvent& event) {
            heard.push_back(event.name + "@" + std::to_string(frame));
        });
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the loop runs, so an event delivered during the first frame is noted
            // as @1.
            ++frame;
            context.loop.RunFrame(FRAME);
        }
    }

    Context context;
    Object* body = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    int frame = 0;
};

// Lasts one second, which is 8 frames, while y rises from 0 to 2. The events are added out of time
// order, so the tests also show that they are delivered by key time.
std::shared_ptr<AnimationClip> JumpClip() {
    auto clip = std::make_shared<AnimationClip>("Jump");
    clip->SetCurve("Body", AnimatedProperty::PositionY, Curve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    clip->AddEvent(0.5f, "Land");
    clip->AddEvent(0.0f, "TakeOff");
    clip->AddEvent(1.0f, "Done");
    return clip;
}

TEST_F(AnimatorTest, ATriggeredClipPlaysItsCurvesAndDeliversEachEventOnceAtItsKeyTime) {
    animator->AddState("Jump", JumpClip());
    Run(2);
    EXPECT_TRUE(animator->IsIdle());
    EXPECT_TRUE(heard.empty());

    animator->SetTrigger("Jump");
    Run(1);  // frame 3: the clip starts and advances one frame
    EXPECT_EQ(animator->CurrentState(), "Jump");
    // One frame into the clip the line gives 2 * 0.125 = 0.25.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().x, 3.0f);  // not animated: kept

    Run(9);
    // Frame 3 ends at clip time 0.125, so 0.5 is reached at the end of frame 6 and 1.0 at the end
    // of frame 10. The key at 0 arrives with the first advance.
    EXPECT_EQ(heard, (std::vector<std::string>{"TakeOff@3", "Land@6", "Done@10"}));
    EXPECT_TRUE(animator->IsIdle());
    EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 2.0f);  // the last pose is held
}

TEST_F(AnimatorTest, TriggeringAgainRestartsTheClipFromItsBeginning) {
    animator->AddState("Jump", JumpClip());
    animator->SetTrigger("Jump");
    Run(3);
    animator->SetTrigger("Jump");
    Run(1);
    // Without the restart the clip would stand at 4 * 0.125 = 0.5 and Land would have been heard.
    EXPECT_FLOAT_EQ(animator->StateTime(), FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"TakeOff@1", "TakeOff@4"}));
}

TEST_F(AnimatorTest, TheIdleClipLoopsAndFiresItsEventsOnEveryPass) {
    auto idle = std::make_shared<AnimationClip>("Breathe");
    idle->SetCurve("", AnimatedProperty::ScaleY, Curve::EaseInOut(0.0f, 1.0f, 0.5f, 1.2f));
    idle->AddEvent(0.25f, "Half");
    animator->SetIdleClip(idle);
    Run(8);  // one second: two passes of the half-second clip
    // The key at 0.25 falls at the end of frame 2, and a pass takes 4 frames, so the next one
    // comes at 2 + 4 = 6.
    EXPECT_EQ(heard, (std::vector<std::string>{"Half@2", "Half@6"}));
    EXPECT_TRUE(animator->IsIdle());
}

TEST_F(AnimatorTest, UnknownTriggersAndMissingTargetsAreReportedAndSkipped) {
    LogCapture log;
    auto clip = JumpClip();
    // The fixture creates no Wheel under Body, so this curve has no target.
    clip->SetCurve("Body/Wheel", AnimatedProperty::EulerZ, Curve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    animator->AddState("Jump", clip);
    animator->SetTrigger("Fly");
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no state for the trigger 'Fly'"), 1);

    animator->SetTrigger("Jump");
    Run(4);
    // Four frames ran without the target, but the warning must come once and not on each frame.
    EXPECT_EQ(log.Count(LogLevel::Warning, "animates 'Body/Wheel'"), 1);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 1.0f);  // the other curves still play
}

}  // namespace
}  // namespace engine
