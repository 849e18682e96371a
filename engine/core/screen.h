#pragma once
/// Facts about the screen the game is shown on. The backend fills them in; on a headless run they come
/// from --size and --safe-area and stay put.

namespace engine {

/// How far in from each edge of the screen, in pixels, a notch, a rounded corner or a system bar (the home
/// indicator, a camera cut-out) covers the picture: the screen's safe area is what they leave.
struct SafeAreaInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

class Screen {
public:
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Dots per inch of the display (0 when unknown).
    float Dpi() const { return dpi_; }
    /// Refresh rate of the display in hertz.
    int RefreshRate() const { return refreshRate_; }
    /// Frames per second the loop aims for; -1 lets the platform decide (vsync).
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    /// Seconds before the display may sleep, or NEVER_SLEEP / SYSTEM_SETTING.
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    float Aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }

    /// Set by the backend (or a test) when the window or display changes.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetDpi(float dpi) { dpi_ = dpi; }
    /// The insets of the safe area, pixels (zero on a desktop window unless --safe-area says otherwise).
    const SafeAreaInsets& SafeArea() const { return safeArea_; }
    void SetSafeArea(const SafeAreaInsets& insets) { safeArea_ = insets; }
    void SetRefreshRate(int hertz) { refreshRate_ = hertz; }

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 0.0f;
    int refreshRate_ = 60;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = SYSTEM_SETTING;
    SafeAreaInsets safeArea_;
};

/// What a behaviour keeps to notice, polling once a frame, that the screen changed size or safe area since
/// it last looked: whatever it placed from the screen (a camera framing, objects over UI slots) it places
/// again.
class ScreenSizeWatch {
public:
    /// Remembers the size and safe area `screen` has now, so that only later changes count.
    void Reset(const Screen& screen) {
        width_ = screen.Width();
        height_ = screen.Height();
        safeArea_ = screen.SafeArea();
    }
    /// True once per change.
    bool Changed(const Screen& screen) {
        if (screen.Width() == width_ && screen.Height() == height_ && screen.SafeArea() == safeArea_) return false;
        Reset(screen);
        return true;
    }

private:
    int width_ = 0;
    int height_ = 0;
    SafeAreaInsets safeArea_;
};

}  // namespace engine
