#pragma once
/// The null video system: no window, no GL context, no sound device. Every frame stands for the same fixed
/// time, whatever the wall clock says, so the same arguments and seed give the same run. Events come only
/// from Post.

#include "engine/platform/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const BackendOptions& options);

    /// Sets the screen to the options' size (default 1080 x 1920) and safe area (default none) and a refresh
    /// rate matching the frame time. Never fails.
    bool Open(Screen& screen) override;
    /// The fixed frame time; never waits.
    float NextFrameTime(const Screen& screen) override;

private:
    int width_;
    int height_;
    SafeAreaInsets safeArea_;
    float frameTime_;
};

}  // namespace engine
