#include "engine/platform/application.h"

#include <chrono>
#include <csignal>
#include <cmath>
#include <ctime>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/core/context.h"
#include "engine/platform/frame_capture.h"

namespace engine {

namespace {

constexpr int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

/// While a run lasts, the signals that ask a program to stop end it after the frame that is running, so
/// the end of the run (its writes, the state dump) happens as after the last frame. Each handler serves
/// once (SA_RESETHAND): a second signal, for a game that does not stop, ends it at once.
class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) sigaction(STOP_SIGNALS[i], &action, &previous_[i]);
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < std::size(STOP_SIGNALS); ++i) sigaction(STOP_SIGNALS[i], &previous_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previous_[std::size(STOP_SIGNALS)] {};
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Application::Application(Context& context, const BackendOptions& options)
    : context_(context), options_(options), backend_(CreateBackend(options)) {}

Application::~Application() = default;

bool Application::Open() {
    if (open_) return true;
    // Written as a negated comparison so that NaN is refused too; isfinite then refuses infinity.
    if (!(options_.fixedFrameTime > 0.0f) || !std::isfinite(options_.fixedFrameTime)) {
        GetLog().Error("[Application]: the fixed frame time must be a positive number of seconds, not " +
                       std::to_string(options_.fixedFrameTime));
        return false;
    }
    open_ = backend_->Open(context_.screen);
    return open_;
}

bool Application::DispatchEvents(double frameTime) {
    bool running = true;
    context_.input.BeginFrame();
    if (playback_) playback_->PostDue(frameTime, context_.screen, *backend_);
    PlatformEvent event;
    while (backend_->PollEvent(event)) {
        switch (event.type) {
            case PlatformEvent::Type::Quit:
                // Only noted: the remaining events are still drained before the run stops.
                running = false;
                break;
            case PlatformEvent::Type::FocusChanged:
                if (!event.focused)
                    context_.input.LoseFocus();
                context_.world.BroadcastFocus(event.focused);
                break;
            case PlatformEvent::Type::Pointer:
                context_.input.Feed(event.pointer);
                break;
            case PlatformEvent::Type::Key:
                context_.input.Feed(event.key);
                break;
        }
    }
    return running;
}

bool Application::Frame(bool capture) {
    // The time first: the frame's events are those due by its time, and a paced window then reads
    // the freshest input.
    const float seconds = backend_->NextFrameTime(context_.screen);
    // Clocks read only for a frame trace: the thread's CPU clock is a system call.
    const bool traced = static_cast<bool>(frameObserver_);
    const auto wallStart = traced ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const double cpuStart = traced ? ThreadCpuSeconds() : 0.0;
    if (!DispatchEvents(runTime_ + seconds))
        return false;
    runTime_ += seconds;
    backend_->BeginFrame();
    context_.loop.RunFrame(seconds);
    backend_->EndFrame(capture);
    ++framesRun_;
    if (traced) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        frameObserver_({.frame = framesRun_, .cpuSeconds = ThreadCpuSeconds() - cpuStart,
                        .wallSeconds = wall.count()});
    }
    return true;
}

int Application::Run(int frames) {
    if (!open_ && !Open())
        return EXIT_FAILED;
#ifdef __EMSCRIPTEN__
    if (frames <= 0) {
        // Each of the browser's animation frames runs one of ours; the call does not come back (it unwinds
        // to the browser without touching the stack, so the caller's objects live on with the page).
        emscripten_set_main_loop_arg(
            [](void* self) {
                if (!static_cast<Application*>(self)->Frame(false)) emscripten_cancel_main_loop();
            },
            this, 0, true);
    }
#endif
    const bool wantScreenshot = !options_.screenshot.empty();
    bool captured = false;
    const StopSignals stopSignals;
    for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
        if (stopSignal != 0) {
            GetLog().Info("[Application]: stopped by signal " + std::to_string(stopSignal) + " after frame " +
                          std::to_string(frame));
            break;
        }
        // A run until quit cannot know its last frame ahead, so it keeps the latest one.
        const bool capture = wantScreenshot && (frames <= 0 || frame == frames - 1);
        if (!Frame(capture))
            break;
        captured = captured || capture;
    }
    if (!wantScreenshot)
        return EXIT_OK;
    if (!captured) {
        GetLog().Error("[Application]: no screenshot written to '" + options_.screenshot.string() +
                       "': the run ended before its last frame was drawn");
        return EXIT_FAILED;
    }
    return backend_->Capture()->WritePng(options_.screenshot) ? EXIT_OK : EXIT_FAILED;
}

}  // namespace engine
