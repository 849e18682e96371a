#pragma once
/// A clip synthesised on a worker thread of its own, for one too long to make before the first frame (the
/// music: about a tenth of a second of the CPU). The main thread asks, frame by frame, whether it is
/// ready, and never waits for it unless it chooses to. Dropping it waits for the thread (the future of
/// std::async does), so a clip is never made after its owner has gone.

#include <functional>
#include <future>

#include "engine/audio/audio_clip.h"

namespace engine {

class BackgroundClip {
public:
    /// Starts `render` on a new thread; it must not touch the engine context (it runs outside it).
    explicit BackgroundClip(std::function<AudioClipPtr()> render);

    /// The clip once made, nullptr before; never waits. The thread that made this object.
    AudioClipPtr Ready();
    /// The clip, waiting for it if needed.
    AudioClipPtr Wait();

private:
    std::future<AudioClipPtr> future_;
    AudioClipPtr clip_;
};

}  // namespace engine
