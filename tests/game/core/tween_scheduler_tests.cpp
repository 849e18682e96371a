/*
 * Steps the tween scheduler through whole frames and looks straight into its slot lists and cases.
 * Static Tween functions put a case into the update, physics or late list, and each list is ticked
 * and counted on its own. Kill only marks a case; the slot is freed at the end of a tick, so tests
 * run a frame before they check slots or counts. The lists belong to the current engine::Context,
 * so every fixture starts with its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/transform.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

using engine::LogLevel;

// The sizes in both texts follow from the fixture's Init(300, 30, 0, false): 300 + 50 update slots
// and 0 + 50 late ones.
const std::string UPDATE_GROWTH_WARNING =
    "[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change the default amount "
    "to "
    "prevent performance leak!";
const std::string LATE_GROWTH_WARNING =
    "[Tween]: The amount of the tweens (late) was adjusted. Current size - 50. Change the default amount to "
    "prevent performance leak!";

TEST_F(TweenFixture, AFullListGrowsByFiftyKeepingItsSlotsAndWarnsOnce) {
    const auto first = Tween::DelayedCall(1.0f, [] {});
    for (int i = 1; i < 300; ++i) Tween::DelayedCall(1.0f, [] {});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The first of these finds all 300 slots taken and grows the list to 350; the other 49 fit, so
    // there is one warning and not fifty.
    for (int i = 0; i < 50; ++i) Tween::DelayedCall(1.0f, [] {});
    EXPECT_EQ(Tween::UpdateTweens().size(), 350u);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 350);
    EXPECT_EQ(Tween::UpdateTweens()[0], first);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, UPDATE_GROWTH_WARNING), 1);

    // No late slots at all: the first late case makes fifty.
    Tween::DelayedCall(
        1.0f, [] {}, false, TweenType::LateFrame);
    EXPECT_EQ(Tween::LateTweens().size(), 50u);
    EXPECT_EQ(log.Count(LogLevel::Warning, LATE_GROWTH_WARNING), 1);
}

TEST_F(TweenFixture, RemovalLeavesHolesThatCompactionClosesInStartOrder) {
    std::string ticked;
    const auto start = [&](char id) {
        return Tween::DoFloat(0.0f, 1.0f, 10.0f, [&ticked, id](float) { ticked += id; });
    };
    const auto a = start('a'), b = start('b'), c = start('c'), d = start('d'), e = start('e');
    Frame();
    EXPECT_EQ(ticked, "abcde");

    // After the next frame the slots read a, empty, c, empty, e with a count of 3. Code that walks
    // only the first three slots would miss e in slot 4.
    b->Kill();
    d->Kill();
    ticked.clear();
    Frame();  // b and d are skipped, then removed at the end of the tick
    EXPECT_EQ(ticked, "ace");
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 3);
    EXPECT_EQ(b->activeId, -1);
    EXPECT_EQ(Tween::UpdateTweens()[1], nullptr);
    EXPECT_EQ(Tween::UpdateTweens()[4], e);  // above the count until the holes are closed

    // Pausing before compaction still reaches the case above the count.
    Tween::Pause(TweenType::Update);
    EXPECT_TRUE(e->isPaused);
    Tween::Resume(TweenType::Update);
    EXPECT_FALSE(e->isPaused);

    const auto f = start('f');  // an insertion closes the holes first
    const std::vector<std::shared_ptr<TweenCase>> expected = {a, c, e, f};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Tween::UpdateTweens()[static_cast<std::size_t>(slot)],
                  expected[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(expected[static_cast<std::size_t>(slot)]->activeId, slot);
    }
    // The slot e moved out of must be cleared, or e would sit in the list twice and tick twice.
    EXPECT_EQ(Tween::UpdateTweens()[4], nullptr);
    ticked.clear();
    Frame();
    EXPECT_EQ(ticked, "acef");
}

TEST_F(TweenFixture, CallbacksInsideATickKillLaterCasesAndStartCasesTheSameLoopReaches) {
    std::shared_ptr<TweenCaseFloat> victim;
    int victimTicks = 0;
    // This case has the lowest slot and so runs first in the tick. Its callback holds victim by
    // reference, as the victim is started only afterwards, and the victim is killed before its own
    // turn.
    Tween::DoFloat(0.0f, 1.0f, 10.0f, [&](float) {
        if (victim) victim->Kill();
    });
    victim = Tween::DoFloat(0.0f, 1.0f, 10.0f, [&](float) { ++victimTicks; });
    std::shared_ptr<TweenCaseFloat> startedLate;
    Tween::DelayedCall(FRAME, [&] { startedLate = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {}); });

    Frame();
    EXPECT_EQ(victimTicks, 0);
    EXPECT_EQ(victim->activeId, -1);  // removed at the end of that same tick
    ASSERT_NE(startedLate, nullptr);
    EXPECT_FLOAT_EQ(startedLate->state, FRAME);  // already advanced by this frame's step
    // Four cases were started; the victim and the fired delayed call are gone, which leaves the
    // killer and the late starter.
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 2);
}

TEST_F(TweenFixture, DelayedCallsFireAfterTheirDelayOrAtOnceWithoutOne) {
    // With a delay of zero or less the callback runs inside the call and no case is made. The
    // result is then null, so nothing may be chained to it.
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        EXPECT_EQ(Tween::DelayedCall(delay, [&] { ++calls; }), nullptr);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);

    int calls = 0;
    Tween::DelayedCall(2 * FRAME, [&] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, NextFrameCasesFireInTheNextTickOfTheirOwnList) {
    std::vector<int> updateTicks;
    Tween::NextFrame([&] {
        updateTicks.push_back(Tween::UpdateFramesCount());
        Tween::NextFrame([&] { updateTicks.push_back(Tween::UpdateFramesCount()); });
    });
    // Adding 100 marks which callback wrote the entry: 103 is this one, run in tick 3.
    Tween::NextFrame([&] { updateTicks.push_back(100 + Tween::UpdateFramesCount()); }, 3);
    int physicsTick = 0;
    int lateTick = 0;
    // Offsets count the ticks of the chosen list, so 2 here means the second physics tick,
    // whatever the update count is.
    Tween::NextFrame([&] { physicsTick = Tween::FixedUpdateFramesCount(); }, 2, false,
                     TweenType::PhysicsStep);
    Tween::NextFrame([&] { lateTick = Tween::LateUpdateFramesCount(); }, 1, false, TweenType::LateFrame);
    // 7 matches none of the lists: the call returns null, and the callback fails the test if it
    // ever runs.
    EXPECT_EQ(Tween::NextFrame([] { ADD_FAILURE() << "scheduled on no list"; }, 1, false,
                               static_cast<TweenType>(7)),
              nullptr);

    Frames(4);
    // From outside a tick: the coming tick; from inside tick 1: tick 2; with an offset of 3: tick 3.
    EXPECT_EQ(updateTicks, (std::vector<int>{1, 2, 103}));
    EXPECT_EQ(physicsTick, 2);
    EXPECT_EQ(lateTick, 1);
}

TEST_F(TweenFixture, ACollectionReportsOnceWhenItsLastCaseCompletes) {
    int reports = 0;
    std::weak_ptr<TweenCaseCollection> watch;
    {
        // Cases started between Begin and End become members by themselves; nothing is passed to
        // them.
        const auto collection = Tween::BeginTweenCaseCollection();
        Tween::DoFloat(0.0f, 1.0f, FRAME, [](float) {});
        Tween::DoFloat(0.0f, 1.0f, 2 * FRAME, [](float) {});
        Tween::EndTweenCaseCollection();
        Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {});  // started after the end: not a member
        EXPECT_EQ(collection->tweensCount, 2);
        collection->OnComplete([&] { ++reports; });
        watch = collection;
    }  // the creator lets go; the running members keep the collection alive
    Frame();
    EXPECT_EQ(reports, 0);
    Frame();
    EXPECT_EQ(reports, 1);
    Frames(2);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(watch.expired());  // freed once its members are gone
}

TEST_F(TweenFixture, ACollectionWithAKilledMemberNeverReports) {
    int reports = 0;
    const auto collection = Tween::BeginTweenCaseCollection();
    Tween::DoFloat(0.0f, 1.0f, FRAME, [](float) {});
    const auto killed = Tween::DoFloat(0.0f, 1.0f, 2 * FRAME, [](float) {});
    Tween::EndTweenCaseCollection();
    collection->OnComplete([&] { ++reports; });
    killed->Kill();
    // Long enough for both members to end, yet the killed one is never counted: completion stays
    // at 1 of 2.
    Frames(3);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(collection->completedTweensCount, 1);
    EXPECT_FALSE(collection->IsComplete());
}

TEST_F(TweenFixture, WithTimeStoppedOnlyUnscaledCasesRun) {
    int delayedCalls = 0;
    const auto delayed = Tween::DelayedCall(FRAME, [&] { ++delayedCalls; });
    float unscaledValue = -1.0f;
    const auto unscaled = Tween::DoFloat(
        0.0f, 1.0f, 2 * FRAME, [&](float v) { unscaledValue = v; }, true);
    context.time.SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(delayed->state, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    Frame();
    EXPECT_TRUE(unscaled->isCompleted);
    EXPECT_EQ(unscaledValue, 1.0f);
    EXPECT_EQ(delayedCalls, 0);

    // No delay was used up while time stood still, so the call still needs its full FRAME and
    // fires after this one frame.
    context.time.SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(delayedCalls, 1);
}

TEST_F(TweenFixture, ACaseWhoseObjectIsDestroyedIsKilledWithoutItsCallbacks) {
    engine::Object* box = engine::Object::Create("Box");
    int completions = 0;
    const auto move =
        DOMove(box->GetTransform(), {4.0f, 0.0f, 0.0f}, 4 * FRAME)->OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().x, 2.0f);
    engine::Object::Destroy(box);  // really gone at the end of the next frame
    // The move has two frames left and the box goes at the end of the first, so the frame that
    // would have completed it finds no target.
    Frames(4);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move->isActive);
    EXPECT_EQ(move->activeId, -1);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenFixture, KillingTheTweensOfAnObjectEndsItsAnimationsAndOwnedStepsAndThoseOfItsChildren) {
    engine::Object* coin = engine::Object::Create("Coin");
    engine::Object* visuals = engine::Object::Create("Visuals", coin);
    engine::Object* other = engine::Object::Create("Other");
    int fired = 0;
    const auto own = DOMove(coin->GetTransform(), {4.0f, 0.0f, 0.0f}, 4 * FRAME)->OnComplete([&] { ++fired; });
    // This case sits in the late list and on a child object, so the kill has to search every list
    // and the whole hierarchy, not just the coin's own update cases.
    const auto child = DOScale(visuals->GetTransform(), 2.0f, 4 * FRAME, false, TweenType::LateFrame);
    const auto owned = Tween::DelayedCall(2 * FRAME, [&] { ++fired; })->SetOwner(*visuals);
    const auto unrelated = DOMove(other->GetTransform(), {4.0f, 0.0f, 0.0f}, 4 * FRAME);
    // Worth 10 where the others add 1, so a total of exactly 10 proves that this one ran and
    // neither of the killed ones did.
    const auto free = Tween::DelayedCall(2 * FRAME, [&] { fired += 10; });
    Frame();

    Tween::KillTweensOf(*coin);
    EXPECT_TRUE(own->isKilling && child->isKilling && owned->isKilling);
    EXPECT_FALSE(unrelated->isKilling);
    EXPECT_FALSE(free->isKilling);
    Frames(4);
    EXPECT_EQ(fired, 10) << "only the step no one owns ran";
    // The coin stays where its single frame took it, a quarter of the way to 4; killing does not
    // jump to the end.
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, 4.0f);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update) + Tween::TweensCount(TweenType::LateFrame), 0);
}

TEST_F(TweenFixture, CompleteUnpausesAndFinishesOnTheNextTickButNotAfterKill) {
    float value = 0.0f;
    int completions = 0;
    const auto paused =
        Tween::DoFloat(0.0f, 8.0f, 10.0f, [&](float v) { value = v; })->Pause()->OnComplete([&] {
            ++completions;
        });
    Frame();
    EXPECT_EQ(value, 0.0f);
    // Complete only clears the pause and brings the end forward. The value jumps to 8 and the
    // callback runs in the next tick, not inside this call.
    paused->Complete();
    EXPECT_FALSE(paused->isPaused);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);

    float killedValue = 0.0f;
    int killedCompletions = 0;
    const auto killed = Tween::DoFloat(0.0f, 8.0f, 10.0f, [&](float v) { killedValue = v; })->OnComplete([&] {
        ++killedCompletions;
    });
    // Kill wins over a later Complete: the value is not moved to its end and no callback runs.
    killed->Kill()->Complete();
    Frames(2);
    EXPECT_EQ(killedValue, 0.0f);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_FALSE(killed->isCompleted);
}

// Never ends on its own, so it has to be stopped from outside. The coroutine keeps the reference,
// not a copy, so the counter must outlive the last resume.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(TweenFixture, TheFirstSchedulerAloneTicksAndHostsRoutines) {
    engine::Object::Create("Second")->AddComponent<Tween>().Init(10, 10, 10, true);
    EXPECT_EQ(Tween::Instance(), scheduler);
    EXPECT_TRUE(schedulerObject->SurvivesSceneChanges());
    EXPECT_EQ(Tween::UpdateTweens().size(), 300u);  // the second one's Init left the shared lists alone

    const auto single = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    int frames = 0;
    const engine::RoutineId routine = Tween::InvokeRoutine(CountFrames(frames));
    EXPECT_EQ(frames, 1);  // ran up to its first wait
    Frames(2);
    // Two frames give 0.5; with both schedulers ticking, the state would already be 1.0.
    EXPECT_FLOAT_EQ(single->state, 2 * FRAME);  // one tick per frame, not two
    EXPECT_EQ(frames, 3);
    Tween::StopCustomRoutine(routine);
    Frames(2);
    EXPECT_EQ(frames, 3);
}

// A plain TEST without the fixture, so no scheduler component exists: cases are still accepted
// into the context's lists, which start with no slots. The inner context hides the outer one's
// lists while it lives, and its end brings them back with their case intact.
TEST(TweenContextTest, AFreshContextStartsWithEmptyLists) {
    engine::Context outer;
    engine::LogCapture log;  // the list grows from nothing, with its warning
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);
    {
        engine::Context inner;
        EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
        EXPECT_TRUE(Tween::UpdateTweens().empty());
        EXPECT_EQ(Tween::Instance(), nullptr);
    }
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);
}

}  // namespace
}  // namespace game
