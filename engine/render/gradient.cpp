/*
 * Finds a colour by scanning time-sorted keys for the pair around the given value; the sort in the
 * constructor lets the scan stop at the first key late enough.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Gradient Gradient::Blend(const Color& start, const Color& end) {
    return Gradient({{0.0f, start}, {1.0f, end}});
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    t = Clamp01(t);
    if (t <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& right = keys_[i];
        if (t <= right.time) {
            const Key& left = keys_[i - 1];
            // Earlier checks leave left.time < t <= right.time, so the span is above zero even
            // with duplicate key times. Keys at 0.2 and 0.6 with t = 0.3 give a weight of 0.25.
            return LerpUnclamped(left.color, right.color, InverseLerp(left.time, right.time, t));
        }
    }
    return keys_.back().color;
}

}  // namespace engine
