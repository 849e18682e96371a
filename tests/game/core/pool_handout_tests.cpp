/*
 * Follows a pool through its whole life: copies are built by Initialize or by the first hand-out,
 * switched on when given out, and free again once they are switched off. The tests therefore
 * return a copy simply by calling SetActive(false) on it. Further cases cover growth, placement,
 * choice between templates by weight or index, returning everything, clearing, missing templates
 * and the settings objects. Names such as "Coin 1" and "Coin e3" show which template made a copy
 * and whether it was grown later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/core/pool/pool.h"
#include "tests/game/core/pool_fixture.h"

using engine::Object;
using engine::Vec3;
using game::MultiPoolTemplate;
using game::Pool;
using game::PooledObjectSettings;
using game::PoolSettings;
using pool_testing::PoolFixture;

namespace {

// Adds what the multi-template tests share: a pool over the Marker templates and a way to know the
// random draws in advance.
class PoolHandOut : public PoolFixture {
protected:
    // Takes at most three weights, one for each name below and in that order, so a weight's
    // position is also its template's index in the pool. With the default size of 1, a second busy
    // copy of a template already forces growth.
    Pool MultiPool(std::vector<int> weights, int size = 1) {
        const char* names[] = {"Coin", "Crate", "Barrel"};
        std::vector<MultiPoolTemplate> templates;
        for (std::size_t i = 0; i < weights.size(); ++i)
            templates.emplace_back(Get(names[i]), weights[i], false);
        return Pool(PoolSettings("Mixed", templates, size, true));
    }
    // The draws the pool will make, from a generator seeded like the context's.
    std::vector<int> UpcomingDraws(std::uint64_t seed, int count) {
        // Looking ahead with a separate generator leaves the context's own sequence untouched. The
        // forecast holds only while the pool makes one Range(1, 101) draw per hand-out and nothing
        // else draws in between.
        engine::Random probe;
        probe.SetSeed(seed);
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) draws.push_back(probe.Range(1, 101));
        return draws;
    }
    // Which template made the copy: 0, 1 or 2.
    static int TemplateOf(const Object* copy) {
        // Relies on copy names starting with their template's name. Whatever is neither Coin nor
        // Crate counts as 2, so this suits only pools made by MultiPool.
        const std::string& name = copy->Name();
        return name.starts_with("Coin") ? 0 : name.starts_with("Crate") ? 1 : 2;
    }
};

TEST_F(PoolHandOut, GrowsByOneNamedCopyWhenEveryCopyIsBusyOrAnswersNothingWithoutGrowth) {
    for (const bool grows : {true, false}) {
        SCOPED_TRACE(grows ? "growing" : "fixed");
        engine::Context fresh;  // restarts the spawn counter the names carry
        fresh.templates.Register("Coin", [] { return Object::Create("Coin"); });
        Pool pool(PoolSettings("Coins", fresh.templates.Get("Coin"), 2, grows));
        // Construction alone builds no copies; the first hand-out below makes both of them.
        EXPECT_FALSE(pool.Inited());

        Object* first = pool.GetPooledObject();
        ASSERT_TRUE(pool.Inited());
        ASSERT_EQ(pool.PooledObjects().size(), 2u);
        EXPECT_EQ(pool.PooledObjects()[0]->Name(), "Coin 1");
        EXPECT_EQ(pool.PooledObjects()[1]->Name(), "Coin 2");
        EXPECT_EQ(first, pool.PooledObjects()[0].Get());
        EXPECT_TRUE(first->ActiveSelf());
        EXPECT_FALSE(pool.PooledObjects()[1]->ActiveSelf());
        EXPECT_EQ(pool.GetPooledObject(), pool.PooledObjects()[1].Get());

        // Both copies are busy now, so this call either grows the pool by exactly one or gives
        // null.
        Object* third = pool.GetPooledObject();
        if (grows) {
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(third->Name(), "Coin e3");
            EXPECT_TRUE(third->ActiveSelf());
            EXPECT_EQ(pool.PooledObjects().size(), 3u);
        } else {
            EXPECT_EQ(third, nullptr);
            EXPECT_EQ(pool.PooledObjects().size(), 2u);
        }
    }
}

TEST_F(PoolHandOut, SwitchingACopyOffReturnsItAndTheFirstFreeCopyIsHandedOutNext) {
    Pool pool(PoolSettings("Coins", Get("Coin"), 3, true));
    Object* a = pool.GetPooledObject();
    Object* b = pool.GetPooledObject();
    Object* c = pool.GetPooledObject();
    c->SetActive(false);
    a->SetActive(false);
    // The search runs in pool order, not in order of return: c was switched off first, but a
    // stands at position 0 and comes back first.
    EXPECT_EQ(pool.GetPooledObject(), a);
    EXPECT_EQ(pool.GetPooledObject(), c);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(pool.PooledObjects().size(), 3u);
    // Handing out switched off leaves the copy free: the same one comes again.
    b->SetActive(false);
    Object* inactive = pool.GetPooledObject(false);
    EXPECT_EQ(inactive, b);
    EXPECT_FALSE(inactive->ActiveSelf());
    EXPECT_EQ(pool.GetPooledObject(false), b);
}

TEST_F(PoolHandOut, HierarchyFormCountsCopiesUnderAnInactiveContainerAsFree) {
    Object* container = Object::Create("Container");
    Pool pool(PoolSettings("Coins", Get("Coin"), 1, true, &container->GetTransform()));
    Object* copy = pool.GetPooledObject();
    EXPECT_EQ(copy->Parent(), container);
    container->SetActive(false);
    // The copy's own switch is still on, but its container is off, so it is not active in the
    // hierarchy. This form takes it as free and moves it instead of growing the pool.
    EXPECT_EQ(pool.GetHierarchyPooledObject(Vec3(1, 2, 3)), copy);
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(1, 2, 3));
    Object* grown = pool.GetPooledObject();  // by its own switch the one copy is busy
    EXPECT_NE(grown, copy);
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

TEST_F(PoolHandOut, SettingsReparentBeforePlacingSoWorldValuesLandWhereAsked) {
    Object* holder = Object::Create("Holder");
    holder->GetTransform().SetPosition(Vec3(10, 0, 0));
    holder->GetTransform().SetLocalScale(Vec3(2, 2, 2));
    Pool pool(PoolSettings("Coins", Get("Coin"), 1, true));
    // The holder's offset and scale expose a wrong order. If (4, 5, 0) were set first and then
    // kept as a local position, the copy would end at x = 10 + 2 * 4 = 18 and y = 2 * 5 = 10.
    Object* copy = pool.GetPooledObject(PooledObjectSettings(false, false)
                                            .SetParrent(&holder->GetTransform())
                                            .SetPosition(Vec3(4, 5, 0))
                                            .SetEulerRotation(Vec3(0, 0, 90))
                                            .SetLocalScale(Vec3(3, 3, 3)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), holder);
    const Vec3 position = copy->GetTransform().Position();
    EXPECT_NEAR(position.x, 4.0f, 1e-5f);
    EXPECT_NEAR(position.y, 5.0f, 1e-5f);
    EXPECT_NEAR(copy->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    // Scale is asked for as a local value, so it stays 3 whatever the holder's own scale of 2 is.
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vec3(3, 3, 3));
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolHandOut, WeightedChoiceFollowsTheRunningSumOfTheWeights) {
    context.random.SetSeed(1234);
    const std::vector<int> draws = UpcomingDraws(1234, 600);
    Pool pool = MultiPool({50, 30, 20});
    // The weights 50, 30 and 20 give running sums of 50, 80 and 100. Draw 50 still takes the first
    // template and 51 the second; 80 still takes the second and 81 the third. An off-by-one
    // comparison would show only at these four values.
    const int boundaries[] = {50, 51, 80, 81};
    bool sawBoundary[4] = {};
    for (const int r : draws) {
        Object* copy = pool.GetPooledObject(PooledObjectSettings());
        ASSERT_NE(copy, nullptr);
        const int expected = r <= 50 ? 0 : r <= 80 ? 1 : 2;
        ASSERT_EQ(TemplateOf(copy), expected) << "draw " << r;
        // Freeing the copy before the next draw lets every choice find its single copy again,
        // which the list sizes at the end depend on.
        copy->SetActive(false);
        for (int i = 0; i < 4; ++i) sawBoundary[i] |= r == boundaries[i];
    }
    for (const bool seen : sawBoundary) EXPECT_TRUE(seen) << "the seed should reach every boundary draw";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Copies handed back are reused: one per template was made, no growth was needed.
    for (const auto& list : pool.MultiPooledObjects()) EXPECT_EQ(list.size(), 1u);
}

TEST_F(PoolHandOut, DrawsBeyondTheWeightSumLogAndFallBackToTheFirstTemplate) {
    context.random.SetSeed(99);
    const std::vector<int> draws = UpcomingDraws(99, 40);
    Pool pool = MultiPool({30, 30});
    int outOfRange = 0;
    for (const int r : draws) {
        Object* copy = pool.GetPooledObject(PooledObjectSettings());
        ASSERT_NE(copy, nullptr);
        copy->SetActive(false);
        // The weights add up to 60 only: draws to 30 take the first template, 31 to 60 the second,
        // and a higher one such as 75 matches neither.
        if (r <= 60) {
            EXPECT_EQ(TemplateOf(copy), r <= 30 ? 0 : 1);
            continue;
        }
        ++outOfRange;
        EXPECT_EQ(TemplateOf(copy), 0);
        // The report must be the newest log line at this point, and it names the draw itself.
        EXPECT_EQ(log.Lines().back().text, "[Pool Manager] Random value(" + std::to_string(r) +
                                               ") is out of weights sum range at pool: \"Mixed\"");
    }
    ASSERT_GT(outOfRange, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is out of weights sum range"), outOfRange);
}

TEST_F(PoolHandOut, ByIndexTakesThatTemplateAndGrowsOnlyItsList) {
    Pool pool = MultiPool({50, 50});
    Object* first = pool.GetMultiPooledObjectByIndex(1, PooledObjectSettings());
    Object* second = pool.GetMultiPooledObjectByIndex(1, PooledObjectSettings());
    // The spawn count is shared by all templates: building the pool made "Coin 1" and "Crate 2",
    // so the copy grown by the second call is "Crate e3".
    EXPECT_EQ(first->Name(), "Crate 2");
    EXPECT_EQ(second->Name(), "Crate e3");
    EXPECT_EQ(pool.MultiPooledObjects()[0].size(), 1u);
    EXPECT_EQ(pool.MultiPooledObjects()[1].size(), 2u);
    // The pool has positions 0 and 1 only; one past the end is reported and answered with null.
    EXPECT_EQ(pool.GetMultiPooledObjectByIndex(2, PooledObjectSettings()), nullptr);
    EXPECT_TRUE(log.Contains("[PoolManager] Pool \"Mixed\" has no template at position 2."));
}

TEST_F(PoolHandOut, RecalculateWeightsSharesWhatTheLockedWeightsLeave) {
    struct Case {
        std::vector<std::pair<int, bool>> entries;  // weight, locked
        std::vector<int> expected;
    };
    // Locked weights stay, and the unlocked ones split the rest of 100 evenly, whatever they held
    // before. With 70 locked, three others get 30 / 3 = 10 each. Three unlocked ones get 100 / 3 =
    // 33, and the odd 1 goes to the first. When all are locked nothing changes, even though 25 +
    // 35 is not 100.
    const Case cases[] = {
        {{{0, false}, {0, false}, {0, false}}, {34, 33, 33}},
        {{{40, true}, {5, false}, {5, false}}, {40, 30, 30}},
        {{{10, false}, {70, true}, {0, false}, {0, false}}, {10, 70, 10, 10}},
        {{{25, true}, {35, true}}, {25, 35}},
    };
    for (const Case& c : cases) {
        std::vector<MultiPoolTemplate> templates;
        for (auto [weight, locked] : c.entries) templates.emplace_back(Get("Coin"), weight, locked);
        // Only the weights matter here, hence size 0. The pool and the settings both offer the
        // calculation and must give the same result.
        Pool pool(PoolSettings("Weights", templates, 0, true));
        PoolSettings settings("Weights", templates, 0, true);
        pool.RecalculateWeights();
        settings.RecalculateWeights();
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(pool.MultiPoolTemplateByIndex(static_cast<int>(i)).weight, c.expected[i]) << i;
            EXPECT_EQ(settings.multiPoolTemplatesList[i].weight, c.expected[i]) << i;
        }
    }
}

TEST_F(PoolHandOut, ReturnToPoolEverythingSwitchesEveryCopyOffAndCanResetParents) {
    Object* holder = Object::Create("Holder");
    Object* container = Object::Create("Container");
    Pool loose(PoolSettings("Loose", Get("Coin"), 2, true));
    Pool boxed(PoolSettings("Boxed", Get("Crate"), 2, true, &container->GetTransform()));
    for (Pool* pool : {&loose, &boxed}) {
        // Three hand-outs from a size of 2 include one grown copy in each pool, so returning
        // everything must cover grown copies as well.
        for (int i = 0; i < 3; ++i)
            pool->GetPooledObject(PooledObjectSettings().SetParrent(&holder->GetTransform()));
    }
    loose.ReturnToPoolEverything(false);
    for (const auto& copy : loose.PooledObjects()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), holder);
    }
    // Resetting sends a copy back to its pool's container. The loose pool has none, so its copies
    // end without a parent.
    loose.ReturnToPoolEverything(true);
    boxed.ReturnToPoolEverything(true);
    for (const auto& copy : loose.PooledObjects()) EXPECT_EQ(copy->Parent(), nullptr);
    for (const auto& copy : boxed.PooledObjects()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), container);
    }
    // All six copies have left the holder.
    EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
}

TEST_F(PoolHandOut, CopiesRunCreationAtOnceAndEnableOrDisableWithEveryHandOut) {
    Pool pool(PoolSettings("Recorded", Get("Recorded"), 2, true));
    pool.Initialize();
    pool.Initialize();  // already built: makes nothing more
    // Each copy starts out switched on, so it runs its creation and enable call-ins at once, and
    // is then switched off to wait in the pool.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.create", "r.enable", "r.disable", "r.create", "r.enable",
                                                 "r.disable"}));
    journal.clear();
    Object* copy = pool.GetPooledObject();
    copy->SetActive(false);
    pool.GetPooledObject();
    // No second "r.create" appears: handing a copy out again only toggles its switch.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.enable", "r.disable", "r.enable"}));
}

TEST_F(PoolHandOut, ClearDestroysTheCopiesAndTheNextHandOutBuildsThePoolAgain) {
    Pool pool(PoolSettings("Coins", Get("Coin"), 2, true));
    pool.Initialize();
    // Taken with both copies alive, so that the count after clearing must be lower by exactly 2.
    const int objectsWithCopies = context.world.ObjectCount();
    pool.Clear();
    EXPECT_TRUE(pool.PooledObjects().empty());
    // The pool's list is empty at once, but the world's count is compared only after a frame has
    // run.
    EndFrame();
    EXPECT_EQ(context.world.ObjectCount(), objectsWithCopies - 2);
    ASSERT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
}

TEST_F(PoolHandOut, MissingTemplatesAreReportedAndGiveNothing) {
    Pool single(PoolSettings("Empty", engine::Template(), 3, true));
    EXPECT_FALSE(single.IsAllTemplatesAssigned());
    EXPECT_EQ(single.GetPooledObject(), nullptr);
    // The failed build leaves the pool uninitialised, so the second call tries again and logs the
    // same error, making two.
    EXPECT_EQ(single.GetPooledObject(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[PoolManager] Pool \"Empty\" has no template assigned."),
              2);
    EXPECT_FALSE(single.Inited());

    // With 100 on Coin and 0 on the unset template, the weighted hand-out at the end can only
    // choose Coin.
    std::vector<MultiPoolTemplate> templates{{Get("Coin"), 100, false}, {engine::Template(), 0, false}};
    Pool multi(PoolSettings("Half", templates, 2, true));
    EXPECT_FALSE(multi.IsAllTemplatesAssigned());
    multi.Initialize();
    EXPECT_TRUE(multi.Inited());
    EXPECT_TRUE(log.Contains("[PoolManager] Pool \"Half\" has no template at position 1."));
    EXPECT_EQ(multi.MultiPooledObjects()[0].size(), 2u);
    // The unset template keeps an empty list at its position, so the indices of lists and
    // templates still agree.
    EXPECT_TRUE(multi.MultiPooledObjects()[1].empty());
    EXPECT_EQ(multi.GetMultiPooledObjectByIndex(1, PooledObjectSettings()), nullptr);
    EXPECT_EQ(multi.GetPooledObject(PooledObjectSettings())->Name().substr(0, 4), "Coin");
}

TEST_F(PoolHandOut, SettingsDescribeAPoolAndBuildersLeaveTheOriginalAlone) {
    Object* container = Object::Create("Container");
    Pool pool(PoolSettings("Coins", Get("Coin"), 4, false, &container->GetTransform()));
    const PoolSettings copy(pool);
    EXPECT_EQ(copy.name, "Coins");
    EXPECT_EQ(copy.type, game::PoolType::Single);
    EXPECT_EQ(copy.singlePoolTemplate.Name(), "Coin");
    EXPECT_EQ(copy.size, 4);
    EXPECT_FALSE(copy.autoSizeIncrement);
    EXPECT_EQ(copy.objectsContainer.Get(), container);

    // Each setter returns changed settings and leaves the object it was called on as it was, so
    // calls can be chained even on a const value.
    const PoolSettings renamed = copy.SetName("Other").SetSize(7).SetType(game::PoolType::Multi);
    EXPECT_EQ(copy.name, "Coins");
    EXPECT_EQ(renamed.name, "Other");
    EXPECT_EQ(renamed.size, 7);
    EXPECT_EQ(renamed.type, game::PoolType::Multi);

    // Reset also returns a new value; size 10 with growth allowed is the default.
    const PoolSettings defaults = renamed.Reset();
    EXPECT_EQ(defaults.name, "");
    EXPECT_EQ(defaults.type, game::PoolType::Single);
    EXPECT_FALSE(defaults.singlePoolTemplate.IsSet());
    EXPECT_TRUE(defaults.multiPoolTemplatesList.empty());
    EXPECT_EQ(defaults.size, 10);
    EXPECT_TRUE(defaults.autoSizeIncrement);
    EXPECT_EQ(defaults.objectsContainer.Get(), nullptr);
}

}  // namespace
