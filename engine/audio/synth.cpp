/*
 * Turns tones into samples by running an oscillator through a one-pole low-pass and an envelope,
 * then adding the result to whatever the buffer already holds. Rendering a list sizes one mono
 * buffer from the latest tone end, adds the tones in turn, scales the sum to the asked peak and
 * hands it over as a clip. The cache key is built from the whole recipe first, so synthesis is
 * left to the cache's callback. Oscillator, filter and envelope carry state from frame to frame,
 * so a tone has to be computed in order from its first frame.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/clip_cache.h"

namespace engine {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Seconds. Also the least duration counted, which keeps the divisions by attack and by duration
// away from zero.
constexpr float MIN_ATTACK = 0.001f;

/// An oscillator's position: the fraction of the cycle done, and the phase's sine and cosine, turned by a
/// rotation each frame, so no frame costs any trigonometry.
struct Phase {
    // Kept in [0, 1) for the triangle; the sine and warm waves read the rotated pair below
    // instead.
    double cycle = 0.0;
    double sine = 0.0;
    double cosine = 1.0;

    // `step` is in radians, and the other two must be its cosine and sine, or `cycle` and the
    // rotated pair drift apart.
    void Advance(double step, double stepCosine, double stepSine) {
        cycle += step / TWO_PI;
        if (cycle >= 1.0) cycle -= std::floor(cycle);
        // Held in a temporary because the sine's update still needs the old cosine.
        const double turnedCosine = cosine * stepCosine - sine * stepSine;
        sine = sine * stepCosine + cosine * stepSine;
        cosine = turnedCosine;
    }
    /// Takes out the rounding drift of many rotations.
    void Renormalise() {
        const double length = std::sqrt(sine * sine + cosine * cosine);
        sine /= length;
        cosine /= length;
    }
};

/// Frames between updates of a gliding or vibrating pitch (1.5 kHz: far faster than the ear follows).
constexpr long long CONTROL_FRAMES = 32;

double Oscillator(Waveform wave, const Phase& phase, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine:
            return phase.sine;
        case Waveform::Triangle:
            // Runs from 1 at cycle 0 down to -1 at 0.5 and back up.
            return 4.0 * std::abs(phase.cycle - 0.5) - 1.0;
        case Waveform::Warm: {
            // sin 2p = 2 sin p cos p, sin 3p = sin p (3 - 4 sin^2 p)
            const double s = phase.sine;
            return (s + 0.3 * 2.0 * s * phase.cosine + 0.1 * s * (3.0 - 4.0 * s * s)) / 1.25;
        }
        case Waveform::Noise:
            // A xorshift generator: zero would stay zero for good, so the state must start as
            // something else. The result is scaled to between -1 and 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<double>(noise) / 2147483648.0 - 1.0;
    }
    return 0.0;
}

/// The tone's envelope, one frame at a time: a linear attack, an exponential decay while held (a running
/// product, not an exp per frame) and a fall to silence along the square of the time left.
class Envelope {
public:
    // The decay factor is the loss per frame that leaves 1/e (about 0.37) of the level after
    // `decay` seconds; a factor of 1 holds it.
    explicit Envelope(const Tone& tone)
        : attackFrames_(std::max(tone.attack, MIN_ATTACK) * AUDIO_SAMPLE_RATE),
          heldFrames_(std::max(tone.duration, std::max(tone.attack, MIN_ATTACK)) * AUDIO_SAMPLE_RATE),
          releaseFrames_(std::max(tone.release, 0.0f) * AUDIO_SAMPLE_RATE),
          decayFactor_(tone.decay > 0.0f ? std::exp(-1.0 / (tone.decay * AUDIO_SAMPLE_RATE)) : 1.0) {}

    // Call once per frame, in order: the decay and the release both build on the frames before.
    double Next() {
        double level = 0.0;
        if (frame_ < heldFrames_) {
            // Decay waits for the attack to finish, so the rise is a straight line.
            if (frame_ >= attackFrames_) decay_ *= decayFactor_;
            level = (frame_ < attackFrames_ ? frame_ / attackFrames_ : 1.0) * decay_;
            heldLevel_ = level;
        } else if (releaseFrames_ > 0.0) {
            // Halfway through the release `left` is 0.5, so the level is a quarter of the held
            // one.
            const double left = 1.0 - (frame_ - heldFrames_) / releaseFrames_;
            level = left > 0.0 ? heldLevel_ * left * left : 0.0;
        }
        frame_ += 1.0;
        return level;
    }

private:
    double attackFrames_;
    double heldFrames_;
    double releaseFrames_;
    double decayFactor_;
    double frame_ = 0.0;
    double decay_ = 1.0;
    // The last level before the release, which starts from here so that there is no jump.
    double heldLevel_ = 0.0;
};

}  // namespace

float ToneEnd(const Tone& tone) {
    return tone.at + std::max(tone.duration, MIN_ATTACK) + std::max(tone.release, 0.0f);
}

void AddTone(std::vector<float>& samples, int channels, const Tone& tone, bool wrap, std::uint32_t seed) {
    const long long totalFrames = static_cast<long long>(samples.size()) / channels;
    // Written as a negation so that NaN is turned away too. An empty buffer would make the wrap
    // below divide by zero.
    if (totalFrames == 0 || !(tone.frequency > 0.0f)) return;
    const long long first = std::llround(tone.at * AUDIO_SAMPLE_RATE);
    const long long count = std::llround((ToneEnd(tone) - tone.at) * AUDIO_SAMPLE_RATE);
    const double endFrequency = tone.toFrequency > 0.0f ? tone.toFrequency : tone.frequency;
    // In octaves: 220 Hz to 440 Hz gives 1, which is 12 semitones further down.
    const double glide = std::log2(endFrequency / tone.frequency);
    const bool bends = glide != 0.0 || tone.vibratoDepth > 0.0f;
    const double baseStep = TWO_PI * tone.frequency / AUDIO_SAMPLE_RATE;
    // A factor of 1 makes the filter output equal its input, so no separate path is needed without
    // a low-pass.
    const double smoothing =
        tone.lowpass > 0.0f ? 1.0 - std::exp(-TWO_PI * tone.lowpass / AUDIO_SAMPLE_RATE) : 1.0;
    // Panning only lowers the far side: 0.5 gives left 0.5 and right 1, and the centre leaves both
    // at full level.
    const float leftGain = std::min(1.0f, 1.0f - tone.pan);
    const float rightGain = std::min(1.0f, 1.0f + tone.pan);
    Envelope envelope(tone);
    std::uint32_t noise = seed == 0 ? 1 : seed;
    Phase phase;
    double step = baseStep;
    double stepCosine = std::cos(step);
    double stepSine = std::sin(step);
    double filtered = 0.0;
    for (long long i = 0; i < count; ++i) {
        long long frame = first + i;
        if (frame >= totalFrames) {
            if (!wrap) break;
            // The remainder, not one subtraction, lets a tone longer than the buffer go round
            // several times.
            frame %= totalFrames;
        }
        if (i % CONTROL_FRAMES == 0) {
            if (bends) {
                const double time = static_cast<double>(i) / AUDIO_SAMPLE_RATE;
                // Capped at 1, so the pitch stays on its target through the release.
                const double progress = std::min(time / std::max(tone.duration, MIN_ATTACK), 1.0);
                double semitones = glide * 12.0 * progress;
                if (tone.vibratoDepth > 0.0f) {
                    semitones += tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoRate * time);
                }
                // Worked out from the base step each time, so errors do not build up over a glide.
                step = baseStep * std::exp2(semitones / 12.0);
                stepCosine = std::cos(step);
                stepSine = std::sin(step);
            }
            phase.Renormalise();
        }
        // Oscillator, filter and envelope advance even for frames before the buffer, so the tone
        // enters at the right point of its course. Such frames are dropped with `wrap` too.
        phase.Advance(step, stepCosine, stepSine);
        filtered += smoothing * (Oscillator(tone.wave, phase, noise) - filtered);
        const float value = static_cast<float>(filtered * envelope.Next() * tone.volume);
        if (frame < 0) continue;  // a tone that starts before the buffer is heard from the buffer's start
        if (channels == 1) {
            samples[frame] += value;
        } else {
            samples[2 * frame] += value * leftGain;
            samples[2 * frame + 1] += value * rightGain;
        }
    }
}

// Quiet buffers are raised as well as loud ones lowered: a largest magnitude of 0.8 and a peak of
// 0.4 scale by 0.5.
void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float sample : samples) largest = std::max(largest, std::abs(sample));
    if (largest <= 0.0f) return;
    const float scale = peak / largest;
    for (float& sample : samples) sample *= scale;
}

namespace {

/// Sample frames from the start to the end of the last tone to ring.
int ToneFrames(const std::vector<Tone>& tones) {
    float length = 0.0f;
    for (const Tone& tone : tones) length = std::max(length, ToneEnd(tone));
    return static_cast<int>(std::ceil(length * AUDIO_SAMPLE_RATE));
}

AudioClipPtr SynthesiseTones(std::string name, const std::vector<Tone>& tones, float peak) {
    std::vector<float> samples(static_cast<std::size_t>(ToneFrames(tones)), 0.0f);
    std::uint32_t seed = 1;
    // The multiplier is odd, so the wrapping product gives each tone of a list its own noise, and
    // the same noise on each run.
    for (const Tone& tone : tones) AddTone(samples, 1, tone, false, seed++ * 2654435761u);
    Normalise(samples, peak);
    return std::make_shared<AudioClip>(std::move(name), 1, std::move(samples));
}

}  // namespace

AudioClipPtr RenderTones(std::string name, const std::vector<Tone>& tones, float peak) {
    std::string key = "tones:" + name + '\0';
    AppendKey(key, peak);
    for (const Tone& tone : tones) {
        // Every number that shapes the sound has to be in the key. A field added to Tone but left
        // out here would let two different recipes share one clip.
        for (const float number : {tone.at, tone.duration, tone.frequency, tone.toFrequency, tone.volume, tone.attack,
                                   tone.decay, tone.release, tone.vibratoRate, tone.vibratoDepth, tone.lowpass, tone.pan})
            AppendKey(key, number);
        AppendKey(key, tone.wave);
    }
    // The callback borrows `name` and `tones`, so it must run before this function returns. The
    // key already holds its own copy of the name.
    return CachedClip(key, [&] { return SynthesiseTones(std::move(name), tones, peak); });
}

AudioClipPtr SilentTones(std::string name, const std::vector<Tone>& tones) {
    // Shares ToneFrames with the audible version, which keeps the two lengths equal.
    return std::make_shared<AudioClip>(std::move(name), 1, ToneFrames(tones));
}

std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, semitones above C
    if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = STEPS[note[0] - 'A'];
    std::size_t next = 1;
    if (note[1] == '#' || note[1] == 'b') {
        // May leave 0..11, which the sum below absorbs: "Cb4" becomes -1 and comes out as B3.
        semitone += note[1] == '#' ? 1 : -1;
        next = 2;
    }
    // Exactly one digit must remain. The length is tested first, so "A#" is refused before a third
    // character is read.
    if (next + 1 != note.size() || note[next] < '0' || note[next] > '9') return std::nullopt;
    const int octave = note[next] - '0';
    // "C#5" gives 12 + 1 - 9 = 4 semitones above A4, about 554.4 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return static_cast<float>(440.0 * std::exp2(fromA4 / 12.0));
}

}  // namespace engine
