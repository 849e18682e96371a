/*
 * Drives a gamepad's rumble through SDL, for a single stretch of time or as an on/off pattern.
 * Both kinds of request are counted, then stop and join a running pattern, and only then look for
 * a gamepad. A pattern plays on its own thread, which sleeps on a condition variable between
 * steps; a flag guarded by the mutex tells it to end early.
 */
#include "engine/audio/vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/core/context.h"

namespace engine {

namespace {

ContextStatic<Vibrator> vibrator;

constexpr Uint16 FULL_STRENGTH = 0xffff;

Uint32 RumbleMilliseconds(std::int64_t milliseconds) {
    // SDL takes an unsigned 32-bit time, so a negative value becomes 0 and a huge one the longest
    // possible instead of wrapping.
    return static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 0xffffffffLL));
}

}  // namespace

Vibrator::~Vibrator() {
    // The order matters: the pattern thread uses the gamepad, and the gamepad has to be closed
    // before its subsystem shuts down.
    StopPattern();
    if (gamepad_) SDL_GameControllerClose(gamepad_);
    if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Keeps the open gamepad while it stays attached; otherwise closes it and opens the first one that
// can rumble. If SDL's support fails to start, the flag stays false and the next call tries again.
SDL_GameController* Vibrator::FindGamepad() {
    if (!usesGamepads_) return nullptr;
    if (!subsystemOpen_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
        subsystemOpen_ = true;
    }
    if (gamepad_ && SDL_GameControllerGetAttached(gamepad_)) return gamepad_;
    if (gamepad_) {
        SDL_GameControllerClose(gamepad_);
        gamepad_ = nullptr;
    }
    for (int index = 0; index < SDL_NumJoysticks() && !gamepad_; ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(index);
        if (candidate && SDL_GameControllerHasRumble(candidate)) {
            gamepad_ = candidate;
        } else if (candidate) {
            SDL_GameControllerClose(candidate);
        }
    }
    return gamepad_;
}

bool Vibrator::HasVibrator() {
    return FindGamepad() != nullptr;
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    ++requests_;
    StopPattern();
    if (SDL_GameController* gamepad = FindGamepad()) {
        SDL_GameControllerRumble(gamepad, FULL_STRENGTH, FULL_STRENGTH, RumbleMilliseconds(milliseconds));
    }
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    ++requests_;
    StopPattern();
    if (pattern.empty() || !FindGamepad()) return;
    // A repeat that would loop over nothing but zero durations would spin: it plays once instead.
    if (repeat >= static_cast<int>(pattern.size()) ||
        (repeat >= 0 &&
         std::all_of(pattern.begin() + repeat, pattern.end(), [](std::int64_t ms) { return ms <= 0; }))) {
        repeat = -1;
    }
    // StopPattern has joined the old thread, so nobody else reads the flag and it needs no lock
    // here.
    patternCancelled_ = false;
    patternThread_ = std::thread(&Vibrator::RunPattern, this, pattern, repeat);
}

void Vibrator::RunPattern(std::vector<std::int64_t> pattern, int repeat) {
    // Held except during the wait, so a cancel cannot slip in between testing the flag and going
    // to sleep.
    std::unique_lock lock(patternMutex_);
    std::size_t index = 0;
    while (!patternCancelled_) {
        if (index == pattern.size()) {
            if (repeat < 0) break;
            index = static_cast<std::size_t>(repeat);
        }
        const std::int64_t milliseconds = std::max<std::int64_t>(pattern[index], 0);
        // Parity counts from the start of the pattern, also after a repeat: {100, 200, 50} with
        // repeat 1 goes off, on, off, then on for 200 again.
        const bool on = index % 2 == 1;
        SDL_GameControllerRumble(gamepad_, on ? FULL_STRENGTH : 0, on ? FULL_STRENGTH : 0,
                                 on ? RumbleMilliseconds(milliseconds) : 0);
        patternWake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                              [this] { return patternCancelled_; });
        ++index;
    }
    SDL_GameControllerRumble(gamepad_, 0, 0, 0);
}

void Vibrator::StopPattern() {
    // A pattern that has played out is still joinable, and is joined here before another thread
    // takes its place.
    if (!patternThread_.joinable()) return;
    {
        // The lock ends with this block: the thread needs the mutex to wake from its wait, so
        // joining while holding it would deadlock.
        std::lock_guard lock(patternMutex_);
        patternCancelled_ = true;
    }
    patternWake_.notify_all();
    patternThread_.join();
}

void Vibrator::Cancel() {
    StopPattern();
    if (gamepad_ && SDL_GameControllerGetAttached(gamepad_)) SDL_GameControllerRumble(gamepad_, 0, 0, 0);
}

Vibrator& GetVibrator() {
    return vibrator.Get();
}

}  // namespace engine
