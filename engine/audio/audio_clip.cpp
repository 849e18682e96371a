/*
 * Builds clips and turns malformed input into an empty clip instead of reporting an error.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), frames_(0), samples_(std::move(samples)) {
    // Three samples given as stereo leave 3 % 2 = 1, so the clip ends up with 0 frames.
    if ((channels != 1 && channels != 2) || samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        samples_.clear();
    }
    frames_ = static_cast<int>(samples_.size()) / channels_;
}

AudioClip::AudioClip(std::string name, int channels, int frames)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), frames_(frames > 0 ? frames : 0) {}

}  // namespace engine
