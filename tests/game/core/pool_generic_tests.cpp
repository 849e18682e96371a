/*
 * Checks that a typed pool hands out the Marker belonging to the very copy it switched on. The
 * pool keeps lists of components beside its lists of copies, so the tests compare a returned
 * Marker's object with the copy expected at that position. They do this after growth, after a
 * weighted choice, with a template that lacks the component, and after a clear.
 */
#include <gtest/gtest.h>

#include "game/core/pool/generic.h"
#include "tests/game/core/pool_fixture.h"

using engine::Object;
using game::MultiPoolTemplate;
using game::PooledObjectSettings;
using game::PoolGeneric;
using game::PoolSettings;
using pool_testing::Marker;
using pool_testing::PoolFixture;

namespace {

using TypedPool = PoolFixture;

TEST_F(TypedPool, HandsOutTheComponentOfTheCopyItSwitchedOnIncludingGrownOnes) {
    PoolGeneric<Marker> pool(PoolSettings("Coins", Get("Coin"), 2, true));
    Marker* first = pool.GetPooledComponent();
    Marker* second = pool.GetPooledComponent(engine::Vec3(3, 0, 0));
    Marker* grown = pool.GetPooledComponent();
    ASSERT_TRUE(first && second && grown);
    EXPECT_EQ(&first->GetObject(), pool.PooledObjects()[0].Get());
    EXPECT_EQ(&second->GetObject(), pool.PooledObjects()[1].Get());
    EXPECT_EQ(second->GetTransform().Position(), engine::Vec3(3, 0, 0));
    EXPECT_EQ(&grown->GetObject(), pool.PooledObjects()[2].Get());
    // Copies 1 and 2 were built with the pool, so the third hand-out had to grow it: "e" marks a
    // grown copy and 3 continues the spawn count.
    EXPECT_EQ(grown->GetObject().Name(), "Coin e3");
    second->GetObject().SetActive(false);
    EXPECT_EQ(pool.GetPooledComponent(), second);
    EXPECT_TRUE(second->GetObject().ActiveSelf());
}

TEST_F(TypedPool, MultiTypedPoolAnswersTheComponentOfTheChosenTemplate) {
    std::vector<MultiPoolTemplate> templates{{Get("Crate"), 50, false}, {Get("Barrel"), 50, false}};
    PoolGeneric<Marker> pool(PoolSettings("Mixed", templates, 1, true));
    for (int i = 0; i < 30; ++i) {
        Marker* marker = pool.GetPooledComponent(PooledObjectSettings());
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->GetObject().Name().starts_with(marker->origin)) << marker->GetObject().Name();
        EXPECT_TRUE(marker->GetObject().ActiveSelf());
        // Every third marker stays on, so some hand-outs reuse a free copy and others must grow a
        // list; marker and copy have to match on both paths.
        if (i % 3 != 0) marker->GetObject().SetActive(false);
    }
}

TEST_F(TypedPool, ACopyWithoutTheComponentIsReportedAndLeavesTheOthersMatched) {
    // The first template lacks the component; the component lists must stay parallel to the copies.
    std::vector<MultiPoolTemplate> templates{{Get("Rock"), 50, false}, {Get("Crate"), 50, false}};
    PoolGeneric<Marker> multi(PoolSettings("Mixed", templates, 1, true));
    multi.Initialize();
    EXPECT_TRUE(
        log.Contains("[PoolManager] Pool \"Mixed\": copy \"Rock 1\" has no component pool_testing::Marker."));
    int crates = 0;
    for (int i = 0; i < 20; ++i) {
        Marker* marker = multi.GetPooledComponent(PooledObjectSettings());
        // A null marker does not say which copy was chosen, so the Rock's own switch tells. It
        // must be read before everything is returned below.
        const bool rockHandedOut = multi.MultiPooledObjects()[0][0]->ActiveSelf();
        if (marker) {
            EXPECT_EQ(&marker->GetObject(), multi.MultiPooledObjects()[1][0].Get());
            EXPECT_FALSE(rockHandedOut);
            ++crates;
        } else {
            EXPECT_TRUE(rockHandedOut);
        }
        multi.ReturnToPoolEverything();
    }
    // Both outcomes must occur within the 20 hand-outs, or one of the branches above was not
    // tested.
    EXPECT_GT(crates, 0);
    EXPECT_LT(crates, 20);

    PoolGeneric<Marker> single(PoolSettings("Rocks", Get("Rock"), 2, true));
    EXPECT_EQ(single.GetPooledComponent(), nullptr);
    EXPECT_TRUE(single.PooledObjects()[0]->ActiveSelf());  // the copy itself is still handed out
    // One Rock in the mixed pool plus two here: the report comes once for each copy made, not for
    // each hand-out.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no component pool_testing::Marker"), 3);
}

TEST_F(TypedPool, ClearEmptiesTheComponentListsWithTheCopies) {
    PoolGeneric<Marker> pool(PoolSettings("Coins", Get("Coin"), 1, true));
    ASSERT_NE(pool.GetPooledComponent(), nullptr);
    pool.Clear();
    EndFrame();
    Marker* after = pool.GetPooledComponent();
    ASSERT_NE(after, nullptr);
    // The spawn count goes on after a clear, so the 2 proves this is a new copy and not the
    // destroyed "Coin 1".
    EXPECT_EQ(after->GetObject().Name(), "Coin 2");
    EXPECT_EQ(&after->GetObject(), pool.PooledObjects()[0].Get());
}

}  // namespace
