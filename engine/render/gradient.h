#pragma once
/// A colour over a 0..1 parameter (colour over a particle's life, along a trail), blended linearly
/// between keys and held at the end keys.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time = 0.0f;  ///< 0..1
        Color color;
    };

    /// White everywhere.
    Gradient() = default;
    /// Keys in any order; they are sorted by time.
    explicit Gradient(std::vector<Key> keys);
    /// From `start` at 0 to `end` at 1.
    static Gradient Blend(const Color& start, const Color& end);

    /// The colour at `t` (clamped to 0..1). White when there are no keys. Allocates nothing.
    Color Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
