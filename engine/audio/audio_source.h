#pragma once
/// A sound player on a scene object: a clip with volume, pitch and loop, played through the context's mixer.
/// Every source is two-dimensional: nothing about its object's position changes how it sounds.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// Stops the sound (with the mixer's short fade).
    ~AudioSource() override;

    /// Changing the clip stops the source.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    /// 0 (silent) .. 1 (the clip as made), clamped. A playing sound follows at once (over 5 ms).
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// Playback speed, 1 = as made; clamped to AudioMixer::MIN_PITCH..MAX_PITCH. A playing sound follows.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    /// A looping source plays its clip again and again until stopped.
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }

    /// Plays the clip from its start, cutting a sound this source is already playing. Without a clip
    /// nothing plays (and IsPlaying stays false).
    void Play();
    void Stop();
    /// True from Play until the clip ends (never, when looping) or Stop.
    bool IsPlaying() const;

private:
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioMixer::VoiceId voice_;
};

}  // namespace engine
