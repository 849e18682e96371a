#pragma once
/// Sound made by code: tones (an oscillator under an envelope) added into sample buffers, and note names.
/// Everything here is deterministic: the same tones give the same samples on every run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Waveform {
    Sine,
    /// Odd harmonics falling with the square of their number: soft, flute-like.
    Triangle,
    /// A sine with a little second and third harmonic: round, organ-like.
    Warm,
    /// White noise (give it a low-pass for a thump or a rustle).
    Noise,
};

/// One sound event. Times are seconds, frequencies hertz, levels linear amplitude.
struct Tone {
    /// Start, from the beginning of the clip.
    float at = 0.0f;
    /// From the start to the beginning of the release.
    float duration = 0.1f;
    /// Must be > 0 (a tone without one adds nothing).
    float frequency = 440.0f;
    /// Frequency reached at the end of `duration`, gliding evenly in pitch; 0 keeps `frequency`.
    float toFrequency = 0.0f;
    Waveform wave = Waveform::Sine;
    /// Peak level.
    float volume = 0.5f;
    /// Linear rise from silence (at least 1 ms, so a tone never clicks in).
    float attack = 0.005f;
    /// Time constant of an exponential fall while held (a pluck or a bell); 0 holds the level.
    float decay = 0.0f;
    /// Fall from the held level to silence after `duration`.
    float release = 0.05f;
    /// Vibrato speed (Hz) and depth (semitones either way); 0 depth is none.
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    /// Cut-off of a one-pole low-pass over the tone; 0 is none.
    float lowpass = 0.0f;
    /// -1 left .. 1 right; only stereo buffers use it.
    float pan = 0.0f;
};

/// Seconds from the tone's start to the end of its release.
float ToneEnd(const Tone& tone);

/// Adds `tone` into `samples` (interleaved, `channels` 1 or 2, at AUDIO_SAMPLE_RATE). With `wrap`, the part
/// that runs past the end of the buffer continues from its start, so a looped buffer has no seam.
/// `seed` makes the noise of a Noise tone.
void AddTone(std::vector<float>& samples, int channels, const Tone& tone, bool wrap, std::uint32_t seed = 1);

/// Scales `samples` so that the largest magnitude is `peak` (silence stays silence).
void Normalise(std::vector<float>& samples, float peak);

/// A mono clip of the tones, as long as the last one rings, normalised to `peak`: made once per process
/// for each recipe (clip_cache.h).
AudioClipPtr RenderTones(std::string name, const std::vector<Tone>& tones, float peak);
/// A silent clip as long as RenderTones would make it (audio_clip.h): for an output nobody hears.
AudioClipPtr SilentTones(std::string name, const std::vector<Tone>& tones);

/// The frequency of an equal-tempered note written like "A4" (440 Hz), "C#5" or "Bb3" (octaves 0..9);
/// nullopt when the text is not a note.
std::optional<float> NoteFrequency(std::string_view note);

}  // namespace engine
