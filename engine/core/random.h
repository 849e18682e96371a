#pragma once
/// The one seedable random generator of a context (xoshiro256**), so runs with the same --seed repeat.
/// Its sequence is fixed by this code alone, not by the standard library, and is the same on every platform.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    Random() { SetSeed(0x5eed); }

    void SetSeed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    /// 64 random bits.
    std::uint64_t Next();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max] (either order).
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// A uniform point inside the unit disc.
    Vec2 InsideUnitCircle();
    /// A uniform point on the unit sphere.
    Vec3 OnUnitSphere();
    /// A uniform point inside the unit ball.
    Vec3 InsideUnitSphere();

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace engine
