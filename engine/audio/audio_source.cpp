/*
 * Plays one clip at a time through the current context's mixer, with voice_ naming the latest
 * start. Settings are kept here and also passed to that voice; the mixer ignores an id that has
 * gone stale.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/context.h"

namespace engine {

AudioSource::~AudioSource() {
    // The mixer belongs to a context, so it is reached only while one is current.
    if (voice_.Valid() && Context::HasCurrent()) GetAudio().Mixer().Stop(voice_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = AudioMixer::ClampVolume(volume);
    if (voice_.Valid()) GetAudio().Mixer().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = AudioMixer::ClampPitch(pitch);
    if (voice_.Valid()) GetAudio().Mixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_.Valid()) GetAudio().Mixer().SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    AudioDevice& audio = GetAudio();
    // Catches up first; otherwise the new voice would be advanced by time that passed before it
    // started.
    audio.Sync();
    if (voice_.Valid()) audio.Mixer().Stop(voice_);
    voice_ = audio.Mixer().Play(clip_, {volume_, pitch_, loop_});
}

void AudioSource::Stop() {
    if (!voice_.Valid()) return;
    GetAudio().Mixer().Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    if (!voice_.Valid()) return false;
    AudioDevice& audio = GetAudio();
    audio.Sync();
    return audio.Mixer().IsPlaying(voice_);
}

}  // namespace engine
