#pragma once
/// Audio clips: sampled sound at the mixer's rate, shared between the sources that play it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Frames per second of every clip and of the mixer's output.
inline constexpr int AUDIO_SAMPLE_RATE = 48000;

/// Mono or stereo float samples in [-1, 1], interleaved (left, right) when stereo, at AUDIO_SAMPLE_RATE.
/// A clip is immutable once made: sources and the mixer share it through AudioClipPtr.
/// A silent clip has a length and no samples: made for an output nobody hears, it keeps time as the sound
/// would (a voice plays it as long, "is playing" as long) without the cost of making the sound.
class AudioClip {
public:
    /// `channels` must be 1 or 2 and `samples.size()` a multiple of it (otherwise the clip is empty).
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A silent clip of `frames` sample frames (none when negative).
    AudioClip(std::string name, int channels, int frames);

    const std::string& Name() const { return name_; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return channels_; }
    /// Sample frames (one value per channel each).
    int Frames() const { return frames_; }
    /// Length in seconds.
    float Length() const { return static_cast<float>(frames_) / AUDIO_SAMPLE_RATE; }
    /// Empty for a silent clip.
    const std::vector<float>& Samples() const { return samples_; }
    bool Silent() const { return samples_.empty(); }

private:
    std::string name_;
    int channels_;
    int frames_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
