/*
 * Renders a score into one stereo clip by adding bass, pad and lead tones to a shared sample
 * buffer, bar by bar, then normalising the sum. RenderMusic is the cached way in: it packs the
 * name and the score's numbers into a key and calls SynthesiseMusic only when no clip is kept
 * under it. Times are in seconds, derived from the tempo in beats per minute.
 */
#include "engine/audio/music_synth.h"

#include <cmath>

#include "engine/audio/clip_cache.h"
#include "engine/audio/synth.h"

namespace engine {

namespace {

/// The arrangement: levels, envelopes and colours of the three parts. Kept gentle on purpose: long
/// attacks on the pad, round waves, low-passed everything, so the loop can play for an hour.
Tone PadTone(float frequency, float at, float length, float pan) {
    Tone tone;
    tone.at = at;
    tone.duration = length;
    tone.frequency = frequency;
    tone.wave = Waveform::Warm;
    tone.volume = 0.07f;
    tone.attack = 0.35f;
    tone.release = 0.9f;
    tone.lowpass = 1600.0f;
    tone.pan = pan;
    return tone;
}

Tone BassTone(float frequency, float at, float length) {
    Tone tone;
    tone.at = at;
    tone.duration = length;
    tone.frequency = frequency;
    tone.wave = Waveform::Warm;
    tone.volume = 0.24f;
    tone.attack = 0.012f;
    tone.decay = 0.7f;
    tone.release = 0.15f;
    tone.lowpass = 500.0f;
    return tone;
}

Tone LeadTone(float frequency, float at, float length) {
    // Serves both the melody and its echo, which overrides the volume and pan set here.
    Tone tone;
    tone.at = at;
    tone.duration = length;
    tone.frequency = frequency;
    tone.wave = Waveform::Triangle;
    tone.volume = 0.15f;
    tone.attack = 0.03f;
    tone.decay = 1.4f;
    tone.release = 0.3f;
    tone.vibratoRate = 5.0f;
    tone.vibratoDepth = 0.1f;
    tone.lowpass = 2400.0f;
    tone.pan = 0.15f;
    return tone;
}

}  // namespace

// Eight bars of 4 beats at tempo 120 last 8 * 4 * 60 / 120 = 16 seconds.
float MusicLength(const MusicScore& score) {
    return static_cast<float>(score.bars.size()) * static_cast<float>(score.beatsPerBar) * 60.0f /
           score.tempo;
}

AudioClipPtr SynthesiseMusic(std::string name, const MusicScore& score) {
    const float beat = 60.0f / score.tempo;
    const float bar = beat * static_cast<float>(score.beatsPerBar);
    const auto frames = static_cast<std::size_t>(std::llround(MusicLength(score) * AUDIO_SAMPLE_RATE));
    std::vector<float> samples(frames * 2, 0.0f);
    for (std::size_t index = 0; index < score.bars.size(); ++index) {
        const MusicScore::Bar& current = score.bars[index];
        const float start = static_cast<float>(index) * bar;
        // An empty chord has no root to index; the pad loop below then runs zero times too.
        if (!current.chord.empty()) {
            // The bass plucks the root on the first beat and again half way through the bar.
            const float half = bar / 2.0f;
            // In a 2 second bar the plucks start at 0 and 1 second and last 0.9 and 0.8 seconds,
            // so each is over before the next begins, release aside.
            AddTone(samples, 2, BassTone(current.chord[0], start, half * 0.9f), true);
            AddTone(samples, 2, BassTone(current.chord[0], start + half, half * 0.8f), true);
        }
        // Starts at 1 because the root belongs to the bass; a chord of one note has no pad.
        for (std::size_t note = 1; note < current.chord.size(); ++note) {
            // Each pad note is doubled a few cents sharp on the other side: a slow, wide shimmer.
            const float pan = note % 2 == 0 ? 0.5f : -0.5f;
            AddTone(samples, 2, PadTone(current.chord[note], start, bar, pan), true);
            // A 440 Hz note gets a partner at 441.32 Hz with the opposite pan.
            AddTone(samples, 2, PadTone(current.chord[note] * 1.003f, start, bar, -pan), true);
        }
        float at = start;
        for (const MusicScore::Note& note : current.lead) {
            const float length = note.beats * beat;
            // A frequency of zero or less is a rest: it adds no tone but still moves the time on
            // below.
            if (note.frequency > 0.0f) {
                AddTone(samples, 2, LeadTone(note.frequency, at, length * 0.92f), true);
                // At tempo 120 the echo follows 0.375 seconds later, at volume 0.15 * 0.3 = 0.045.
                Tone echo = LeadTone(note.frequency, at + beat * 0.75f, length * 0.92f);
                echo.volume *= 0.3f;
                echo.pan = -0.4f;
                AddTone(samples, 2, echo, true);
            }
            at += length;
        }
    }
    Normalise(samples, score.peak);
    return std::make_shared<AudioClip>(std::move(name), 2, std::move(samples));
}

AudioClipPtr RenderMusic(std::string name, const MusicScore& score) {
    // The zero byte marks where the name ends and the raw number bytes begin.
    std::string key = "music:" + name + '\0';
    for (const float number : {score.tempo, static_cast<float>(score.beatsPerBar), score.peak}) AppendKey(key, number);
    for (const MusicScore::Bar& bar : score.bars) {
        // Writing each list's size before its values keeps scores apart that hold the same numbers
        // split differently between chord and lead.
        AppendKey(key, bar.chord.size());
        for (const float note : bar.chord) AppendKey(key, note);
        AppendKey(key, bar.lead.size());
        for (const MusicScore::Note& note : bar.lead) {
            AppendKey(key, note.frequency);
            AppendKey(key, note.beats);
        }
    }
    // Capturing by reference works because CachedClip calls the lambda, if at all, before it
    // returns. The name may be moved from, since the key already holds its own copy.
    return CachedClip(key, [&] { return SynthesiseMusic(std::move(name), score); });
}

}  // namespace engine
