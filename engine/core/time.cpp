/*
 * Advances the scaled, unscaled and scene clocks once per frame.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::max(realSeconds, 0.0f);
    // At cap 1/3 and scale 0.5, a 2 s stall yields about 0.167 s.
    deltaTime_ = std::min(unscaledDeltaTime_, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    sceneTime_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
