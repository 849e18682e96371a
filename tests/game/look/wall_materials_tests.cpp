// Wall skins: each pattern draws its own picture, and every tile meets its neighbours without a seam.
#include "game/look/wall_materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/render/texture.h"

namespace game::look {
namespace {

constexpr int SIZE = 64;
const engine::Color BASE = engine::Color::FromBytes(240, 200, 150);
const engine::Color INK = engine::Color::FromBytes(60, 90, 160);

WallMaterial Wall(std::string pattern) { return {BASE, std::move(pattern), INK}; }

float Step(const engine::Color& a, const engine::Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(WallMaterialsTest, EveryPatternDrawsAPictureOfItsOwn) {
    std::vector<engine::Image> tiles;
    for (std::string_view pattern : WALL_PATTERNS) tiles.push_back(DrawWallTile(Wall(std::string(pattern)), SIZE));
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        for (std::size_t b = a + 1; b < tiles.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) differing += Step(tiles[a].GetPixel(x, y), tiles[b].GetPixel(x, y)) > 0.1f;
            }
            EXPECT_GT(differing, SIZE * SIZE / 20) << WALL_PATTERNS[a] << " vs " << WALL_PATTERNS[b];
        }
    }
}

TEST(WallMaterialsTest, TilesWrapWithoutASeam) {
    // Edges are soft over a texel or two, so no two neighbouring texels jump the whole way from the base
    // to the pattern colour; a seam would, between the last column and the first (or row).
    const float contrast = Step(BASE, INK);
    for (std::string_view pattern : WALL_PATTERNS) {
        const engine::Image tile = DrawWallTile(Wall(std::string(pattern)), WALL_TEXTURE_SIZE);
        const int last = WALL_TEXTURE_SIZE - 1;
        float worstWrap = 0.0f;
        for (int i = 0; i < WALL_TEXTURE_SIZE; ++i) {
            worstWrap = std::max(worstWrap, Step(tile.GetPixel(last, i), tile.GetPixel(0, i)));
            worstWrap = std::max(worstWrap, Step(tile.GetPixel(i, last), tile.GetPixel(i, 0)));
        }
        EXPECT_LT(worstWrap, contrast * 0.85f) << pattern;
        // The left column is the pattern just past the right one.
        for (int y = 0; y < WALL_TEXTURE_SIZE; y += 17) {
            const float v = (static_cast<float>(y) + 0.5f) / WALL_TEXTURE_SIZE;
            EXPECT_LT(Step(tile.GetPixel(0, y), WallPatternAt(Wall(std::string(pattern)), 1.0f + 0.5f / WALL_TEXTURE_SIZE, v)),
                      1.5f / 255.0f)
                << pattern;
        }
    }
}

TEST(WallMaterialsTest, EachSkinKeepsItsMaterialUntilItsLookChanges) {
    engine::Context context;
    EnvironmentSkinProduct skin;
    skin.id = 4;
    skin.wallMaterial = Wall("dots");
    const auto first = WallMaterialFor(skin);
    EXPECT_EQ(WallMaterialFor(skin), first);
    ASSERT_NE(first->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(first->GetTexture("_MainTex")->Wrap(), engine::WrapMode::Repeat);
    skin.wallMaterial = Wall("bricks");
    EXPECT_NE(WallMaterialFor(skin), first);
}

}  // namespace
}  // namespace game::look
