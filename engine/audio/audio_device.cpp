/*
 * Connects the mixer to an output and, when nothing pulls the sound, moves its voices by the clock
 * instead. The switching methods close an open SDL device first, so its callback no longer runs
 * once another output takes over. Under the null output, syncedFrame_ is the clock frame the
 * voices have reached, and Sync advances them by the difference.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/core/context.h"

namespace engine {

namespace {

ContextStatic<AudioDevice> audioDevice;

void MixCallback(void* mixer, Uint8* stream, int bytes) {
    // SDL counts bytes: 8192 bytes at 8 per stereo float frame are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::OUTPUT_CHANNELS);
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

std::int64_t UnscaledFrameNow() {
    return std::llround(Context::Current().time.UnscaledTimeSinceStart() * AUDIO_SAMPLE_RATE);
}

}  // namespace

AudioDevice::AudioDevice() : syncedFrame_(UnscaledFrameNow()) {}

// The callback holds a pointer to mixer_, so the device must close before the members are
// destroyed.
AudioDevice::~AudioDevice() {
    CloseDevice();
}

bool AudioDevice::OpenDevice() {
    if (output_ == Output::Device) return true;
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else {
        SDL_AudioSpec wanted{};
        wanted.freq = AUDIO_SAMPLE_RATE;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = AudioMixer::OUTPUT_CHANNELS;
        wanted.samples = DEVICE_BUFFER_FRAMES;
        wanted.callback = MixCallback;
        wanted.userdata = &mixer_;
        SDL_AudioSpec obtained{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            problem = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (device_ == 0) {
        if (!failureReported_) {
            failureReported_ = true;
            GetLog().Warning("[Audio]: no audio device (" + problem + "); the game runs silent");
        }
        UseNull();
        return false;
    }
    output_ = Output::Device;
    // SDL opens a device paused; the callback starts running here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::CloseDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void AudioDevice::UseNull() {
    CloseDevice();
    output_ = Output::Null;
    // Restarts the count, so time spent on another output is not skipped through in one jump.
    syncedFrame_ = UnscaledFrameNow();
}

void AudioDevice::UseBuffer() {
    CloseDevice();
    output_ = Output::Buffer;
}

void AudioDevice::Sync() {
    if (output_ != Output::Null) return;
    const std::int64_t now = UnscaledFrameNow();
    if (now <= syncedFrame_) return;
    mixer_.Advance(now - syncedFrame_);
    syncedFrame_ = now;
}

AudioDevice& GetAudio() {
    return audioDevice.Get();
}

}  // namespace engine
