// The icon the desktop package installs, drawn at the hicolor sizes and read back as a player's desktop would.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include "app/app_icon.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

TEST(AppIcon, EverySizeIsARoundedTileWithTheRoverOnIt) {
    engine::Context context;
    testing_support::TempFolder folder;
    const int sizes[] = {16, 48, 256};
    ASSERT_TRUE(app::WriteAppIcons(folder.Path(), "cardboard-rover", sizes));
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        // For size 16 this is 16x16/apps/cardboard-rover.png below the folder.
        const auto file = folder.Path() / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                          "cardboard-rover.png";
        int width = 0, height = 0, channels = 0;
        // Asking for 4 channels gives four bytes a pixel whatever the file holds; channels
        // receives the file's own count, so the indexing below uses 4.
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << file;
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
        // The fourth byte of a pixel is its alpha. At size 16 the last corner reads byte (15 * 16
        // + 15) * 4 + 3 = 1023, the final one of 1024.
        const auto alpha = [&](int x, int y) { return pixels[(y * width + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << "the tile's corners are round";
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
        std::set<std::tuple<int, int, int>> colours;
        for (int i = 0; i < width * height; ++i) {
            // Dividing by 32 leaves eight steps a channel, so near shades such as 200 and 220 both
            // count as 6. Pixels that are not fully opaque are skipped, which keeps the soft edge
            // from adding colours.
            if (pixels[i * 4 + 3] == 255) colours.emplace(pixels[i * 4] / 32, pixels[i * 4 + 1] / 32, pixels[i * 4 + 2] / 32);
        }
        EXPECT_GE(colours.size(), 5u) << "wall, floor, cardboard, tyres and the coin";
        stbi_image_free(pixels);
    }
}

TEST(AppIcon, AFolderThatCannotBeWrittenIsNamed) {
    engine::Context context;
    engine::LogCapture log;
    testing_support::TempFolder folder;
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // icons are written and no folder of that name can be made.
    std::ofstream(folder.Path() / "16x16") << "a file where the size's folder should be";
    const int sizes[] = {16};
    EXPECT_FALSE(app::WriteAppIcons(folder.Path(), "cardboard-rover", sizes));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "16x16/apps/cardboard-rover.png"), 1);
}

}  // namespace
