/*
 * Tests the registry that finds pools by name through the static functions of PoolManager. A
 * manager builds its configured pools when it is created, and AddPool registers more at run time;
 * lookups go to the manager currently in charge. The cases cover lookups without a manager or
 * before its creation call-in, names used twice, and a second manager replacing the first. The
 * last two check the editor helpers, which address pools by position, and the running average kept
 * in PoolCache.
 */
#include <gtest/gtest.h>

#include "game/core/pool/cache.h"
#include "game/core/pool/manager.h"
#include "tests/game/core/pool_fixture.h"

using engine::Object;
using game::Pool;
using game::PoolManager;
using game::PoolSettings;
using pool_testing::PoolFixture;

namespace {

class PoolRegistry : public PoolFixture {
protected:
    // Creates the manager's object and component in one step. Outside a scene load the pools are
    // already built when this returns, which the tests rely on.
    PoolManager& MakeManager(const char* objectName, std::vector<PoolSettings> pools) {
        return Object::Create(objectName)->AddComponent<PoolManager>(pools);
    }
    // Two pools of 3 and 2 copies, which is where the total of 5 spawned objects in the tests
    // comes from.
    std::vector<PoolSettings> ScenePools() {
        return {PoolSettings("Coin", Get("Coin"), 3, true), PoolSettings("Tape", Get("Crate"), 2, false)};
    }
};

// Looks a pool up from its own creation call-in, as scene objects that come before the manager do.
class EarlyCaller : public engine::Behaviour {
public:
    Pool* found = nullptr;

protected:
    // Keeps the result so that the test can compare it with a lookup made after loading.
    void OnCreate() override { found = PoolManager::GetPoolByName("Coin"); }
};

TEST_F(PoolRegistry, ConfiguredPoolsAreBuiltWhenTheManagerIsCreatedAndFoundByName) {
    EXPECT_FALSE(PoolManager::PoolExists("Coin"));
    // Asking without a manager gives null and, as the check at the end shows, logs no error.
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), nullptr);
    MakeManager("Pools", ScenePools());

    Pool* coins = PoolManager::GetPoolByName("Coin");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->Inited());
    EXPECT_EQ(coins->PooledObjects().size(), 3u);
    EXPECT_EQ(PoolManager::GetPoolByName("Tape")->PooledObjects().size(), 2u);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 5);
    EXPECT_TRUE(PoolManager::PoolExists("Tape"));
    EXPECT_FALSE(PoolManager::PoolExists("Torch"));
    EXPECT_EQ(PoolManager::GetPoolByName("Torch"), nullptr);
    // Names are compared with their case, so "coin" does not find "Coin".
    EXPECT_EQ(PoolManager::GetPoolByName("coin"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PoolRegistry, RunTimePoolsAreRegisteredInitialisedAndNamesCannotBeTakenTwice) {
    PoolManager& manager = MakeManager("Pools", ScenePools());
    // A pool added at run time is built at once, without waiting for a first hand-out.
    Pool* props = PoolManager::AddPool(PoolSettings("Prop_CupPyramid", Get("Barrel"), 5, true));
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->IsRuntimeCreated());
    EXPECT_EQ(props->PooledObjects().size(), 5u);
    EXPECT_EQ(PoolManager::GetPoolByName("Prop_CupPyramid"), props);
    EXPECT_EQ(manager.PoolsList().back().get(), props);

    Pool* coins = PoolManager::GetPoolByName("Coin");
    // A taken name gives back the pool that already holds it. The new settings are dropped, so the
    // size stays 3 and not 4.
    EXPECT_EQ(PoolManager::AddPool(PoolSettings("Coin", Get("Barrel"), 4, true)), coins);
    EXPECT_EQ(log.Lines().back().text,
              "[Pool manager] Adding a new pool failed. Name \"Coin\" already exists.");
    EXPECT_EQ(coins->PooledObjects().size(), 3u);
    EXPECT_EQ(manager.PoolsList().size(), 3u);
    // A pool made directly for a registered name knows it was not the one registered.
    EXPECT_FALSE(Pool(PoolSettings("Coin", Get("Coin"), 1, true)).IsRuntimeCreated());
}

TEST_F(PoolRegistry, WithoutAManagerNothingIsRegistered) {
    EXPECT_EQ(PoolManager::AddPool(PoolSettings("Coin", Get("Coin"), 1, true)), nullptr);
    EXPECT_TRUE(
        log.Contains("[PoolManager] There is no pool manager in the scene; pool \"Coin\" was not added."));
    EXPECT_FALSE(PoolManager::PoolExists("Coin"));
    // Pools made directly still work and are counted.
    Pool pool(PoolSettings("Loose", Get("Coin"), 2, true));
    // The first hand-out builds both copies, and the spawned total counts them although no manager
    // knows this pool.
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);
}

