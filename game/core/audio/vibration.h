#pragma once
/// Vibration: the phone's vibrator, under the player's vibration setting (AudioController).
///
/// On a desktop the engine's stand-in answers: a connected gamepad rumbles, otherwise nothing happens.
/// Every form that makes the device vibrate does so only while the vibration setting is on.

#include <cstdint>
#include <vector>

namespace game {

class Vibration {
public:
    /// The length of the device's default short vibration.
    static constexpr std::int64_t DEFAULT_MILLISECONDS = 400;

    /// The device's default short vibration.
    static void Vibrate();
    /// Vibrates for `milliseconds`.
    static void Vibrate(std::int64_t milliseconds);
    /// Durations in milliseconds, alternately off and on, starting with off; at the end the pattern goes on
    /// from index `repeat`, or stops when `repeat` is -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static bool HasVibrator();
    static void Cancel();
    /// True on Android and iPhone builds.
    static bool IsOnMobile();
};

}  // namespace game
