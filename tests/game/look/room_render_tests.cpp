// The room as the camera sees it: lit walls in the skin's colours, a gold coin in front, nothing black.
#include <gtest/gtest.h>

#include "game/look/level_models.h"
#include "game/look/room.h"
#include "game/look/walls_behaviour.h"
#include "tests/engine/render/render_test_scene.h"

namespace game::look {
namespace {

// Builds a room and a coin, draws a frame and samples the picture at chosen world points. The skin
// and the coin's position must be set before Frame, and the samples taken after it. Colours are
// held to loose bounds, not exact values.
class RoomRenderTest : public engine::testing::RenderTestScene {};

float Brightness(const engine::Color& color) { return (color.r + color.g + color.b) / 3.0f; }

TEST_F(RoomRenderTest, WallsAreLitInTheSkinsColourAndTheCoinShinesGold) {
    EnvironmentSkinProduct skin;
    // Base and pattern colour are the same, so the sample does not depend on where a pattern would
    // fall. The bytes average 195, about 0.76 of full scale, which leaves room above the 0.55
    // asked for below.
    skin.wallMaterial = {engine::Color::FromBytes(150, 200, 235), "plain", engine::Color::FromBytes(150, 200, 235)};
    RoomLayout layout;
    layout.left = -20.0f;
    layout.right = 20.0f;
    layout.floorY = -7.0f;
    layout.backZ = 8.0f;
    engine::Object* room = BuildRoom(layout);
    room->GetComponent<WallsBehaviour>()->OnWallSkinSelected(skin);
    engine::Object* coin = CoinTemplate()();
    coin->GetTransform().SetPosition({1.5f, -2.0f, 0.0f});
    Frame();

    const engine::Color wall = AtWorld({-2.0f, 2.0f, layout.backZ});
    EXPECT_GT(wall.b, wall.r) << "the sky-blue skin reads blue";
    EXPECT_GT(Brightness(wall), 0.55f) << "the back wall is in soft light, not shadow";
    const engine::Color gold = AtWorld(coin->GetTransform().Position() + engine::Vec3(0.0f, 0.62f, -0.08f));
    EXPECT_GT(gold.r, 0.8f);
    // The margin over blue rules out a white or grey highlight, where the two channels would be
    // equal.
    EXPECT_GT(gold.r, gold.b + 0.3f) << "the coin is gold";
    const engine::Color floor = AtWorld({0.0f, layout.floorY, layout.backZ - 2.0f});
    EXPECT_GT(Brightness(floor), 0.4f);
    EXPECT_GT(floor.r, floor.b) << "the floor is warm wood";
}

}  // namespace
}  // namespace game::look
