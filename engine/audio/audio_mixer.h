#pragma once
/// The mixer: a fixed set of voices summed into stereo float frames.
///
/// Design note. Mix runs on SDL's audio thread (or on the caller's thread when a test or a null output
/// drives it); every other call comes from the main thread. One mutex guards the voices; Mix holds it for
/// one buffer and allocates nothing. A voice reads its clip through a raw pointer while the main thread keeps
/// the clip alive in `owners_`, so a clip is only ever freed on the main thread, outside the audio thread's
/// reach. Volume changes glide over RAMP_FRAMES and a stop fades out over the same time, so neither clicks.

#include <array>
#include <cstdint>
#include <mutex>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int VOICE_COUNT = 32;
    static constexpr int OUTPUT_CHANNELS = 2;
    /// Frames a gain change (or a stop) takes to complete: 5 ms.
    static constexpr int RAMP_FRAMES = 240;
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MAX_PITCH = 16.0f;

    /// Names one start of one voice; it stops naming anything once that sound ends or the voice is reused.
    struct VoiceId {
        static constexpr std::uint32_t NONE = 0xffffffffu;
        std::uint32_t index = NONE;
        std::uint32_t generation = 0;
        bool Valid() const { return index != NONE; }
    };

    struct VoiceSettings {
        /// 0..1 (clamped).
        float volume = 1.0f;
        /// Playback speed, 1 = as recorded (clamped to MIN_PITCH..MAX_PITCH); it shifts pitch and length
        /// alike.
        float pitch = 1.0f;
        bool loop = false;
    };

    static float ClampVolume(float volume);
    static float ClampPitch(float pitch);

    /// Starts `clip` from its beginning on a free voice. With none free it takes a voice that is fading
    /// out, else the oldest one-shot; when every voice holds a loop it plays nothing (one warning the first
    /// time) and returns an invalid id. An empty or missing clip plays nothing.
    VoiceId Play(AudioClipPtr clip, const VoiceSettings& settings);
    /// Fades the voice out over RAMP_FRAMES; from now on it no longer counts as playing.
    void Stop(VoiceId id);
    void StopAll();
    /// Whether that start is still sounding (false once a one-shot reached its end, after Stop, or reused).
    bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    /// Voices playing (fading ones excluded).
    int PlayingCount() const;

    /// Overwrites `out` with `frames` interleaved stereo frames of every voice's sound, clamped to [-1, 1],
    /// and moves the voices on. Any thread; allocates nothing.
    void Mix(float* out, int frames);
    /// Moves the voices on by `frames` without producing sound (a null output keeping time).
    void Advance(std::int64_t frames);

private:
    enum class State : std::uint8_t { Free, Playing, Releasing };

    struct Voice {
        const float* samples = nullptr;
        int frames = 0;
        int channels = 1;
        double position = 0.0;
        float volume = 1.0f;  // the gain the voice glides to while playing
        float gain = 1.0f;    // the gain of the next frame
        float pitch = 1.0f;
        bool loop = false;
        State state = State::Free;
        std::uint32_t generation = 0;
        std::uint64_t startOrder = 0;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    int ChooseVoice();
    static void MixVoice(Voice& voice, float* out, int frames);
    /// Mixes one voice into `out`; false once it has fallen silent for good.
    template <int CHANNELS>
    static bool MixFrames(Voice& voice, float* out, int frames);

    mutable std::mutex mutex_;
    std::array<Voice, VOICE_COUNT> voices_{};
    std::array<AudioClipPtr, VOICE_COUNT> owners_{};  // main thread only
    std::uint64_t nextStartOrder_ = 0;
    bool exhaustionReported_ = false;
};

}  // namespace engine
