/*
 * Runs the application on SDL's video system and checks what comes out: the exit code, the logged
 * errors, the screenshot's pixels, and the focus, resize, pointer and key events that reach the
 * engine. The driver is chosen through the environment, so that has to be set before a run opens
 * the window. The event tests run one frame first, push events into SDL's queue, then run again to
 * see them arrive. SDL's video state belongs to the whole process, so the test of a missing
 * display must come before those that open a window.
 */
#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "tests/engine/call_in_recorder.h"
#include "tests/support/temp_folder.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using engine::Application;
using engine::BackendOptions;

namespace {

/// Sets (or, given nullptr, removes) an environment variable for one scope and puts the old value back.
class EnvironmentVariable {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; the callers
    // here pass literals. The old value is copied, because the text getenv returns may change once
    // setenv or unsetenv runs.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // An empty previous_ means the variable did not exist before, which is not the same as holding
    // an empty string, so it is removed again. Several of these in one scope are undone in reverse
    // order of declaration.
    ~EnvironmentVariable() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

/// Every test that opens a window uses SDL's offscreen driver, so none ever appears on a desktop.
class OffscreenVideo : public EnvironmentVariable {
public:
    OffscreenVideo() : EnvironmentVariable("SDL_VIDEODRIVER", "offscreen") {}
};

/// Paints the top quarter of the frame, so the picture shows both the seam and which way is up.
class TopBandRenderer : public engine::FrameRenderer {
public:
    // With a height of 160 the band starts at row 120 and is 40 rows high. GL counts rows from the
    // bottom, so these are rows 0 to 39 of a picture stored top row first.
    void Render() override {
        ++frames;
        const engine::Screen& screen = engine::Context::Current().screen;
        glEnable(GL_SCISSOR_TEST);
        // The band's height is what remains above its start, so rounding leaves no gap at the top:
        // 90 rows give a start of 67 and a height of 23, where 90 / 4 would give 22.
        glScissor(0, screen.Height() * 3 / 4, screen.Width(), screen.Height() - screen.Height() * 3 / 4);
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The scissor limits glClear too, so if it stayed on, a later clear of the whole frame
        // would reach only the band.
        glDisable(GL_SCISSOR_TEST);
    }
    int frames = 0;
};

struct Rgb {
    int r, g, b;
};

// Expects four bytes a pixel, rows packed without padding and the top row first: with a width of
// 90, pixel (45, 39) starts at byte (39 * 90 + 45) * 4 = 14220. Colours may be off by one for
// rounding; alpha must be fully opaque.
void ExpectPixel(const unsigned char* image, int width, int x, int y, Rgb expected) {
    const unsigned char* pixel = image + (y * width + x) * 4;
    EXPECT_NEAR(pixel[0], expected.r, 1) << "at " << x << "," << y;
    EXPECT_NEAR(pixel[1], expected.g, 1) << "at " << x << "," << y;
    EXPECT_NEAR(pixel[2], expected.b, 1) << "at " << x << "," << y;
    EXPECT_EQ(pixel[3], 255) << "at " << x << "," << y;
}

// The tests spell out figures that follow from this size and colour, such as the 40-row band and
// the finger at x = 45, so a change here has to be carried through to them.
BackendOptions SmallWindow() {
    BackendOptions options;
    options.width = 90;
    options.height = 160;
    options.clearColor = engine::Color::FromBytes(40, 110, 200);
    return options;
}

// The caller sets up the environment first, and keeps it until this returns. Five frames are asked
// for and none may be counted.
void ExpectNoWindow() {
    engine::Context context;
    engine::LogCapture log;
    Application app(context, SmallWindow());
    EXPECT_EQ(app.Run(5), Application::EXIT_FAILED);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Together with the total of one above, this proves that the only error is the one that
    // suggests the option.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "--headless"), 1);
    EXPECT_EQ(context.time.FrameCount(), 0);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));  // nothing left open
}

// A macro because GTEST_SKIP returns from the function it stands in, and that has to be the test
// itself. A failed run without a "[Window]:" error is not skipped, so the caller's own check of
// the result still reports it.
#define SKIP_WITHOUT_GL(result, log)                                                                     \
    if ((result) == Application::EXIT_FAILED && (log).Count(engine::LogLevel::Error, "[Window]:") > 0) { \
        GTEST_SKIP() << "no offscreen GL context here: " << (log).Lines().back().text;                   \
    }

