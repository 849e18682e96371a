#include "engine/platform/window_backend.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include "engine/render/gl.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace engine {

namespace {
constexpr Uint32 WINDOW_FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

#ifdef __EMSCRIPTEN__
constexpr bool WEB_BUILD = true;
constexpr const char* CONTEXT_KIND = "cannot create a WebGL 2 context";
#else
constexpr bool WEB_BUILD = false;
constexpr const char* CONTEXT_KIND = "cannot create an OpenGL 3.3 core context";
#endif

#ifdef __EMSCRIPTEN__
// The page's safe-area inset on one side (0 top, 1 bottom, 2 left, 3 right), CSS pixels. CSS alone knows
// them, as env(safe-area-inset-*), so a hidden probe wears them as padding and its computed style is read;
// the page's viewport-fit=cover is what makes the browser report them at all.
EM_JS(double, cr_safe_area_inset, (int side), {
    var probe = document.getElementById('cr-safe-area-probe');
    if (!probe) {
        probe = document.createElement('div');
        probe.id = 'cr-safe-area-probe';
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
            'pointer-events:none;padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
            'env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var value = [style.paddingTop, style.paddingBottom, style.paddingLeft, style.paddingRight][side];
    return parseFloat(value) || 0;
});

SafeAreaInsets PlatformSafeArea() {
    const auto side = [](int which) { return static_cast<int>(std::lround(cr_safe_area_inset(which))); };
    return {side(0), side(1), side(2), side(3)};
}
#else
// SDL 2.26 tells of no notch or system bar; a desktop window has none.
SafeAreaInsets PlatformSafeArea() {
    return {};
}
#endif

/// `insets` in window units turned into drawable pixels, `scale` (drawable per window unit) on each axis.
SafeAreaInsets InPixels(const SafeAreaInsets& insets, float scaleX, float scaleY) {
    const auto pixels = [](int units, float scale) {
        return static_cast<int>(std::lround(static_cast<float>(units) * scale));
    };
    return {pixels(insets.top, scaleY), pixels(insets.bottom, scaleY), pixels(insets.left, scaleX),
            pixels(insets.right, scaleX)};
}

// glGetString returns null when there is no current context or the name is not accepted, and a
// std::string must not be built from null.
std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

// The video system and the GL driver are loaded once per process and kept to its end: reopening a window
// (tests do it many times) then reloads no driver, and what the driver allocated for itself stays its own
// instead of turning into leaks when its library is unloaded. SDL_VIDEODRIVER therefore counts only for the
// first window a process opens.
void KeepVideoLoaded() {
    static bool kept = false;
    if (kept)
        return;
    // The application ends a run on the stop signals itself, the same way with and without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    kept = true;
}
}  // namespace

WindowBackend::WindowBackend(const BackendOptions& options) : options_(options) {
    // One bad dimension replaces both: 800 x 0 becomes the whole default size, not 800 by the
    // default height.
    if (options_.width <= 0 || options_.height <= 0) {
        options_.width = options_.headless ? BackendOptions::HEADLESS_WIDTH : BackendOptions::WINDOW_WIDTH;
        options_.height = options_.headless ? BackendOptions::HEADLESS_HEIGHT : BackendOptions::WINDOW_HEIGHT;
    }
}

WindowBackend::~WindowBackend() {
    Close();
}

bool WindowBackend::Fail(const std::string& what) {
    // The message is built before Close, whose SDL calls could overwrite the text that
    // SDL_GetError returns.
    GetLog().Error("[Window]: " + what + ": " + SDL_GetError() +
                   ". Run with --headless to play without a display.");
    Close();
    return false;
}

bool WindowBackend::Open(Screen& screen) {
    if (window_)
        Close();
    if (options_.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("cannot start the video system");
    videoStarted_ = true;
    // Without a display SDL falls back to its offscreen driver by itself, and the game would run unseen
    // with no way to close it. Offscreen is for those who ask for it.
    offscreen_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen_ &&
        (!requested || std::string_view(requested).find("offscreen") == std::string_view::npos)) {
        SDL_SetError("no display found");
        return Fail("cannot open a window");
    }

#ifdef __EMSCRIPTEN__
    // OpenGL ES 3.0 is WebGL 2 in the browser; the shaders are written for both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const std::string size = std::to_string(options_.width) + "x" + std::to_string(options_.height);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, WINDOW_FLAGS);
    if (!window_)
        return Fail("cannot open a " + size + " window");
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_)
        return Fail(CONTEXT_KIND);
    if (GlIsDesktop() != !WEB_BUILD || GlVersion() < (WEB_BUILD ? 30 : 33)) {
        SDL_SetError("the driver offers only %s", GlString(GL_VERSION).c_str());
        return Fail(CONTEXT_KIND);
    }

    KeepVideoLoaded();
    screen_ = &screen;
    fullscreen_ = false;
    lastFrameStart_ = 0;
    appliedTargetFrameRate_ = NOT_APPLIED;
    appliedSleepTimeout_ = NOT_APPLIED;
    UpdateScreen();
    GetLog().Info("[Window]: " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
                  " pixels, OpenGL " + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER) + " (" +
                  SDL_GetCurrentVideoDriver() + " video)");
    return true;
}

