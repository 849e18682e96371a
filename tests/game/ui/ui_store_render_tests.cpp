// The store page drawn offscreen on a phone with the shipped catalogue: the preview window shows its
// camera's picture of the corner in the selected skin, and a tile shows its skin's own wall pattern.
// With CR_UI_GALLERY_DIR set the picture is also written there as store.png, for looking at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/content/content_reader.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/material.h"
#include "engine/render/material_properties.h"
#include "engine/ui/image.h"
#include "game/look/room.h"
#include "game/look/wall_materials.h"
#include "game/store/store_database_content.h"
#include "game/ui/ui_kit.h"
#include "store_fixture.h"

namespace store_testing {
namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

class UIStorePicture : public StoreFixture {
protected:
    engine::OffscreenView view{context, WIDTH, HEIGHT};
};

float Difference(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(UIStorePicture, ThePreviewShowsTheCornerInTheSkinAndEachTileItsPattern) {
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    engine::ContentFile file = engine::ContentFile::Load(std::filesystem::path(CR_SOURCE_DIR) / "content" /
                                                         game::STORE_CATALOGUE_FILE);
    std::shared_ptr<game::StoreDatabase> catalogue = game::ReadStoreDatabase(file);
    ASSERT_TRUE(catalogue);
    game::look::ApplyRoomLight();
    // Drawing a full phone screen every frame is slow without a graphics card: play undrawn, draw once.
    context.loop.SetRenderer(nullptr);
    Build(catalogue);
    game::StoreController::UnlockProduct(2);  // a plain skin, so its tile's picture has one colour
    game::StoreController::UnlockProduct(4);
    SetCoins(450);
    OpenStore();
    context.loop.SetRenderer(&view.GetRenderer());
    Frame(1.0f / 60.0f);

    engine::Image image;
    ASSERT_TRUE(view.Read(image));
    const engine::UiRect preview =
        store->productPreview->previewHolderTransform->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Color sky = game::ui_kit::palette::SKY;
    int drawn = 0, sampled = 0;
    for (float fx = 0.2f; fx < 0.85f; fx += 0.05f) {
        for (float fy = 0.2f; fy < 0.85f; fy += 0.05f) {
            const engine::Color pixel =
                image.GetPixel(static_cast<int>(preview.min.x + fx * preview.Size().x),
                               static_cast<int>(preview.min.y + fy * preview.Size().y));
            ++sampled;
            drawn += Difference(pixel, sky) > 0.25f;
        }
    }
    EXPECT_GT(drawn, sampled / 2) << "the camera's corner covers most of the preview window";

    const auto& kraft =
        dynamic_cast<const game::EnvironmentSkinProduct&>(*game::StoreController::GetProduct(2));
    const engine::UiRect tile = TileOf(2).productImage->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Color shown =
        image.GetPixel(static_cast<int>(tile.Center().x), static_cast<int>(tile.Center().y));
    EXPECT_LT(Difference(shown, kraft.wallMaterial.color), 0.08f) << "the tile shows its skin's wall";

    if (const char* folder = std::getenv("CR_UI_GALLERY_DIR")) {
        EXPECT_TRUE(view.WritePng(std::filesystem::path(folder) / "store.png"));
    }
}

// A skin's texture is drawn when it is first shown: opening the store draws the tiles of the page it opens
// on, not those of the pages beside it, off screen until swiped to.
TEST_F(UIStorePicture, OnlyTheSkinsOfThePageShownAreDrawn) {
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    engine::ContentFile file = engine::ContentFile::Load(std::filesystem::path(CR_SOURCE_DIR) / "content" /
                                                         game::STORE_CATALOGUE_FILE);
    std::shared_ptr<game::StoreDatabase> catalogue = game::ReadStoreDatabase(file);
    ASSERT_TRUE(catalogue);
    context.loop.SetRenderer(nullptr);
    Build(catalogue);
    OpenStore();
    context.loop.SetRenderer(&view.GetRenderer());
    Frame(1.0f / 60.0f);

    const int shownPage = store->StoreState().pageIndex;
    int onPage = 0, offPage = 0;
    for (const auto& product : catalogue->Products()) {
        const auto* skin = dynamic_cast<const game::EnvironmentSkinProduct*>(product.get());
        if (!skin) continue;
        const bool drawn = game::look::WallMaterialFor(*skin)->GetTexture(engine::properties::MAIN_TEX)->IsDrawn();
        const bool shown = static_cast<int>(skin->page) == shownPage;
        EXPECT_EQ(drawn, shown) << "skin " << skin->id << " on page " << static_cast<int>(skin->page);
        (shown ? onPage : offPage) += 1;
    }
    EXPECT_GT(onPage, 0);
    EXPECT_GT(offPage, 0) << "the catalogue has more than one page of skins";
}

}  // namespace
}  // namespace store_testing