TEST(WindowBackend, NoDisplayFailsWithOneLineSuggestingHeadless) {
    // The video system, once started, stays for the life of the process and keeps its driver; so this
    // runs first, and alone under CTest.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "SDL video already started in this process";
    {
        SCOPED_TRACE("a video driver that does not exist");
        EnvironmentVariable driver("SDL_VIDEODRIVER", "no-such-video-driver");
        ExpectNoWindow();
    }
    // A console with a DRM device could give SDL a real screen, and this run would take it over.
    if (std::filesystem::exists("/dev/dri/card0"))
        GTEST_SKIP() << "a DRM device is present; not testing SDL's own fallback";
    {
        SCOPED_TRACE("no display at all, so SDL falls back to its offscreen driver unasked");
        EnvironmentVariable driver("SDL_VIDEODRIVER", nullptr);
        // X11 and Wayland clients find their server through these two variables, so both have to
        // go for there to be no display.
        EnvironmentVariable x11("DISPLAY", nullptr);
        EnvironmentVariable wayland("WAYLAND_DISPLAY", nullptr);
        ExpectNoWindow();
    }
}

// A headless run that asks for a screenshot draws on the offscreen driver like a window run does.
TEST(WindowBackend, ScreenshotShowsTheClearColourAndWhatTheRendererDrewWithOrWithoutHeadless) {
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        OffscreenVideo offscreen;
        testing_support::TempFolder folder;
        engine::Context context;
        engine::LogCapture log;
        TopBandRenderer renderer;
        context.loop.SetRenderer(&renderer);
        BackendOptions options = SmallWindow();
        options.headless = headless;
        options.screenshot = folder.Path() / "frame.png";

        Application app(context, options);
        const int result = app.Run(3);
        SKIP_WITHOUT_GL(result, log);
        ASSERT_EQ(result, Application::EXIT_OK);
        EXPECT_EQ(renderer.frames, 3);
        EXPECT_EQ(context.screen.Width(), 90);
        EXPECT_EQ(context.screen.Height(), 160);
        // Nothing paces an offscreen window, so its frames stand for the fixed time, as headless ones do.
        EXPECT_NEAR(context.time.UnscaledTimeSinceStart(), 3.0 / 60.0, 1e-6);

        int width = 0, height = 0, channels = 0;
        // The last argument makes stb return four channels whatever the file holds, which
        // ExpectPixel relies on; channels receives the file's own count.
        unsigned char* image = stbi_load(options.screenshot.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(image, nullptr) << stbi_failure_reason();
        ASSERT_EQ(width, 90);
        ASSERT_EQ(height, 160);
        const Rgb clear{40, 110, 200}, red{255, 0, 0};
        // The left edge, the middle and the right edge: a band that stopped short of either side
        // would show.
        for (int x : {0, 45, 89}) {
            ExpectPixel(image, width, x, 0, red);     // top row
            ExpectPixel(image, width, x, 39, red);    // last row of the band
            ExpectPixel(image, width, x, 40, clear);  // first row below it
            ExpectPixel(image, width, x, 80, clear);
            ExpectPixel(image, width, x, 159, clear);  // bottom row
        }
        stbi_image_free(image);
    }
}

TEST(WindowBackend, SdlFocusAndQuitEventsReachTheEngine) {
    OffscreenVideo offscreen;
    std::vector<std::string> journal;
    engine::Context context;
    engine::LogCapture log;
    engine::Object::Create("listener")
        ->AddComponent<testing_support::CallInRecorder>(journal, "listener", engine::TickNone);
    Application app(context, SmallWindow());
    const int result = app.Run(1);  // opens the window, so SDL's event queue exists
    SKIP_WITHOUT_GL(result, log);
    ASSERT_EQ(result, Application::EXIT_OK);
    // Drops whatever the first run recorded, so that only the effect of the pushed events is
    // compared.
    journal.clear();

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    event = SDL_Event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();

    // The focus loss was queued ahead of the quit, so it must still be delivered although the run
    // ends without a frame.
    EXPECT_EQ(app.Run(0), Application::EXIT_OK);  // until quit: ends before drawing another frame
    EXPECT_EQ(journal, (std::vector<std::string>{"listener.blur"}));
    EXPECT_EQ(context.time.FrameCount(), 1);
}

