/*
 * Settles size, safe area and frame time at construction; opening and pacing only report them.
 */
#include "engine/platform/headless_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const BackendOptions& options)
    : width_(options.width),
      height_(options.height),
      safeArea_(options.safeArea.value_or(SafeAreaInsets{})),
      frameTime_(options.fixedFrameTime) {
    // One missing side replaces both: 800 x 0 becomes 1080 x 1920.
    if (width_ <= 0 || height_ <= 0) {
        width_ = BackendOptions::HEADLESS_WIDTH;
        height_ = BackendOptions::HEADLESS_HEIGHT;
    }
}

bool HeadlessBackend::Open(Screen& screen) {
    screen.SetSize(width_, height_);
    screen.SetSafeArea(safeArea_);
    // 1/60 s gives 60; a frame time above 2 s would round to 0, hence the floor.
    screen.SetRefreshRate(std::max(1, static_cast<int>(std::lround(1.0f / frameTime_))));
    return true;
}

float HeadlessBackend::NextFrameTime(const Screen& /*screen*/) {
    return frameTime_;
}

}  // namespace engine
