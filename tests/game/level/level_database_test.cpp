/*
 * Pins down how the level database answers odd numbers, along with the layer masks and enum names
 * used beside it. Level numbers start at 1 and wrap round past the last, whereas part and prop
 * indexes start at 0 and give null outside their arrays. The databases are filled directly in
 * code, so no content files are involved.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/level/level_database.h"
#include "game/level/physics_helper.h"
#include "game/level/savable_item.h"

namespace {

using game::LevelDatabase;

// The number in a name is the index plus one, which makes it the level number that should find it.
// A count of 0 gives an empty database.
LevelDatabase DatabaseWithLevels(int count) {
    LevelDatabase database;
    for (int i = 0; i < count; ++i) {
        game::Level level;
        level.name = "level-" + std::to_string(i + 1);
        database.levels.push_back(level);
    }
    return database;
}

TEST(LevelDatabaseTest, LevelNumbersWrapRoundAndNeverGoBelowTheFirst) {
    engine::Context context;
    const LevelDatabase database = DatabaseWithLevels(3);
    // With three levels, number 7 has index 6, and 6 % 3 = 0 leads back to "level-1". INT_MAX
    // lands there too, as 2147483646 divides evenly by 3. Anything below 1 counts as the first
    // level, and for INT_MIN that has to be settled before subtracting 1, which would overflow.
    const struct {
        int number;
        const char* expected;
    } cases[] = {{0, "level-1"}, {1, "level-1"}, {-5, "level-1"}, {INT_MIN, "level-1"}, {2, "level-2"},
                 {3, "level-3"}, {4, "level-1"}, {6, "level-3"},  {7, "level-1"},       {INT_MAX, "level-1"}};
    for (const auto& test : cases) {
        EXPECT_EQ(database.GetLevel(test.number).name, test.expected) << "level number " << test.number;
    }
    EXPECT_EQ(DatabaseWithLevels(20).GetLevel(21).name, "level-1");
    EXPECT_EQ(DatabaseWithLevels(20).GetLevel(22).name, "level-2");
    // With no levels there is nothing to wrap round to, so the lookup throws instead of returning
    // a reference.
    EXPECT_THROW(DatabaseWithLevels(0).GetLevel(1), std::logic_error);
}

TEST(LevelDatabaseTest, PartAndPropLookupsAnswerNothingOutsideTheirArrays) {
    engine::Context context;
    LevelDatabase database;
    auto body = std::make_shared<game::RoverPart>();
    auto wheel = std::make_shared<game::RoverPart>();
    wheel->type = game::RoverPartType::Wheel;
    database.roverParts = {body, wheel};
    database.prop = {game::Prop(game::Item::CupPyramid, "Cups")};

    EXPECT_EQ(database.GetPart(0), body.get());
    EXPECT_EQ(database.GetPart(1), wheel.get());
    EXPECT_EQ(database.GetPart(-1), nullptr);
    // An index equal to the count is the first one past the end.
    EXPECT_EQ(database.GetPart(database.PartsAmount()), nullptr);
    ASSERT_NE(database.GetProp(0), nullptr);
    EXPECT_EQ(database.GetProp(0)->Template(), "Cups");
    EXPECT_EQ(database.GetProp(-1), nullptr);
    EXPECT_EQ(database.GetProp(database.PropAmount()), nullptr);
}

TEST(PhysicsHelperTest, MasksAndLayerTests) {
    engine::Context context;
    // A mask is a single bit at the layer's number: 256 is 1 << 8 and 8192 is 1 << 13.
    EXPECT_EQ(game::PhysicsHelper::GetLayerMask(game::PhysicsLayer::Default), 1u);
    EXPECT_EQ(game::PhysicsHelper::GetLayerMask(game::PhysicsLayer::Ground), 256u);
    EXPECT_EQ(game::PhysicsHelper::GetLayerMask(game::PhysicsLayer::RoverVisuals), 8192u);

    engine::Object* object = engine::Object::Create("prop");
    object->SetLayer(static_cast<int>(game::PhysicsLayer::Floor));
    const game::SavableItem& marker = object->AddComponent<game::SavableItem>(game::Item::RoadBlock);
    EXPECT_TRUE(game::PhysicsHelper::CompareLayer(*object, game::PhysicsLayer::Floor));
    EXPECT_FALSE(game::PhysicsHelper::CompareLayer(*object, game::PhysicsLayer::Ground));
    // Passing a component tests the layer of the object it sits on.
    EXPECT_TRUE(game::PhysicsHelper::CompareLayer(marker, game::PhysicsLayer::Floor));
    EXPECT_EQ(marker.Item(), game::Item::RoadBlock);
}

TEST(LevelEnumsTest, PropKindNamesAreThePoolSuffixes) {
    EXPECT_EQ(game::ItemName(game::Item::CupPyramid), "CupPyramid");
    EXPECT_EQ(game::ItemName(game::Item::FinishTape), "FinishTape");
    // A value without a name of its own comes back as its number in text.
    EXPECT_EQ(game::ItemName(static_cast<game::Item>(5)), "5");
    // Fixes the numeric value, so inserting a kind earlier in the enum would be noticed.
    EXPECT_EQ(static_cast<int>(game::Item::ShelfWithBooks3), 32);
    EXPECT_EQ(game::RoverPartTypeName(game::RoverPartType::Booster), "Booster");
}

}  // namespace
