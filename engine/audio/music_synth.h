#pragma once
/// Background music made by code: a score of bars (a chord and a line of melody each) arranged for a soft
/// pad, a plucked bass and a lead with a quiet echo, rendered to a stereo clip that loops without a seam.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct MusicScore {
    struct Note {
        /// Hz; 0 is a rest.
        float frequency = 0.0f;
        float beats = 1.0f;
    };
    struct Bar {
        /// The chord's notes in Hz, lowest first: the first is the bass, the rest the pad.
        std::vector<float> chord;
        /// The melody of the bar; its beats add up to at most `beatsPerBar` (the rest of the bar is silent).
        std::vector<Note> lead;
    };

    /// Beats per minute, > 0.
    float tempo = 90.0f;
    /// > 0.
    int beatsPerBar = 4;
    /// Peak level of the rendered clip.
    float peak = 0.4f;
    std::vector<Bar> bars;
};

/// Seconds the score lasts (one time through).
float MusicLength(const MusicScore& score);

/// The score as a stereo clip of exactly MusicLength seconds; the tails of the last bar ring on over the
/// first, so the clip is meant to loop. Made once per process for each score (clip_cache.h).
AudioClipPtr RenderMusic(std::string name, const MusicScore& score);
/// The same clip synthesised every time, past the process's cache (what a first rendering costs).
AudioClipPtr SynthesiseMusic(std::string name, const MusicScore& score);

}  // namespace engine