TEST(WindowBackend, TheSafeAreaIsNoneOnTheDesktopOrTheOptionsOnesAndSurvivesAResize) {
    OffscreenVideo offscreen;
    for (const bool given : {false, true}) {
        engine::Context context;
        // Starts from insets that match neither case, so the expected value can only come from the
        // run having set it, even when it is zero.
        context.screen.SetSafeArea({1, 2, 3, 4});
        engine::LogCapture log;
        BackendOptions options = SmallWindow();
        if (given) options.safeArea = engine::SafeAreaInsets{12, 8, 4, 6};
        Application app(context, options);
        const int result = app.Run(1);
        SKIP_WITHOUT_GL(result, log);
        ASSERT_EQ(result, Application::EXIT_OK);
        const engine::SafeAreaInsets expected = given ? engine::SafeAreaInsets{12, 8, 4, 6} : engine::SafeAreaInsets{};
        EXPECT_EQ(context.screen.SafeArea(), expected);
        // The application's window is reached through the GL context that its run left current on
        // this thread.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 160, 90);
        ASSERT_EQ(app.Run(2), Application::EXIT_OK);
        EXPECT_EQ(context.screen.Width(), 160) << "the resize reached the screen";
        EXPECT_EQ(context.screen.SafeArea(), expected);
    }
}

TEST(WindowBackend, SdlPointerAndKeyEventsReachTheInputOnce) {
    OffscreenVideo offscreen;
    engine::Context context;
    engine::LogCapture log;
    Application app(context, SmallWindow());
    const int result = app.Run(1);
    SKIP_WITHOUT_GL(result, log);
    ASSERT_EQ(result, Application::EXIT_OK);
    int windowWidth = 0, windowHeight = 0;
    // Mouse events carry window coordinates while the screen is measured in pixels; the positions
    // expected below hold only when the two sizes agree.
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &windowWidth, &windowHeight);
    ASSERT_EQ(windowWidth, context.screen.Width()) << "this test expects no high-DPI scaling offscreen";

    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 20;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // SDL_Event is a union, so it is cleared between uses to keep one event's fields from being
    // read as another's.
    event = SDL_Event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    // SDL gives finger positions as fractions of the window from its top left: 0.5 * 90 = 45
    // across, and 0.25 * 160 = 40 down, which is 120 up from the bottom.
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;  // the mouse SDL makes up from that finger
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    event = SDL_Event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();

    ASSERT_EQ(app.Run(1), Application::EXIT_OK);
    const engine::Input& input = context.input;
    // The motion and the finger make two; a third would mean the made-up mouse press was counted
    // as well.
    ASSERT_EQ(input.FramePointerEvents().size(), 2u);
    EXPECT_EQ(input.FramePointerEvents()[0].phase, engine::PointerPhase::Move);
    // A mouse position stands for the middle of its pixel, hence the added half, and y is turned
    // to count from the bottom: 160 - 20.5 = 139.5.
    EXPECT_FLOAT_EQ(input.Mouse().position.x, 10.5f);
    EXPECT_FLOAT_EQ(input.Mouse().position.y, 160.0f - 20.5f);
    EXPECT_FALSE(input.Mouse().pressed);
    EXPECT_TRUE(input.Pointer(1).pressedThisFrame);
    EXPECT_FLOAT_EQ(input.Pointer(1).position.x, 45.0f);
    EXPECT_FLOAT_EQ(input.Pointer(1).position.y, 120.0f);
    EXPECT_TRUE(input.KeyPressed(engine::Key::Escape));
}

TEST(WindowBackend, UnwritableScreenshotFailsNamingTheFile) {
    OffscreenVideo offscreen;
    testing_support::TempFolder folder;
    engine::Context context;
    engine::LogCapture log;
    BackendOptions options = SmallWindow();
    // The folder in between is not created, so opening the file fails whatever rights the user
    // has.
    options.screenshot = folder.Path() / "missing-folder" / "frame.png";
    Application app(context, options);
    const int result = app.Run(1);
    SKIP_WITHOUT_GL(result, log);
    EXPECT_EQ(result, Application::EXIT_FAILED);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot write '" + options.screenshot.string() + "'"), 1);
}

}  // namespace
