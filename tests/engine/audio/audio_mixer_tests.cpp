/*
 * Checks the audio mixer by its samples and by which sources count as playing. The fixture
 * switches the audio output to a buffer, so most tests start, change or stop sources and then mix
 * a chosen stretch of time to see the effect. The mix is interleaved stereo: frame n is at 2n and
 * 2n + 1. The null-output test steps the context's frame loop instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/context.h"
#include "engine/core/object.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;
using engine::AudioSource;

/// A mono clip holding `level` in every frame, so the mix shows the gain exactly.
AudioClipPtr Level(float seconds, float level = 0.5f) {
    // The cast drops a fraction of a frame, so a clip may be a little shorter than asked, never
    // longer.
    const auto frames = static_cast<std::size_t>(seconds * engine::AUDIO_SAMPLE_RATE);
    return std::make_shared<AudioClip>("level", 1, std::vector<float>(frames, level));
}

// Works in frames of two samples, hence the doubled start. A start at or past the end gives 0, the
// same as silence.
float Peak(const std::vector<float>& mix, std::size_t firstFrame = 0) {
    float peak = 0.0f;
    for (std::size_t i = firstFrame * 2; i < mix.size(); ++i) peak = std::max(peak, std::abs(mix[i]));
    return peak;
}

/// A source on a fresh object, with the context's output switched to a buffer the test mixes by hand.
class MixerTest : public testing::Test {
protected:
    MixerTest() { engine::GetAudio().UseBuffer(); }

    AudioSource& NewSource(AudioClipPtr clip, bool loop = false) {
        AudioSource& source = engine::Object::Create("speaker")->AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }

    std::vector<float> Mix(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(seconds * engine::AUDIO_SAMPLE_RATE) * 2);
        // The mixer is given a number of frames, half the number of samples in the buffer.
        engine::GetAudio().Mixer().Mix(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }

    // Members are built before the constructor's body runs, so the context is there when that body
    // calls GetAudio().
    engine::Context context;
};

TEST_F(MixerTest, TheOutputIsSilentBeforeASoundAndCarriesItAfter) {
    AudioSource& source = NewSource(Level(0.5f));
    source.SetVolume(0.8f);
    EXPECT_EQ(Peak(Mix(0.1f)), 0.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    const std::vector<float> mix = Mix(0.1f);
    // The very first sample has the full 0.5 × 0.8 = 0.4, so a start has no fade-in, unlike the
    // fade at a stop.
    EXPECT_FLOAT_EQ(mix[0], 0.4f) << "left: the clip's level times the source volume";
    EXPECT_FLOAT_EQ(mix[1], 0.4f) << "a mono clip sounds on both sides";
}

TEST_F(MixerTest, AOneShotEndsAfterItsLengthOverPitchWhileALoopKeepsPlaying) {
    struct Case {
        float pitch;
        bool loop;
        float mixedSeconds;
        bool playing;
    };
    // The 0.2 s clip lasts 0.2 / pitch: 0.1 s at pitch 2, so it is over by 0.11 s, and 0.4 s at
    // pitch 0.5, so it still plays at 0.39 s. The loop is mixed for five times its length.
    const Case cases[] = {
        {1.0f, false, 0.19f, true}, {1.0f, false, 0.21f, false}, {2.0f, false, 0.11f, false},
        {0.5f, false, 0.39f, true}, {1.0f, true, 1.0f, true},
    };
    // A silent clip of the same length keeps the same time, without a sound.
    const AudioClipPtr silent = std::make_shared<AudioClip>("silent", 1, Level(0.2f)->Frames());
    for (const Case& c : cases) {
        for (const AudioClipPtr& clip : {Level(0.2f), silent}) {
            AudioSource& source = NewSource(clip, c.loop);
            source.SetPitch(c.pitch);
            source.Play();
            const std::vector<float> mix = Mix(c.mixedSeconds);
            EXPECT_EQ(source.IsPlaying(), c.playing) << clip->Name() << ": pitch " << c.pitch << " loop " << c.loop
                                                     << " after " << c.mixedSeconds << " s";
            if (clip == silent) {
                EXPECT_EQ(Peak(mix), 0.0f);
            } else if (c.loop) {
                // Looks at the last 100 frames only, since an early peak would hide a loop that
                // had stopped.
                EXPECT_GT(Peak(mix, mix.size() / 2 - 100), 0.4f) << "still sounding at the end";
            }
            source.Stop();
            // Mixes the fade of the stopped source away; left over, it would sound in the next
            // case, where a silent clip must give a peak of exactly 0.
            Mix(0.01f);
        }
    }
}

TEST_F(MixerTest, StopSilencesTheSourceAfterAShortFade) {
    AudioSource& source = NewSource(Level(1.0f), true);
    source.Play();
    Mix(0.05f);
    source.Stop();
    // The source reports the stop at once, although its voice still fades out in the next mix.
    EXPECT_FALSE(source.IsPlaying());
    const std::vector<float> fade = Mix(0.02f);
    EXPECT_GT(fade[0], 0.0f) << "no click: the cut fades";
    EXPECT_EQ(Peak(fade, AudioMixer::RAMP_FRAMES), 0.0f);
    EXPECT_EQ(engine::GetAudio().Mixer().PlayingCount(), 0);
}

TEST_F(MixerTest, AVolumeChangeReachesAPlayingSoundWithinTheRamp) {
    AudioSource& source = NewSource(Level(1.0f));
    source.Play();
    Mix(0.01f);
    source.SetVolume(0.25f);
    const std::vector<float> mix = Mix(0.02f);
    EXPECT_GT(mix[0], 0.125f) << "glides, does not jump";
    // The target is 0.5 × 0.25 = 0.125, reached at frame RAMP_FRAMES; the index is doubled because
    // each frame has two samples.
    EXPECT_FLOAT_EQ(mix[2 * AudioMixer::RAMP_FRAMES], 0.125f);
}

TEST_F(MixerTest, WhenEveryVoiceIsBusyTheOldestOneShotGivesWayAndLoopsAreNeverCut) {
    engine::LogCapture capture;
    std::vector<AudioSource*> sources;
    // The <= makes one source more than there are voices, so the last Play() has to take the voice
    // of the first.
    for (int i = 0; i <= AudioMixer::VOICE_COUNT; ++i) {
        sources.push_back(&NewSource(Level(1.0f)));
        sources.back()->Play();
    }
    EXPECT_FALSE(sources.front()->IsPlaying());
    EXPECT_TRUE(sources.back()->IsPlaying());
    EXPECT_EQ(engine::GetAudio().Mixer().PlayingCount(), AudioMixer::VOICE_COUNT);

    // Restarted as loops, the sources take over the voices of the one-shots until only loops are
    // left, and the last source finds none to take.
    for (AudioSource* source : sources) {
        source->SetLoop(true);
        source->Play();
    }
    EXPECT_FALSE(sources.back()->IsPlaying()) << "all voices hold loops";
    // Counted over the whole test: only the refused loop warns, not the one-shots that gave way.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "[Audio]"), 1);
}

// The output is not switched to a buffer here, so running frames is what has to move the voices
// on.
TEST(AudioNullOutput, VoicesKeepTimeWithTheUnscaledClock) {
    engine::Context context;
    AudioSource& source = engine::Object::Create("speaker")->AddComponent<AudioSource>();
    source.SetClip(Level(0.3f));
    source.Play();
    context.time.SetTimeScale(0.0f);
    context.loop.RunFrame(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    context.loop.RunFrame(0.2f);
    EXPECT_FALSE(source.IsPlaying()) << "0.4 s of real time have passed a 0.3 s clip, paused game or not";
}

TEST(AudioSource, WithoutAClipNothingPlays) {
    engine::Context context;
    AudioSource& source = engine::Object::Create("speaker")->AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
