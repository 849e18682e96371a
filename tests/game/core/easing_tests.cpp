/*
 * Pins the easing curves and the keyframed curve to known numbers. One table holds three values
 * for each easing type, and the tests run through it to check the cached function and the direct
 * call against each other, the end points, and the handling of unknown types. The keyframed curve
 * is checked separately. The two differ outside their range: easing extrapolates, while the
 * keyframed curve holds its end values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/curve.h"
#include "game/core/tween/ease.h"

namespace game {
namespace {

// One row for each easing type. The points 0.2 and 0.8 mirror each other, so an in-curve and its
// out-curve check one another: QuadIn gives 0.04 at 0.2, and QuadOut gives 1 - 0.04 = 0.96 at 0.8.
struct CurvePins {
    Ease::Type type;
    std::array<float, 3> values;  // at p = 0.2, 0.5, 0.8
};

// Worked out by hand and in double precision from the curve definitions, not from this code.
constexpr CurvePins PINS[] = {
    {Ease::Type::Linear, {0.200000f, 0.500000f, 0.800000f}},
    {Ease::Type::QuadIn, {0.040000f, 0.250000f, 0.640000f}},
    {Ease::Type::QuadOut, {0.360000f, 0.750000f, 0.960000f}},
    {Ease::Type::QuadOutIn, {0.080000f, 0.500000f, 0.920000f}},
    {Ease::Type::CubicIn, {0.008000f, 0.125000f, 0.512000f}},
    {Ease::Type::CubicOut, {0.488000f, 0.875000f, 0.992000f}},
    {Ease::Type::CubicInOut, {0.032000f, 0.500000f, 0.968000f}},
    {Ease::Type::QuartIn, {0.001600f, 0.062500f, 0.409600f}},
    {Ease::Type::QuartOut, {0.590400f, 0.937500f, 0.998400f}},
    {Ease::Type::QuartInOut, {0.012800f, 0.500000f, 0.987200f}},
    {Ease::Type::QuintIn, {0.000320f, 0.031250f, 0.327680f}},
    {Ease::Type::QuintOut, {0.672320f, 0.968750f, 0.999680f}},
    {Ease::Type::QuintInOut, {0.005120f, 0.500000f, 0.994880f}},
    {Ease::Type::SineIn, {0.048943f, 0.292893f, 0.690983f}},
    {Ease::Type::SineOut, {0.309017f, 0.707107f, 0.951057f}},
    {Ease::Type::SineInOut, {0.095492f, 0.500000f, 0.904508f}},
    {Ease::Type::CircIn, {0.020204f, 0.133975f, 0.400000f}},
    {Ease::Type::CircOut, {0.600000f, 0.866025f, 0.979796f}},
    {Ease::Type::CircInOut, {0.041742f, 0.500000f, 0.958258f}},
    {Ease::Type::ExpoIn, {0.003906f, 0.031250f, 0.250000f}},
    {Ease::Type::ExpoOut, {0.750000f, 0.968750f, 0.996094f}},
    {Ease::Type::ExpoInOut, {0.007812f, 0.500000f, 0.992188f}},
    {Ease::Type::ElasticIn, {-0.003160f, -0.022097f, -0.146946f}},
    {Ease::Type::ElasticOut, {1.146946f, 1.022097f, 1.003160f}},
    {Ease::Type::ElastinInOut, {0.007430f, 0.500000f, 0.992570f}},
    {Ease::Type::BackIn, {-0.109557f, -0.375000f, 0.041772f}},
    {Ease::Type::BackOut, {0.958228f, 1.375000f, 1.109557f}},
    {Ease::Type::BackInOut, {-0.158211f, 0.500000f, 1.158211f}},
    {Ease::Type::BounceIn, {0.087756f, 0.281250f, 0.697500f}},
    {Ease::Type::BounceOut, {0.302500f, 0.718750f, 0.912244f}},
    {Ease::Type::BounceInOut, {0.136500f, 0.500000f, 0.863500f}},
};

TEST(EaseTest, EveryCurveMatchesItsPinnedValuesByFunctionAndDirectly) {
    // A newly added type fails to compile here until it has a row in the table.
    static_assert(std::size(PINS) == Ease::TYPE_COUNT);
    constexpr float POINTS[] = {0.2f, 0.5f, 0.8f};
    for (const CurvePins& pins : PINS) {
        SCOPED_TRACE(static_cast<int>(pins.type));
        const EaseFunction& function = Ease::GetFunction(pins.type);
        for (std::size_t i = 0; i < 3; ++i) {
            // The table is rounded to six decimals and the curves are computed in float, so a
            // small tolerance is needed. The two ways of calling below must agree exactly.
            EXPECT_NEAR(function(POINTS[i]), pins.values[i], 2e-5f);
            EXPECT_EQ(Ease::Interpolate(POINTS[i], pins.type), function(POINTS[i]));
        }
    }
}

TEST(EaseTest, EndPointsAndTheNamedEdgeValues) {
    for (const CurvePins& pins : PINS) {
        SCOPED_TRACE(static_cast<int>(pins.type));
        EXPECT_NEAR(Ease::Interpolate(0.0f, pins.type), 0.0f, 1e-5f);
        EXPECT_NEAR(Ease::Interpolate(1.0f, pins.type), 1.0f, 1e-5f);
    }
    // The halves are 2p^2 and 1 - 2(1 - p)^2: 2 x 0.0625 = 0.125 here, and 1 - 0.125 = 0.875 at
    // the mirrored point.
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.25f, Ease::Type::QuadOutIn), 0.125f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.75f, Ease::Type::QuadOutIn), 0.875f);
    // Exact on purpose. The plain formula 2^(10(p - 1)) gives about 0.00098 at 0, so a tween would
    // start with a small jump unless the end is treated separately. ExpoOut has the same gap at 1.
    EXPECT_EQ(Ease::Interpolate(0.0f, Ease::Type::ExpoIn), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoOut), 1.0f);
    EXPECT_FLOAT_EQ(Ease::BounceEaseOut(0.5f), 0.71875f);
    // The in-curve is the out-curve turned round, 1 - BounceEaseOut(1 - p), so at 0.5 it gives 1 -
    // 0.71875 = 0.28125.
    EXPECT_NEAR(Ease::BounceEaseIn(0.5f), 0.28125f, 1e-6f);
    // The first half of the in-out curve is the in-curve at double speed and half height: 0.5 x
    // 0.28125 = 0.140625.
    EXPECT_FLOAT_EQ(Ease::BounceEaseInOut(0.25f), 0.5f * Ease::BounceEaseIn(0.5f));
}

TEST(EaseTest, UnknownTypesAreLinearAndFunctionsAreCachedPerType) {
    // 31 is the number of types, so counting from 0 it is the first value past the last one. -1
    // tests the lower side.
    for (int value : {-1, 31, 1000}) {
        const auto type = static_cast<Ease::Type>(value);
        // Addresses are compared, not results: an unknown type must get the very function kept for
        // Linear.
        EXPECT_EQ(&Ease::GetFunction(type), &Ease::GetFunction(Ease::Type::Linear));
        EXPECT_EQ(Ease::Interpolate(0.37f, type), 0.37f);
    }
    // Equal addresses on two calls show that the reference is to a stored function and not to one
    // built for each call.
    EXPECT_EQ(&Ease::GetFunction(Ease::Type::SineOut), &Ease::GetFunction(Ease::Type::SineOut));
    EXPECT_NE(&Ease::GetFunction(Ease::Type::SineOut), &Ease::GetFunction(Ease::Type::SineIn));
    // Curves are not clamped: overshooting input extrapolates.
    EXPECT_FLOAT_EQ(Ease::Interpolate(2.0f, Ease::Type::QuadIn), 4.0f);
}

// The keyframed curve behind custom easing.
TEST(CurveTest, HermiteSegmentsHoldTheirEndsAndStepOnInfiniteTangents) {
    const engine::Curve smooth = engine::Curve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.15625f);  // 3s^2 - 2s^3 at s = 0.25
    // Before the first key and after the last, the curve holds that key's value.
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(5.0f), 1.0f);

    const engine::Curve line = engine::Curve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // The slope is (6 - 2) / (3 - 1) = 2, so at 2.5 the value is 2 + 1.5 x 2 = 5.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5.0f);

    // The keys are given out of order. The infinite tangent leaving the key at 0 makes its segment
    // a step, which holds 1 until the next key is reached.
    engine::Curve stepped({{2.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, INFINITY}});
    EXPECT_EQ(stepped.Keys().front().time, 0.0f);  // sorted on construction
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.9f), 1.0f);
    // Returns the index where the key was placed: time 1 falls between 0 and 2, so index 1.
    EXPECT_EQ(stepped.AddKey({1.0f, 3.0f}), 1);
    EXPECT_EQ(stepped.Length(), 3);
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.5f), 1.0f);  // still a step up to the new key
    // A curve without keys gives 0.
    EXPECT_EQ(engine::Curve().Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace game
