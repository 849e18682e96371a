#pragma once
/// The audio output of a context: where the mixer's sound goes.
///
/// Three outputs, in the manner of a real and a null sound system:
/// - Null (the default, and what headless runs use): nothing is heard, but the voices keep time with the
///   context's unscaled clock, so one-shots end on schedule and "is playing" means what it does with a
///   device.
/// - Device: SDL's audio device pulls the mix from its own thread. Opening it needs SDL's audio subsystem;
///   SDL_AUDIODRIVER picks the driver ("disk" writes the mix to SDL_DISKAUDIOFILE, "dummy" discards it).
/// - Buffer: nothing moves unless the caller mixes (tests and benchmarks read Mixer().Mix directly).

#include <cstdint>

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioDevice {
public:
    enum class Output { Null, Device, Buffer };

    /// Frames SDL asks for per callback (about 21 ms at the mixer's rate).
    static constexpr int DEVICE_BUFFER_FRAMES = 1024;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioMixer& Mixer() { return mixer_; }
    Output GetOutput() const { return output_; }

    /// Opens SDL's default audio device for 48 kHz float stereo (SDL converts to what the device takes)
    /// and starts it. Without a usable device: one warning for the life of the context, the output stays
    /// Null and the game runs silent. Returns whether a device is open.
    bool OpenDevice();
    /// Closes the device, if open, and keeps time from now on with the null output.
    void UseNull();
    /// Closes the device, if open; from now on only explicit Mixer().Mix calls move the voices.
    void UseBuffer();

    /// With the null output, moves the voices up to the context's unscaled time; otherwise nothing.
    /// Sources call it before they start or look at a voice. Main thread.
    void Sync();

private:
    void CloseDevice();

    AudioMixer mixer_;
    Output output_ = Output::Null;
    std::uint32_t device_ = 0;
    std::int64_t syncedFrame_ = 0;
    bool failureReported_ = false;
};

/// The current context's audio output (created, with the null output, on first use).
AudioDevice& GetAudio();

}  // namespace engine
