#pragma once
/// The runner: opens a backend, then per frame hands the backend's events to the engine and runs one
/// engine frame with the backend's frame time (measured on a window, fixed when headless). It owns
/// nothing of the game; the app registers its scenes on the context and then calls Run.
///
/// Each frame first takes its time from the backend (pacing a window), then hands out the events that
/// precede it: a playback's due events are posted first (engine/platform/input_playback.h), then pointer
/// and key events go to Context::input (which starts its frame first, see engine/input/input.h), focus
/// changes to the behaviours (a loss also cancels the input's presses before the behaviours hear it).
///
///     engine::Context context;
///     ... register scenes, load the first one ...
///     engine::Application app(context, options);
///     return app.Run(frames);

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/input_playback.h"

namespace engine {

class Context;

/// What one frame of Application::Run took, from the moment its time was taken (after any wait for the
/// display's pace) to the end of EndFrame: the events, the engine frame, the drawing and the present.
struct FrameTiming {
    /// 1 for the run's first frame.
    long long frame = 0;
    /// Time the main thread spent on the CPU (other threads, such as the GL driver's own, are not in it).
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
};

class Application {
public:
    static constexpr int EXIT_OK = 0;
    /// No display or GL context, bad backend options, or a screenshot that could not be written.
    static constexpr int EXIT_FAILED = 2;

    /// Makes the backend the options ask for; nothing opens until Run.
    Application(Context& context, const BackendOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs `frames` frames, or until a quit event when `frames` <= 0 (a window closing, or RequestQuit).
    /// SIGTERM, SIGINT and SIGHUP during the run end it after the frame that is running, like a quit.
    /// Opens the backend on the first call; later calls go on from where the last one stopped. Writes the
    /// screenshot, if the options ask for one, from the last frame run. Returns EXIT_OK or EXIT_FAILED
    /// (with one error line saying why).
    int Run(int frames = 0);

    /// Opens the backend now, filling the context's screen facts, so that start-up code can read them
    /// before the first frame. Run opens it itself when this was not called. False (one error line) on failure.
    bool Open();

    /// Ends the run before the next frame (from game code or a test).
    void RequestQuit() { backend_->Post(PlatformEvent::MakeQuit()); }

    /// The backend, for posting events (Backend::Post) as tests and input playback do.
    Backend& GetBackend() { return *backend_; }

    /// Plays `events` back from now on, their times counted from the start of the run (replacing any
    /// playback set before).
    void Play(std::vector<ScriptedEvent> events) { playback_.emplace(std::move(events)); }

    /// Calls `observer` after every frame Run runs, with what the frame took (--trace-frames). The call
    /// itself is outside the frame's times.
    void ObserveFrames(std::function<void(const FrameTiming&)> observer) { frameObserver_ = std::move(observer); }

private:
    /// Hands every waiting event, and the playback's events due by `frameTime` (run seconds), to the
    /// engine; false once a quit arrived.
    bool DispatchEvents(double frameTime);

    Context& context_;
    BackendOptions options_;
    std::unique_ptr<Backend> backend_;
    std::optional<InputPlayback> playback_;
    /// Seconds of the frames run so far.
    double runTime_ = 0.0;
    long long framesRun_ = 0;
    std::function<void(const FrameTiming&)> frameObserver_;
    bool open_ = false;
};

}  // namespace engine
