#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/ui/ui_atlas.h"

namespace engine::testing {
namespace {

// The shelves fill from the bottom, so only the rows in use are kept in memory, while the texture the GPU
// holds is the whole atlas; rows come as regions need them, and go with a rebuild.
TEST(UiAtlasTest, OnlyTheRowsInUseAreKeptAndTheyGrowWithTheShelvesAndGoWithARebuild) {
    Context context;
    UiAtlas atlas;
    const Texture& texture = *atlas.GetTexture();
    EXPECT_EQ(texture.Width(), UiAtlas::SIZE);
    EXPECT_EQ(texture.Height(), UiAtlas::SIZE);
    const int empty = texture.Pixels().Height();
    EXPECT_LT(empty, UiAtlas::SIZE / 8) << "a new atlas keeps a few rows, not the 16 MiB of the whole";

    ASSERT_NE(atlas.Insert(1, 40, 20), nullptr);
    const AtlasRegion low = *atlas.Find(1);
    atlas.SetPixel(low.x, low.y, 10, 20, 30, 40);
    for (std::uint64_t key = 2; key < 6; ++key) ASSERT_NE(atlas.Insert(key, UiAtlas::SIZE - 8, 300), nullptr);
    const AtlasRegion high = *atlas.Find(5);
    EXPECT_GE(texture.Pixels().Height(), high.y + high.height + 1) << "the region and the padding above it";
    EXPECT_LT(texture.Pixels().Height(), UiAtlas::SIZE);
    atlas.SetPixel(high.x, high.y + high.height - 1, 1, 2, 3, 4);
    EXPECT_EQ(texture.GetPixel(low.x, low.y), Color::FromBytes(10, 20, 30, 40)) << "kept as the rows grew";
    EXPECT_EQ(texture.GetPixel(high.x - 1, high.y), Color(1, 1, 1, 0)) << "new rows are clear";

    ASSERT_TRUE(atlas.Rebuild());
    EXPECT_EQ(texture.Pixels().Height(), empty);
    EXPECT_EQ(texture.Height(), UiAtlas::SIZE);
    EXPECT_EQ(texture.GetPixel(low.x + 8, low.y), Color(1, 1, 1, 0)) << "the old regions are gone";
}

}  // namespace
}  // namespace engine::testing
