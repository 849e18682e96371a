#pragma once
/// The vibrator stand-in: a phone's vibrator is a gamepad's rumble here. With no gamepad that can rumble
/// connected, every call does nothing (and costs nothing beyond a look for one).
///
/// The gamepad is looked for on each request, so one plugged in later is found (SDL notices new devices
/// while the window pumps its events). Patterns run on a thread of their own, which Cancel and the
/// destructor stop and join.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

struct _SDL_GameController;

namespace engine {

class Vibrator {
public:
    Vibrator() = default;
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    /// Whether a gamepad that can rumble is connected.
    bool HasVibrator();
    /// Rumbles at full strength for `milliseconds` (> 0), replacing a rumble or pattern under way.
    void Vibrate(std::int64_t milliseconds);
    /// Plays an on/off pattern: durations in milliseconds, alternately off then on, starting with off.
    /// At the end it goes on from index `repeat`, or stops when `repeat` is -1 (or outside the pattern).
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    /// Stops any rumble and pattern.
    void Cancel();

    /// Off: no gamepad is looked for (SDL's game controller support is not even started), so requests are
    /// only counted. A headless run has nobody holding a gamepad, and starting that support costs milliseconds.
    void SetUsesGamepads(bool uses) { usesGamepads_ = uses; }

    /// Vibrate requests so far, whether or not a gamepad took them: what the game asked of the vibrator.
    int Requests() const { return requests_; }

private:
    _SDL_GameController* FindGamepad();
    void StopPattern();
    void RunPattern(std::vector<std::int64_t> pattern, int repeat);

    _SDL_GameController* gamepad_ = nullptr;
    bool subsystemOpen_ = false;
    bool usesGamepads_ = true;
    int requests_ = 0;
    std::thread patternThread_;
    std::mutex patternMutex_;
    std::condition_variable patternWake_;
    bool patternCancelled_ = false;
};

/// The current context's vibrator.
Vibrator& GetVibrator();

}  // namespace engine
