/*
 * Checks the note table and the two renderers by their results alone: clip length, frame count,
 * peaks and single samples. The last test compares clip pointers, because a renderer hands back
 * the earlier clip when both name and recipe match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/music_synth.h"
#include "engine/audio/synth.h"

namespace {

TEST(Synth, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hertz;
    };
    const Case cases[] = {
        {"A4", 440.0f}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f}, {"E2", 82.407f}};
    for (const Case& c : cases) {
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(engine::NoteFrequency(c.note)) << c.note;
        EXPECT_NEAR(*engine::NoteFrequency(c.note), c.hertz, 0.01f) << c.note;
    }
    for (const char* bad : {"", "H4", "A", "A10", "c4", "A#", "Ax4"})
        EXPECT_FALSE(engine::NoteFrequency(bad)) << bad;
}

TEST(Synth, TonesRingForTheirDurationAndReleaseAtTheRequestedPeak) {
    engine::Tone tone;
    tone.at = 0.1f;
    tone.duration = 0.2f;
    tone.release = 0.1f;
    const engine::AudioClipPtr clip = engine::RenderTones("t", {tone}, 0.6f);
    // 0.1 s before the start, 0.2 s held and 0.1 s of release make 0.4 s.
    EXPECT_NEAR(clip->Length(), 0.4f, 0.001f);
    const auto& samples = clip->Samples();
    // The first 4800 samples must lie before the start at 0.1 s, which holds for a one-channel
    // clip at 48000 samples a second.
    EXPECT_EQ(*std::max_element(samples.begin(), samples.begin() + 4800), 0.0f) << "silent before its start";
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.6f, 1e-5f);
    EXPECT_LT(std::abs(samples.back()), 0.001f) << "the release ends in silence, not a click";
}

TEST(Synth, MusicLastsItsBarsAndItsLastBarRingsIntoTheFirst) {
    engine::MusicScore score;
    score.tempo = 120.0f;
    // Bar one has no chord and a lead note of frequency 0, so nothing of its own can sound in it.
    score.bars = {{{}, {{0.0f, 4.0f}}}, {{110.0f, 329.63f, 440.0f}, {{659.26f, 4.0f}}}};
    const engine::AudioClipPtr music = engine::RenderMusic("m", score);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_EQ(music->Frames(), 4 * engine::AUDIO_SAMPLE_RATE) << "two bars of four beats at 120 bpm";
    // Stereo samples alternate between channels, so index 200 is frame 100 on the first channel.
    EXPECT_GT(std::abs(music->Samples()[2 * 100]), 0.001f)
        << "the first bar is empty, yet the second bar's release sounds over it: the loop has no gap";
}

TEST(Synth, ARecipeIsRenderedOnceAndAnyChangeToItRendersAgain) {
    engine::Tone tone;
    tone.frequency = 523.25f;
    const engine::AudioClipPtr first = engine::RenderTones("cached", {tone}, 0.5f);
    EXPECT_EQ(engine::RenderTones("cached", {tone}, 0.5f), first) << "the same recipe shares the one clip";
    EXPECT_NE(engine::RenderTones("cached", {tone}, 0.4f), first);
    EXPECT_NE(engine::RenderTones("other", {tone}, 0.5f), first);
    tone.wave = engine::Waveform::Warm;
    EXPECT_NE(engine::RenderTones("cached", {tone}, 0.5f), first);

    engine::MusicScore score;
    score.bars = {{{220.0f}, {{440.0f, 1.0f}}}};
    const engine::AudioClipPtr music = engine::RenderMusic("cached", score);
    EXPECT_EQ(engine::RenderMusic("cached", score), music);
    // Only a nested note length changes, so the comparison of recipes must reach into the bars.
    score.bars[0].lead[0].beats = 2.0f;
    EXPECT_NE(engine::RenderMusic("cached", score), music);
}

}  // namespace
