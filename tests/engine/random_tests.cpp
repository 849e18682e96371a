/*
 * Checks that a seed repeats its sequence, that results stay in bounds and that a small range is
 * covered.
 */
#include <gtest/gtest.h>

#include "engine/core/context.h"

namespace {

TEST(Random, TheSameSeedRepeatsTheSequenceAndRangesHoldTheirBounds) {
    engine::Random a, b;
    a.SetSeed(1234);
    b.SetSeed(1234);
    for (int i = 0; i < 1000; ++i) {
        const int value = a.Range(3, 7);
        EXPECT_EQ(value, b.Range(3, 7));
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 7);
        const float real = a.Range(-2.0f, 2.0f);
        EXPECT_EQ(real, b.Range(-2.0f, 2.0f));
        EXPECT_GE(real, -2.0f);
        EXPECT_LE(real, 2.0f);
        EXPECT_LE(glm::length(a.InsideUnitCircle()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(b.OnUnitSphere()), 1.0f, 1e-5f);
        // Each generator now draws the kind the other drew above, so both have made the same draws
        // before the next pass compares them.
        a.OnUnitSphere();
        b.InsideUnitCircle();
    }
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
}

TEST(Random, EveryValueOfASmallRangeTurnsUp) {
    engine::Random random;
    random.SetSeed(7);
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) ++seen[random.Range(0, 4)];
    // 400 draws over 4 values average 100 each.
    for (int count : seen) EXPECT_GT(count, 60);
}

}  // namespace
