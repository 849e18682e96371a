/*
 * Sums a fixed pool of voices into stereo output. Play claims a voice and hands back an id; later
 * calls reach that voice through Find, which refuses an id whose generation has moved on. A voice
 * goes from Free to Playing, then either straight back to Free at its end or through Releasing
 * while it fades. Mix and Advance are two ways of moving the same positions on, with and without
 * sound. Voice state is shared with the mixing thread, so it is read and written under mutex_.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// A full swing from 0 to 1 takes all 240 frames; a smaller one ends sooner, such as 0.5 to 1 in
// 120.
constexpr float GAIN_STEP = 1.0f / AudioMixer::RAMP_FRAMES;

float MoveTowards(float value, float target) {
    if (value < target) return std::min(value + GAIN_STEP, target);
    return std::max(value - GAIN_STEP, target);
}

}  // namespace

float AudioMixer::ClampVolume(float volume) {
    // std::clamp lets NaN through, since its comparisons are false, and one NaN gain would spoil
    // the whole sum.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

AudioMixer::VoiceId AudioMixer::Play(AudioClipPtr clip, const VoiceSettings& settings) {
    if (!clip || clip->Frames() == 0) return {};
    // Clips no voice reads any more are released here, on the main thread, once the lock is gone.
    std::array<AudioClipPtr, VOICE_COUNT> released;
    VoiceId id;
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < VOICE_COUNT; ++i) {
            // Only Free voices give up their clip, because Mix may still read the samples of a
            // Releasing one. A voice that has ended thus holds its clip until a later Play.
            if (voices_[i].state == State::Free) released[i] = std::move(owners_[i]);
        }
        const int index = ChooseVoice();
        if (index >= 0) {
            Voice& voice = voices_[index];
            const float volume = ClampVolume(settings.volume);
            // Gain starts equal to volume, so a new sound has no fade-in. Raising the generation
            // makes the ids of this voice's earlier sounds stale.
            voice = Voice{clip->Silent() ? nullptr : clip->Samples().data(),
                          clip->Frames(),
                          clip->Channels(),
                          0.0,
                          volume,
                          volume,
                          ClampPitch(settings.pitch),
                          settings.loop,
                          State::Playing,
                          voice.generation + 1,
                          nextStartOrder_++};
            // When a voice is taken over mid-sound, its old clip moves to released and so outlives
            // the lock; for a Free voice the owner is already null here.
            released[index] = std::move(owners_[index]);
            owners_[index] = std::move(clip);
            id = VoiceId{static_cast<std::uint32_t>(index), voice.generation};
        }
    }
    if (!id.Valid() && !exhaustionReported_) {
        exhaustionReported_ = true;
        GetLog().Warning("[Audio]: all " + std::to_string(VOICE_COUNT) +
                         " voices are playing loops; a sound was dropped");
    }
    return id;
}

// Expects the caller to hold mutex_. Returns -1 when all voices are playing loops.
int AudioMixer::ChooseVoice() {
    for (int i = 0; i < VOICE_COUNT; ++i) {
        if (voices_[i].state == State::Free) return i;
    }
    for (int i = 0; i < VOICE_COUNT; ++i) {
        if (voices_[i].state == State::Releasing) return i;
    }
    // From here on all voices are Playing, and the lowest startOrder marks the sound begun first.
    int oldest = -1;
    for (int i = 0; i < VOICE_COUNT; ++i) {
        if (voices_[i].loop) continue;
        if (oldest < 0 || voices_[i].startOrder < voices_[oldest].startOrder) oldest = i;
    }
    return oldest;
}

// Expects the caller to hold mutex_. A finished voice keeps its generation until it is reused, so
// its id is still found; IsPlaying and Stop therefore check the state as well.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    if (!id.Valid() || id.index >= VOICE_COUNT) return nullptr;
    Voice& voice = voices_[id.index];
    return voice.generation == id.generation ? &voice : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    // A Free voice must stay Free: Play may have dropped its clip, and Releasing would make Mix
    // read those samples again.
    if (voice && voice->state == State::Playing) voice->state = State::Releasing;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.state == State::Playing) voice.state = State::Releasing;
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice && voice->state == State::Playing;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->volume = ClampVolume(volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->pitch = ClampPitch(pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

int AudioMixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.state == State::Playing; }));
}

namespace {

struct FrameValue {
    float left;
    float right;
};

/// CHANNELS 0 reads a silent clip, which has no samples.
template <int CHANNELS>
FrameValue Read(const float* samples, int index) {
    if constexpr (CHANNELS == 0) {
        return {0.0f, 0.0f};
    } else if constexpr (CHANNELS == 1) {
        return {samples[index], samples[index]};
    } else {
        return {samples[2 * index], samples[2 * index + 1]};
    }
}

}  // namespace

template <int CHANNELS>
bool AudioMixer::MixFrames(Voice& voice, float* out, int frames) {
    const bool releasing = voice.state == State::Releasing;
    const float target = releasing ? 0.0f : voice.volume;
    const int length = voice.frames;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            // A high pitch can overshoot a short loop by more than one length, so subtracting once
            // would not do: position 25.5 with length 10 wraps to 5.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        // Linear interpolation between the two frames around the read position; past a one-shot's end
        // the second one is silence.
        const int first = static_cast<int>(voice.position);
        const float fraction = static_cast<float>(voice.position - first);
        // With 100 frames, frame 99 blends towards frame 0 in a loop, which joins end and start,
        // and towards silence in a one-shot.
        const int second = first + 1 < length ? first + 1 : (voice.loop ? 0 : -1);
        const FrameValue a = Read<CHANNELS>(voice.samples, first);
        const FrameValue b = second >= 0 ? Read<CHANNELS>(voice.samples, second) : FrameValue{0.0f, 0.0f};
        if (voice.gain != target) voice.gain = MoveTowards(voice.gain, target);
        out[2 * i] += (a.left + (b.left - a.left) * fraction) * voice.gain;
        out[2 * i + 1] += (a.right + (b.right - a.right) * fraction) * voice.gain;
        voice.position += voice.pitch;
        if (releasing && voice.gain <= 0.0f) return false;
    }
    return true;
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) {
    // A silent clip goes through the same steps as a sound, so its voice ends and fades when a sound would.
    const bool sounding = !voice.samples          ? MixFrames<0>(voice, out, frames)
                          : voice.channels == 1 ? MixFrames<1>(voice, out, frames)
                                                : MixFrames<2>(voice, out, frames);
    if (!sounding) voice.state = State::Free;
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * OUTPUT_CHANNELS, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.state != State::Free) MixVoice(voice, out, frames);
    }
    // Clamping waits until all voices are in: 0.8, 0.8 and -0.7 sum to 0.9, though the first two
    // alone exceed 1.
    for (float* sample = out; sample != out + static_cast<std::ptrdiff_t>(frames) * OUTPUT_CHANNELS;
         ++sample) {
        *sample = std::clamp(*sample, -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(std::int64_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // Nothing is heard here, so a fade ends at once, whatever the frame count, and a playing
        // voice's gain jumps to its target below.
        if (voice.state == State::Releasing) voice.state = State::Free;
        if (voice.state != State::Playing) continue;
        voice.gain = voice.volume;
        // At pitch 0.5, 48000 frames move the position by 24000. Play refuses clips of 0 frames,
        // so the fmod below has a nonzero divisor.
        voice.position += static_cast<double>(frames) * voice.pitch;
        if (voice.position < voice.frames) continue;
        if (voice.loop) {
            voice.position = std::fmod(voice.position, static_cast<double>(voice.frames));
        } else {
            voice.state = State::Free;
        }
    }
}

}  // namespace engine
