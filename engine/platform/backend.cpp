#include "engine/platform/backend.h"

#include "engine/platform/headless_backend.h"
#include "engine/platform/window_backend.h"

namespace engine {

bool Backend::PollEvent(PlatformEvent& event) {
    if (nextPosted_ < posted_.size()) {
        event = posted_[nextPosted_++];
        return true;
    }
    // Emptied without giving back the storage, so posting stays allocation-free once warm.
    posted_.clear();
    nextPosted_ = 0;
    return PollPlatformEvent(event);
}

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options) {
    // A headless screenshot still needs GL to draw with: it gets the window backend on the offscreen
    // video driver, which shows nothing and needs no display.
    if (options.headless && options.screenshot.empty())
        return std::make_unique<HeadlessBackend>(options);
    return std::make_unique<WindowBackend>(options);
}

}  // namespace engine
