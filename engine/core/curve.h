#pragma once
/// Keyframed curves: a value over time, authored as keys with tangents (easing shapes, fades, pulses).
///
/// Between two keys the curve is a cubic Hermite segment built from the two values and the left key's
/// out-tangent and the right key's in-tangent (value units per time unit). Before the first key and after
/// the last one the curve holds the end values. An infinite tangent on either side makes the segment a
/// step that holds the left key's value, as "constant" keys do in curve editors.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-shaped segment with flat tangents at both ends.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// Inserts a key, keeping the keys sorted by time; returns its index. A key at a time already used
    /// goes after the existing one.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    /// The value at `time`. An empty curve is 0 everywhere. Allocates nothing.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