// Releases in reverse order of creation: the context before its window, the window before the
// video system. Clearing the members makes a second call harmless, as when the destructor follows
// Fail.
void WindowBackend::Close() {
    if (glContext_)
        SDL_GL_DeleteContext(glContext_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    glContext_ = nullptr;
    window_ = nullptr;
    videoStarted_ = false;
    screen_ = nullptr;
}

void WindowBackend::UpdateScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A minimised window has no drawable area; the game keeps the last real size rather than divide by 0.
    if (width > 0 && height > 0) {
        drawableWidth_ = width;
        drawableHeight_ = height;
        screen_->SetSize(width, height);
        glViewport(0, 0, width, height);
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    input_.SetGeometry(windowWidth, windowHeight, width, height);
    if (width > 0 && height > 0 && windowWidth > 0 && windowHeight > 0) {
        // Read again at every change: a phone turned round moves its notch to another edge.
        screen_->SetSafeArea(InPixels(options_.safeArea ? *options_.safeArea : PlatformSafeArea(),
                                      static_cast<float>(width) / static_cast<float>(windowWidth),
                                      static_cast<float>(height) / static_cast<float>(windowHeight)));
    }
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    float dpi = 0.0f;
    screen_->SetDpi(SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 ? dpi : 0.0f);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        screen_->SetRefreshRate(mode.refresh_rate);
    }
}

void WindowBackend::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_)
        return;
    // The flag below changes only once SDL has agreed, so after a refusal the next F11 asks for
    // the same switch again.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        GetLog().Warning(std::string("[Window]: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    UpdateScreen();
}

// Hands out one event per call. Native events that mean nothing to the game are consumed and the
// loop goes on, so false means that the queue is empty.
bool WindowBackend::PollPlatformEvent(PlatformEvent& event) {
    SDL_Event native;
    while (SDL_PollEvent(&native)) {
        switch (native.type) {
            case SDL_QUIT:
                event = PlatformEvent::MakeQuit();
                return true;
            case SDL_WINDOWEVENT:
                switch (native.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        event = PlatformEvent::MakeQuit();
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input_.ForgetFingers();
                        [[fallthrough]];
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        // Shared by both focus cases; the comparison yields true for gained and
                        // false for lost.
                        event = PlatformEvent::MakeFocus(native.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                        return true;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        UpdateScreen();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, or holding F11 would flip the mode again and again.
                if (native.key.keysym.sym == SDLK_F11 && !native.key.repeat)
                    SetFullscreen(!fullscreen_);
                [[fallthrough]];
            default:
                if (input_.Translate(native, event))
                    return true;
                break;
        }
    }
    return false;
}

void WindowBackend::ApplyPacing(const Screen& screen) {
    // The browser calls each frame on its own animation frame: a swap interval there would move the loop to
    // a timer, and a sleep would block the page.
    if (WEB_BUILD) {
        framePeriod_ = 0.0;
        return;
    }
    if (screen.SleepTimeout() != appliedSleepTimeout_) {
        appliedSleepTimeout_ = screen.SleepTimeout();
        if (appliedSleepTimeout_ == Screen::NEVER_SLEEP) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    const int target = screen.TargetFrameRate();
    if (target != appliedTargetFrameRate_) {
        appliedTargetFrameRate_ = target;
        // Any rate that is not a positive number leaves the pace to the display.
        vsync_ = target <= 0 && SDL_GL_SetSwapInterval(1) == 0;
        if (!vsync_)
            SDL_GL_SetSwapInterval(0);
    }
    // Without vsync (refused, or a target rate) the loop sleeps; the refresh rate stands in for the display.
    framePeriod_ = target > 0 ? 1.0 / target : vsync_ ? 0.0 : 1.0 / std::max(screen.RefreshRate(), 1);
}

float WindowBackend::NextFrameTime(const Screen& screen) {
    if (offscreen_)
        return options_.fixedFrameTime;
    ApplyPacing(screen);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    // Zero marks that no frame has begun yet. With nothing to measure, the nominal time is
    // returned: 1/60 s under vsync at 60 Hz.
    if (lastFrameStart_ == 0) {
        lastFrameStart_ = now;
        return static_cast<float>(framePeriod_ > 0.0 ? framePeriod_
                                                     : 1.0 / std::max(screen.RefreshRate(), 1));
    }
    if (framePeriod_ > 0.0) {
        // Counted from the real start of the last frame, so a late frame is not made up for by
        // shortening later ones.
        const Uint64 due = lastFrameStart_ + static_cast<Uint64>(framePeriod_ * frequency);
        while (now < due) {
            // Sleep most of the wait and spin out the last millisecond: sleeps overshoot.
            const double remainingMs = static_cast<double>(due - now) * 1000.0 / frequency;
            // With 16.7 ms left this sleeps 15 ms, as the cast drops the fraction; the remaining
            // 1.7 ms or so is spent yielding.
            if (remainingMs > 2.0) {
                SDL_Delay(static_cast<Uint32>(remainingMs - 1.0));
            } else {
                std::this_thread::yield();
            }
            now = SDL_GetPerformanceCounter();
        }
    }
    // Measured after the wait, so an overshoot is part of the returned time and game time keeps up
    // with the clock.
    const float seconds = static_cast<float>(static_cast<double>(now - lastFrameStart_) / frequency);
    lastFrameStart_ = now;
    return seconds;
}

void WindowBackend::BeginFrame() {
    // Whatever the renderer left bound, the frame starts whole and in the window's own framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the write masks: a depth mask left off, for instance,
    // would keep last frame's depth values.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(options_.clearColor.r, options_.clearColor.g, options_.clearColor.b, options_.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void WindowBackend::EndFrame(bool capture) {
    if (options_.finishFrames)
        glFinish();
    if (capture)
        capture_.ReadFramebuffer(drawableWidth_, drawableHeight_);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
