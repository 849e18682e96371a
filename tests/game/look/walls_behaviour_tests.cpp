// The room's walls follow the store: the selected skin at start, every later selection while enabled.
#include "game/look/walls_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/look/room.h"
#include "game/look/wall_materials.h"
#include "game/store/store_controller.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// Checks that the walls wear the material of the skin selected in the store, and that a room laid
// out around a level encloses it. SetUp creates a store with two skins, the first of them the
// default, and then a room whose WallsBehaviour the tests drive. Selections go through
// StoreController, and ExpectWalls compares the result on the wall renderers.
class WallsBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the store exists, so anything it keeps under the data folder stays within
        // this test's own folder.
        engine::GetPaths().dataFolder = folder.Path();
        std::vector<std::unique_ptr<StoreProduct>> products;
        for (const char* pattern : {"stripes", "checker"}) {
            auto skin = std::make_unique<EnvironmentSkinProduct>();
            // The size is read before the push, so the ids are 1 and 2 and skins[i] has id i + 1.
            skin->id = static_cast<std::int32_t>(products.size()) + 1;
            skin->isDefault = skin->id == 1;
            skin->wallMaterial = {engine::Color::FromBytes(200, 180, 150), pattern, engine::Color::FromBytes(90, 120, 180)};
            // Moving the unique_ptr does not move the skin itself, so this raw pointer stays good
            // for as long as the database keeps the product.
            skins.push_back(skin.get());
            products.push_back(std::move(skin));
        }
        engine::Object::Create("Store")->AddComponent<StoreController>(
            std::make_shared<StoreDatabase>(std::move(products), 10, 5));
        room = look::BuildRoom();
        walls = room->GetComponent<WallsBehaviour>();
    }

    /// Every wall renderer wears this skin's material.
    void ExpectWalls(const EnvironmentSkinProduct& skin) const {
        ASSERT_EQ(walls->wallRenderers.size(), 3u);
        for (const auto& wall : walls->wallRenderers) EXPECT_EQ(wall->GetMaterial(), look::WallMaterialFor(skin));
    }

    // Members are destroyed in reverse order, so declaring the folder first keeps it in place
    // until the context is gone.
    testing_support::TempFolder folder;
    engine::Context context;
    engine::LogCapture log;
    std::vector<EnvironmentSkinProduct*> skins;
    engine::Object* room = nullptr;
    WallsBehaviour* walls = nullptr;
};

TEST_F(WallsBehaviourTest, InitAppliesTheSelectedSkinToEveryWall) {
    ASSERT_EQ(WallsBehaviour::Instance(), walls);
    // Without this check the test could pass even if Init did nothing.
    EXPECT_NE(walls->wallRenderers[0]->GetMaterial(), look::WallMaterialFor(*skins[0]));
    WallsBehaviour::Init();
    ExpectWalls(*skins[0]);
    EXPECT_EQ(walls->wallRenderers[0].Get(), room->GetTransform().Find("Back Wall")->GetObject().GetComponent<engine::RenderComponent>());
}

TEST_F(WallsBehaviourTest, FollowsTheStoreSelectionOnlyWhileEnabled) {
    WallsBehaviour::Init();
    StoreController::UnlockProduct(2);  // unlocks and selects it
    ExpectWalls(*skins[1]);
    walls->SetEnabled(false);
    StoreController::TryToSelectProduct(1);
    ExpectWalls(*skins[1]);
    walls->SetEnabled(true);
    // Product 1 was already asked for while the walls were disabled. Going to 2 first makes the
    // last call a real change back to 1.
    StoreController::TryToSelectProduct(2);
    ExpectWalls(*skins[1]);
    StoreController::TryToSelectProduct(1);
    ExpectWalls(*skins[0]);
}

TEST_F(WallsBehaviourTest, RoomEnclosesTheLevelsWithTheFloorTriggerBelowThem) {
    Level level;
    level.finishPosition = {30, -3, 0};
    CardboardSave track;
    track.position = {0, -2, 0};
    // Points are relative to the track's position, so their world heights are -2 + 1 = -1 and -2 -
    // 1.5 = -3.5. The second is the lowest track height used for the trigger below, which must
    // therefore lie under -4.5.
    track.points = {{{-4, 1, 0}, {}, {}, false}, {{32, -1.5f, 0}, {}, {}, false}};
    level.cardboards.push_back(track);
    level.itemSaves.push_back({Item::Shelf, {8, -1, 3}, {}});
    const look::RoomLayout layout = look::EncloseLevels(std::span(&level, 1));
    EXPECT_LT(layout.left, -4.0f);
    EXPECT_GT(layout.right, 32.0f);
    EXPECT_GT(layout.backZ, 3.0f);
    const engine::Vec3 trigger = look::FloorTriggerPosition(layout);
    EXPECT_LT(trigger.y, -3.5f - 1.0f);  // well below the lowest track
    EXPECT_GT(trigger.y, layout.floorY);

    engine::Object* built = look::BuildRoom(layout);
    for (const char* child : {"Back Wall", "Left Wall", "Right Wall", "Floor", "Skirting"}) {
        const engine::Transform* part = built->GetTransform().Find(child);
        ASSERT_NE(part, nullptr) << child;
        EXPECT_NE(part->GetObject().GetComponent<engine::RenderComponent>(), nullptr) << child;
    }
    const engine::Transform* floorTrigger = built->GetTransform().Find("Floor Trigger");
    ASSERT_NE(floorTrigger, nullptr);
    EXPECT_EQ(floorTrigger->Position(), trigger);
}

}  // namespace
}  // namespace game
