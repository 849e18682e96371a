/*
 * Produces the random sequence and shapes it into floats, integers and points. SetSeed expands one
 * number into four state words, and every draw goes through Next, which advances them. Results
 * therefore depend on the seed and on the number and order of earlier draws.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // The four words differ, so the state is never all zero, from which Next could not escape.
    for (auto& word : state_) word = SplitMix(x);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved before state_[1] is overwritten below.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both ends reachable.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= min) return min;
    // Widened because the span can exceed an int. Range(3, 7) has span 4 and yields 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    // Area grows with the radius squared: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace engine
