// Sound: what mixing one second of audio costs the audio thread, what a sound started through the audio
// controller costs the main thread, and what making the game's clips costs: the sound effects as start-up
// reads them, the music as the audio controller's worker thread makes it.
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_synth.h"
#include "engine/audio/synth.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/prefs/settings_content.h"

namespace {

using engine::AudioDevice;

engine::AudioClipPtr Tone(float seconds, float hertz, engine::Waveform wave) {
    engine::Tone tone;
    tone.duration = seconds;
    tone.frequency = hertz;
    tone.wave = wave;
    return engine::RenderTones("tone", {tone}, 0.3f);
}

/// Mixes one second of audio in device-sized buffers with `state.range(0)` looping voices, half of them
/// pitched off 1 so the interpolation runs at a fractional read position.
void BM_MixOneSecond(benchmark::State& state) {
    engine::Context context;
    AudioDevice& audio = engine::GetAudio();
    audio.UseBuffer();
    const int voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) {
        engine::AudioSource& source = engine::Object::Create("speaker")->AddComponent<engine::AudioSource>();
        source.SetClip(Tone(2.0f, 220.0f * static_cast<float>(i + 1), engine::Waveform::Warm));
        source.SetLoop(true);
        source.SetVolume(0.5f);
        source.SetPitch(i % 2 == 0 ? 1.0f : 1.0f + 0.01f * static_cast<float>(i));
        source.Play();
    }
    std::vector<float> buffer(AudioDevice::DEVICE_BUFFER_FRAMES * 2);
    const int buffers = (engine::AUDIO_SAMPLE_RATE + AudioDevice::DEVICE_BUFFER_FRAMES - 1) /
                        AudioDevice::DEVICE_BUFFER_FRAMES;
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        for (int b = 0; b < buffers; ++b) {
            audio.Mixer().Mix(buffer.data(), AudioDevice::DEVICE_BUFFER_FRAMES);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / state.iterations());
    state.counters["voices_playing"] = audio.Mixer().PlayingCount();
}
BENCHMARK(BM_MixOneSecond)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

/// AudioController::PlaySound of a short clip, as a coin pick-up does, with the pool warm.
void BM_PlaySound(benchmark::State& state) {
    engine::Context context;
    engine::ContentFile prefsFile = engine::ContentFile::Parse("prefs.json", R"({"settings": [
        {"key": "Vibration", "type": "Bool", "default": true}, {"key": "Volume", "type": "Float", "default": 1.0},
        {"key": "Coins", "type": "Int", "default": 0}, {"key": "CurrentLevelNumber", "type": "Int", "default": 1}]})");
    std::shared_ptr<game::PrefsSettings> prefs = game::ReadPrefsSettings(prefsFile);
    prefs->Init();
    auto settings = std::make_shared<game::AudioSettings>();
    settings->sounds.coinSound = Tone(0.05f, 880.0f, engine::Waveform::Triangle);
    std::make_shared<game::AudioController>()->Init(settings, engine::Object::Create("Initialiser"));
    const engine::AudioClipPtr& coin = game::AudioController::Sounds().coinSound;
    engine::GetAudio().UseBuffer();
    std::vector<float> buffer(AudioDevice::DEVICE_BUFFER_FRAMES * 2);
    // Warm: the pool and the active list reach the size this loop needs.
    for (int i = 0; i < 8; ++i) game::AudioController::PlaySound(coin);
    engine::GetAudio().Mixer().StopAll();
    engine::GetAudio().Mixer().Mix(buffer.data(), AudioDevice::DEVICE_BUFFER_FRAMES);
    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        game::AudioController::PlaySound(coin, 1.0f, 1.0f);
        state.PauseTiming();
        engine::GetAudio().Mixer().Mix(buffer.data(), AudioDevice::DEVICE_BUFFER_FRAMES);  // ~21 ms: it ends
        engine::GetAudio().Mixer().Mix(buffer.data(), AudioDevice::DEVICE_BUFFER_FRAMES);
        engine::GetAudio().Mixer().Mix(buffer.data(), AudioDevice::DEVICE_BUFFER_FRAMES);
        state.ResumeTiming();
    }
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / state.iterations());
    state.counters["pool_size"] = static_cast<double>(game::AudioController::Instance()->audioSources.size());
}
BENCHMARK(BM_PlaySound)->Unit(benchmark::kMicrosecond);

/// Reading content/audio.json as a start with a sound device does: checking it and synthesising its sound
/// effects (for the null output of a headless start they are silent clips, made for nothing). The effects are
/// kept for the process after the first reading (clip_cache.h), so only a first reading is the cold cost: one
/// iteration, and nothing before it in this program makes those clips.
void BM_ReadAudioSettingsCold(benchmark::State& state) {
    engine::Context context;
    engine::GetAudio().UseBuffer();  // an output that is heard, as a device is
    for (auto _ : state) {
        engine::ContentFile file =
            engine::ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/audio.json");
        std::shared_ptr<game::AudioSettings> settings = game::ReadAudioSettings(file);
        if (!settings) state.SkipWithError("content/audio.json has errors");
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_ReadAudioSettingsCold)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The game music synthesised from its score, every iteration afresh (past the process's cache): what
/// the controller's worker thread does once for a start with a sound device.
void BM_SynthesiseGameMusic(benchmark::State& state) {
    engine::Context context;
    engine::ContentFile file = engine::ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/audio.json");
    const std::shared_ptr<game::AudioSettings> settings = game::ReadAudioSettings(file);
    if (!settings) {
        state.SkipWithError("content/audio.json has errors");
        return;
    }
    const engine::MusicScore& score = settings->musicScores.gameMusic;
    for (auto _ : state) benchmark::DoNotOptimize(engine::SynthesiseMusic("gameMusic", score));
    state.counters["music_seconds"] = engine::MusicLength(score);
}
BENCHMARK(BM_SynthesiseGameMusic)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
