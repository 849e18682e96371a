/*
 * Halves small images whose red bytes are known and compares the sizes and averages with values
 * worked out by hand, covering odd sides, sides of one pixel and a reused target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/image.h"

namespace engine::testing {
namespace {

struct HalveCase {
    const char* what;
    int width, height;
    std::vector<int> red;  // the source's red bytes, bottom row first
    int halfWidth, halfHeight;
    std::vector<int> halfRed;
};

// Worked through: (0 + 255 + 255 + 255) / 4 = 191.25 gives 191; the 3 x 3 case averages only 0,
// 100, 100 and 200, giving 100.
TEST(ImageTest, HalvingAveragesEachTwoByTwoIntoTheNextMipmapLevel) {
    const HalveCase cases[] = {
        {"square, rounded to nearest", 2, 2, {0, 255, 255, 255}, 1, 1, {191}},
        {"odd sides leave out the last row and column", 3, 3, {0, 100, 250, 100, 200, 250, 250, 250, 250}, 1, 1, {100}},
        {"a side of 1 stays 1 and pairs along the other", 4, 1, {0, 100, 200, 250}, 2, 1, {50, 225}},
        {"a column pairs rows", 1, 2, {10, 30}, 1, 1, {20}},
        {"a single pixel is its own level", 1, 1, {77}, 1, 1, {77}},
    };
    Image half(8, 8);  // a larger buffer from an earlier level, reused
    for (const HalveCase& c : cases) {
        Image source(c.width, c.height);
        for (int i = 0; i < c.width * c.height; ++i) {
            // Pixels are four bytes with red first. Green is left as the constructor filled it,
            // which the check for 255 below depends on.
            source.Data()[i * 4] = static_cast<std::uint8_t>(c.red[static_cast<std::size_t>(i)]);
            source.Data()[i * 4 + 3] = 255;
        }
        source.HalveInto(half);
        ASSERT_EQ(half.Width(), c.halfWidth) << c.what;
        ASSERT_EQ(half.Height(), c.halfHeight) << c.what;
        for (int i = 0; i < c.halfWidth * c.halfHeight; ++i) {
            EXPECT_EQ(half.Data()[i * 4], c.halfRed[static_cast<std::size_t>(i)]) << c.what << ", pixel " << i;
            EXPECT_EQ(half.Data()[i * 4 + 1], 255) << c.what << ": green of the white fill";
            EXPECT_EQ(half.Data()[i * 4 + 3], 255) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine::testing
