/*
 * Evaluates easing curves by number, through two routes that share the same curve bodies.
 * Ease::Interpolate looks up a plain function pointer and calls it, while Ease::GetFunction
 * returns a prebuilt EaseFunction whose call pointer already contains the curve. Both routes
 * depend on the order of CURVES matching Ease::Type, and both fall back to the linear curve for a
 * number outside the table. The in-out curves switch formula at p = 0.5, where the two halves must
 * meet at 0.5.
 */
#include "game/core/tween/ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr float PI = Ease::PI;
constexpr float HALF_PI = Ease::HALF_PI;
// 13 pi / 2, the one frequency of the elastic curves.
constexpr float ELASTIC_FREQUENCY = 13.0f * HALF_PI;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}
// The shared body of the back curves: overshoots below 0 before rising.
float BackShape(float q) {
    return q * q * q - q * std::sin(q * PI);
}

float Linear(float p) {
    return p;
}
float QuadIn(float p) {
    return p * p;
}
float QuadOut(float p) {
    return -(p * (p - 2.0f));
}
float QuadOutIn(float p) {
    // Both halves give 0.5 at p = 0.5: 2 * 0.25, and -0.5 + 2 - 1.
    return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f;
}
float CubicIn(float p) {
    return p * p * p;
}
float CubicOut(float p) {
    const float q = p - 1.0f;
    return q * q * q + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    // Over the second half q runs from -1 to 0, so the result climbs from 0.5 to 1.
    const float q = 2.0f * p - 2.0f;
    return 0.5f * q * q * q + 1.0f;
}
float QuartIn(float p) {
    return p * p * p * p;
}
float QuartOut(float p) {
    const float q = p - 1.0f;
    // The factor 1 - p is -q, which makes the product -q^4; at p = 0.5 that is 1 - 0.0625 =
    // 0.9375.
    return q * q * q * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float q = p - 1.0f;
    return -8.0f * q * q * q * q + 1.0f;
}
float QuintIn(float p) {
    return p * p * p * p * p;
}
float QuintOut(float p) {
    const float q = p - 1.0f;
    return q * q * q * q * q + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float q = 2.0f * p - 2.0f;
    return 0.5f * q * q * q * q * q + 1.0f;
}
float SineIn(float p) {
    return std::sin((p - 1.0f) * HALF_PI) + 1.0f;
}
float SineOut(float p) {
    return std::sin(p * HALF_PI);
}
float SineInOut(float p) {
    return 0.5f * (1.0f - std::cos(p * PI));
}
float CircIn(float p) {
    // Progress beyond 1 makes the root's argument negative and the result NaN.
    return 1.0f - std::sqrt(1.0f - p * p);
}
float CircOut(float p) {
    return std::sqrt((2.0f - p) * p);
}
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
float ExpoIn(float p) {
    // The power alone would give 2^-10, about 0.001, at p = 0, so the start is returned exactly.
    return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f));
}
float ExpoOut(float p) {
    return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p);
}
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2(20.0f * p - 10.0f);
    return -0.5f * Pow2(-20.0f * p + 10.0f) + 1.0f;
}
float ElasticIn(float p) {
    return std::sin(ELASTIC_FREQUENCY * p) * Pow2(10.0f * (p - 1.0f));
}
float ElasticOut(float p) {
    // At p = 0 the sine is -1 and the power 1, so the curve starts at 0; at p = 1 the sine
    // vanishes, leaving 1.
    return std::sin(-ELASTIC_FREQUENCY * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}
float ElastinInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(ELASTIC_FREQUENCY * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f *
           (std::sin(-ELASTIC_FREQUENCY * ((2.0f * p - 1.0f) + 1.0f)) * Pow2(-10.0f * (2.0f * p - 1.0f)) +
            2.0f);
}
float BackIn(float p) {
    return BackShape(p);
}
float BackOut(float p) {
    return 1.0f - BackShape(1.0f - p);
}
float BackInOut(float p) {
    if (p < 0.5f) return 0.5f * BackShape(2.0f * p);
    // The second half is the first turned about (0.5, 0.5): p = 0.75 takes BackShape(0.5) = -0.375
    // and gives 0.5 * 1.375 + 0.5 = 1.1875, past the end value.
    return 0.5f * (1.0f - BackShape(1.0f - (2.0f * p - 1.0f))) + 0.5f;
}
float BounceIn(float p) {
    return Ease::BounceEaseIn(p);
}
float BounceOut(float p) {
    return Ease::BounceEaseOut(p);
}
float BounceInOut(float p) {
    return Ease::BounceEaseInOut(p);
}

using EaseCurve = float (*)(float);

// Indexed by Ease::Type.
constexpr std::array<EaseCurve, Ease::TYPE_COUNT> CURVES = {
    Linear,       QuadIn,     QuadOut,   QuadOutIn, CubicIn,    CubicOut,  CubicInOut,  QuartIn,
    QuartOut,     QuartInOut, QuintIn,   QuintOut,  QuintInOut, SineIn,    SineOut,     SineInOut,
    CircIn,       CircOut,    CircInOut, ExpoIn,    ExpoOut,    ExpoInOut, ElasticIn,   ElasticOut,
    ElastinInOut, BackIn,     BackOut,   BackInOut, BounceIn,   BounceOut, BounceInOut,
};

// The curve as an EaseFunction calls it: the curve's own body, inlined.
template <EaseCurve CURVE>
float CallBuiltIn(const EaseFunction& /*self*/, float p) {
    return CURVE(p);
}

EaseCurve CurveOf(Ease::Type ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < Ease::TYPE_COUNT ? CURVES[static_cast<std::size_t>(index)] : Linear;
}

}  // namespace

float EaseFunction::CallOther(const EaseFunction& self, float p) {
    return self.other_(p);
}

const EaseFunction& Ease::GetFunction(Type ease) {
    // Immutable once built, so one table serves every context; it allocates nothing.
    const auto build = []<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
        // Expands to one entry per index in ascending order, so entry i wraps CURVES[i]. The
        // pointer's type selects EaseFunction's private constructor, which Ease may use as a
        // friend.
        return std::array<EaseFunction, TYPE_COUNT>{EaseFunction(&CallBuiltIn<CURVES[INDEX]>)...};
    };
    static const std::array<EaseFunction, TYPE_COUNT> functions =
        build(std::make_index_sequence<TYPE_COUNT>());
    const int index = static_cast<int>(ease);
    return functions[index >= 0 && index < TYPE_COUNT ? static_cast<std::size_t>(index) : 0];
}

float Ease::Interpolate(float p, Type ease) {
    return CurveOf(ease)(p);
}

float Ease::BounceEaseIn(float p) {
    // Plays the out curve backwards and upside down, so the small bounces come first.
    return 1.0f - BounceEaseOut(1.0f - p);
}

float Ease::BounceEaseOut(float p) {
    // Each piece ends at 1, where the next begins: here 7.5625 * (4/11)^2 = 1. The later pieces
    // dip to about 0.7, 0.91 and 0.973 before returning to 1.
    if (p < 0.36363637f) return p * 121.0f * p * 0.0625f;
    if (p < 0.72727275f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Ease::BounceEaseInOut(float p) {
    // At p = 0.25 this takes BounceEaseOut(0.5) = 0.71875 and returns 0.5 * 0.28125, about 0.14.
    if (p < 0.5f) return 0.5f * (1.0f - BounceEaseOut(1.0f - p * 2.0f));
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

}  // namespace game
