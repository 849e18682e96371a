#pragma once
/// The window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy), or WebGL 2 in the browser build
/// (the canvas, paced by the browser's animation frames), portrait 540 x 960
/// logical by default, resizable, high-DPI aware (the screen gets the drawable size in pixels), F11 for
/// fullscreen. Every SDL event is read in PollPlatformEvent, the one place that talks to SDL's queue; mouse,
/// touch and keys go through an SdlInputTranslator into pointer and key events in drawable pixels.
///
/// With SDL_VIDEODRIVER=offscreen there is no display but still a real GL context (Mesa's llvmpipe), so
/// frames can be drawn and read back in tests and by --screenshot. Nobody watches such a window and
/// nothing paces it, so its frames stand for the fixed frame time without waiting, as headless ones do:
/// an offscreen screenshot after N frames shows the state a headless run of N frames reaches.

#include <climits>
#include <cstdint>
#include <string>

#include "engine/platform/backend.h"
#include "engine/platform/frame_capture.h"
#include "engine/platform/sdl_input.h"

struct SDL_Window;

namespace engine {

class WindowBackend : public Backend {
public:
    explicit WindowBackend(const BackendOptions& options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    /// Opens the window and its GL context. Without a display or a GL 3.3 context it logs one error line
    /// that suggests --headless and returns false.
    bool Open(Screen& screen) override;
    /// Applies the screen's target frame rate (vsync when -1, else sleeps to the rate; falls back to the
    /// refresh rate when vsync is unavailable) and sleep timeout, then returns the seconds since the last
    /// frame began (the nominal frame time on the first frame). Offscreen: the fixed frame time at once.
    float NextFrameTime(const Screen& screen) override;
    void BeginFrame() override;
    void EndFrame(bool capture) override;
    const FrameCapture* Capture() const override { return &capture_; }

    bool Fullscreen() const { return fullscreen_; }
    /// Switches between the window and desktop fullscreen; F11 does the same (and still reaches the game as
    /// a key).
    void SetFullscreen(bool fullscreen);

protected:
    bool PollPlatformEvent(PlatformEvent& event) override;

private:
    bool Fail(const std::string& what);
    void Close();
    void UpdateScreen();
    void ApplyPacing(const Screen& screen);

    BackendOptions options_;
    Screen* screen_ = nullptr;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    bool videoStarted_ = false;
    bool fullscreen_ = false;
    bool offscreen_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    FrameCapture capture_;
    SdlInputTranslator input_;

    static constexpr int NOT_APPLIED = INT_MIN;
    int appliedTargetFrameRate_ = NOT_APPLIED;
    int appliedSleepTimeout_ = NOT_APPLIED;
    bool vsync_ = false;
    double framePeriod_ = 0.0;  // seconds the loop sleeps to; 0 when vsync paces it
    std::uint64_t lastFrameStart_ = 0;
};

}  // namespace engine
