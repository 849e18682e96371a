/*
 * Runs a render on its own thread and keeps its result for later calls.
 */
#include "engine/audio/background_clip.h"

#include <chrono>

namespace engine {

BackgroundClip::BackgroundClip(std::function<AudioClipPtr()> render)
    : future_(std::async(std::launch::async, std::move(render))) {}

AudioClipPtr BackgroundClip::Ready() {
    // get() leaves the future invalid, so it must run once only; afterwards clip_ answers.
    if (future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        clip_ = future_.get();
    return clip_;
}

AudioClipPtr BackgroundClip::Wait() {
    if (future_.valid()) clip_ = future_.get();
    return clip_;
}

}  // namespace engine