TEST_F(PoolRegistry, ALookupBeforeTheManagerIsCreatedRegistersItOnceWithoutDuplicateCopies) {
    EarlyCaller* caller = nullptr;
    context.scenes.Register("Game", [&] {
        // The spawner comes first on purpose: its lookup has to find a manager whose own creation
        // call-in has not run yet.
        caller = &Object::Create("Spawner")->AddComponent<EarlyCaller>();
        MakeManager("Pools", ScenePools());
    });
    ASSERT_TRUE(context.scenes.LoadNow("Game"));
    ASSERT_NE(caller->found, nullptr);
    EXPECT_EQ(caller->found, PoolManager::GetPoolByName("Coin"));
    EXPECT_EQ(caller->found->PooledObjects().size(), 3u);
    // The early lookup and the manager's own creation must not both build the pools, which would
    // give 10 copies. Nor may the manager be reported as replacing itself, hence no warnings
    // below.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PoolRegistry, ASecondManagerTakesOverTheRegistryUntilItIsGone) {
    MakeManager("First", ScenePools());
    Pool* firstCoins = PoolManager::GetPoolByName("Coin");
    // Uses the same pool name with another template, so a lookup shows which manager answers.
    PoolManager& second = MakeManager("Second", {PoolSettings("Coin", Get("Barrel"), 1, true)});
    EXPECT_TRUE(
        log.Contains("[PoolManager] A second pool manager (on \"Second\") replaces the one on \"First\"."));
    Pool* secondCoins = PoolManager::GetPoolByName("Coin");
    ASSERT_NE(secondCoins, nullptr);
    EXPECT_NE(secondCoins, firstCoins);
    // The registries are not merged: while the second manager is in charge, pools known only to
    // the first cannot be found.
    EXPECT_FALSE(PoolManager::PoolExists("Tape"));

    Object::Destroy(&second.GetObject());
    // The frame lets the destruction take effect; the first manager then answers again with its
    // old pool, not a rebuilt one.
    EndFrame();
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), firstCoins);
    EXPECT_EQ(firstCoins->PooledObjects().size(), 3u);
}

TEST_F(PoolRegistry, DuplicateConfiguredNamesBuildOnlyTheFirstPool) {
    PoolManager& manager = MakeManager(
        "Pools", {PoolSettings("Coin", Get("Coin"), 2, true), PoolSettings("Coin", Get("Crate"), 4, true)});
    EXPECT_TRUE(log.Contains("[PoolManager] Pool name \"Coin\" is configured more than once"));
    EXPECT_EQ(manager.PoolsList().size(), 1u);
    // Only the first entry's 2 copies exist; building both entries would have made 2 + 4 = 6.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin")->SingleTemplate().Name(), "Coin");
}

TEST_F(PoolRegistry, EditorSupportForwardsToThePoolAtThatPosition) {
    std::vector<game::MultiPoolTemplate> templates{{Get("Coin"), 0, false}, {Get("Crate"), 0, false}};
    PoolManager& manager = MakeManager("Pools", {PoolSettings("Mixed", templates, 1, true),
                                                 PoolSettings("Empty", engine::Template(), 1, true)});
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(0));
    EXPECT_FALSE(manager.IsAllTemplatesAssignedAtPool(1));
    // There is no pool at position 2, and such a position counts as having nothing unassigned.
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(2));
    // Neither weight is locked, so the two zeros become equal shares of 100.
    manager.RecalculateWeightsAtPool(0);
    EXPECT_EQ(manager.PoolsList()[0]->MultiPoolTemplateByIndex(0).weight, 50);
    EXPECT_EQ(manager.PoolsList()[0]->MultiPoolTemplateByIndex(1).weight, 50);
}

TEST_F(PoolRegistry, CachedSizesKeepARunningIntegerAverage) {
    // The starting size counts as the first sample.
    game::PoolCache cache("Coin", 10);
    cache.UpdateSize(20);
    // (10 + 20) / 2 = 15.
    EXPECT_EQ(cache.poolSize, 15);
    EXPECT_EQ(cache.updatesCount, 2);
    cache.UpdateSize(6);
    // The old average is weighted by its two samples: (15 * 2 + 6) / 3 = 12. A plain mean of 15
    // and 6 would give 10.
    EXPECT_EQ(cache.poolSize, 12);
    EXPECT_EQ(cache.updatesCount, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[PoolManager] Pool \"Coin\""), 2);
}

}  // namespace
