#pragma once
/// The backend: what shows the game and feeds it time and events. Two live behind one interface, in the
/// manner of a real and a null video system: the window (SDL2 + OpenGL 3.3 core) and the headless one
/// (no window, no GL, no sound device, a fixed frame time so that runs repeat exactly).
///
/// The Application drives a backend per frame in this order: PollEvent until it answers false,
/// NextFrameTime, BeginFrame, the engine frame (the renderer set on the frame loop draws there, with the
/// GL context current), EndFrame. All of it runs on the main thread.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/platform/platform_event.h"

namespace engine {

class FrameCapture;

/// How to show the game; the app fills it from the command line.
struct BackendOptions {
    static constexpr int HEADLESS_WIDTH = 1080;
    static constexpr int HEADLESS_HEIGHT = 1920;
    static constexpr int WINDOW_WIDTH = 540;
    static constexpr int WINDOW_HEIGHT = 960;

    /// No window, no GL context, no sound device; with a screenshot asked for, an unseen window on SDL's
    /// offscreen video driver draws the frames (still no sound device).
    bool headless = false;
    /// Headless: the screen size in pixels. Window: the window size in logical units (the screen gets the
    /// drawable size, larger on high-DPI displays). 0 (either side) keeps the default for the backend.
    int width = 0;
    int height = 0;
    /// The safe area's insets in the same units as the size (the window's logical units, which are CSS
    /// pixels in the browser), in place of the platform's own (the page's env(safe-area-inset-*) in the
    /// browser, none on a desktop window or headless).
    std::optional<SafeAreaInsets> safeArea;
    /// Seconds each frame stands for where nothing paces the loop (headless, or the offscreen video
    /// driver); must be > 0.
    float fixedFrameTime = 1.0f / 60.0f;
    /// When set, the last frame drawn is written here as PNG at the end of the run.
    std::filesystem::path screenshot;
    /// Waits at each drawn frame's end until GL has drawn it: a software driver on an unpaced window (the
    /// offscreen driver) queues dozens of frames and pays for them all at a later frame's first wait, so a
    /// frame's time is its own only with this (--trace-frames).
    bool finishFrames = false;
    /// The colour each window frame starts from, before the renderer draws.
    Color clearColor = Color::FromBytes(214, 190, 150);
    std::string title = "Cardboard Rover";
};

class Backend {
public:
    virtual ~Backend() = default;

    /// Opens the display, if the backend has one, and fills `screen` (size in pixels, safe area, dpi,
    /// refresh rate).
    /// The backend keeps `screen` and updates it as the window changes. On failure it logs one error line
    /// and returns false; nothing is left open.
    virtual bool Open(Screen& screen) = 0;

    /// The next event: posted ones first, in posting order, then the platform's. False when none is left.
    bool PollEvent(PlatformEvent& event);
    /// Queues an event as if the platform had sent it (tests, input playback). Delivered at the next poll.
    void Post(const PlatformEvent& event) { posted_.push_back(event); }

    /// Paces the loop as `screen` asks (target frame rate, or vsync when -1) and returns the real seconds
    /// the coming frame stands for: measured on a window, fixed when headless.
    virtual float NextFrameTime(const Screen& screen) = 0;
    /// Starts a frame (the window clears to the clear colour).
    virtual void BeginFrame() {}
    /// Ends a frame: reads the frame back first when `capture` is set, then presents it.
    virtual void EndFrame(bool /*capture*/) {}
    /// The last frame read back by EndFrame, or nullptr for a backend that draws nothing.
    virtual const FrameCapture* Capture() const { return nullptr; }

protected:
    /// One native event translated, or false when the platform has none waiting.
    virtual bool PollPlatformEvent(PlatformEvent& /*event*/) { return false; }

private:
    std::vector<PlatformEvent> posted_;
    std::size_t nextPosted_ = 0;
};

/// The backend the options ask for.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options);

}  // namespace engine
