/*
 * Opens the audio device under drivers chosen through environment variables: SDL's disk driver,
 * which writes the mix to a file that can be read back, and a name that matches no driver, which
 * makes opening fail. The variables must be set before OpenDevice(), and ScopedEnvironment is
 * declared ahead of the Context so that they outlast it. The disk file grows in its own time, so
 * WaitForSize paces the first test by bytes written instead of by frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AudioDevice;

/// Sets environment variables for the life of the object, then puts the old values back.
class ScopedEnvironment {
public:
    // The old value is copied because setenv may invalidate the pointer getenv returned. The name
    // is kept as a bare pointer, so it must outlive this object, as a string literal does.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        // Newest first, so a variable set twice ends at its first value: going from A to B to C
        // saves A and B, and puts back B, then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first, it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first);
            }
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

/// Waits (up to five seconds) until the file holds at least `bytes`; answers its size.
std::uintmax_t WaitForSize(const std::filesystem::path& file, std::uintmax_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::error_code ec;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        // Until the driver has created the file, file_size sets ec and the loop keeps waiting.
        if (!ec && size >= bytes) return size;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // After a timeout the size may still fall short of the request, so the caller has to compare
    // it.
    return std::filesystem::file_size(file, ec);
}

TEST(AudioDevice, TheDiskDriverWritesSilenceBeforeASoundAndTheSoundAfter) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "mix.raw";
    ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "disk");
    environment.Set("SDL_DISKAUDIOFILE", file.string());
    engine::Context context;
    AudioDevice& audio = engine::GetAudio();
    ASSERT_TRUE(audio.OpenDevice());
    ASSERT_EQ(audio.GetOutput(), AudioDevice::Output::Device);

    // Bytes in one device buffer: two channels of float samples per frame.
    constexpr std::uintmax_t BUFFER_BYTES = AudioDevice::DEVICE_BUFFER_FRAMES * 2 * sizeof(float);
    engine::AudioSource& source = engine::Object::Create("speaker")->AddComponent<engine::AudioSource>();
    engine::Tone tone;
    tone.duration = 1.0f;
    source.SetClip(engine::RenderTones("hum", {tone}, 0.5f));
    // Looping keeps the one-second tone sounding however long the waits below take.
    source.SetLoop(true);
    const std::uintmax_t before = WaitForSize(file, 3 * BUFFER_BYTES);
    source.Play();
    const std::uintmax_t after = WaitForSize(file, before + 6 * BUFFER_BYTES);
    audio.UseNull();
    ASSERT_GE(after, before + 6 * BUFFER_BYTES) << "the disk driver kept writing";

    std::vector<float> written(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(written.data()), written.size() * sizeof(float));
    // Takes byte offsets, as WaitForSize answers them, and turns them into sample indexes: byte 80
    // is sample 20 with four-byte floats. The second bound keeps the index inside what was read.
    auto peak = [&](std::uintmax_t fromByte, std::uintmax_t toByte) {
        float largest = 0.0f;
        for (std::uintmax_t i = fromByte / sizeof(float); i < toByte / sizeof(float) && i < written.size();
             ++i) {
            largest = std::max(largest, std::abs(written[i]));
        }
        return largest;
    };
    EXPECT_EQ(peak(0, before), 0.0f) << "mixed before the sound started";
    // The first two buffers after the measured size are skipped, as they may have been mixed
    // before Play() took effect.
    EXPECT_GT(peak(before + 2 * BUFFER_BYTES, after), 0.3f) << "the tone is in the file";
}

TEST(AudioDevice, WithoutADeviceOneWarningAndTheGameRunsSilentKeepingTime) {
    ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    engine::Context context;
    engine::LogCapture capture;
    AudioDevice& audio = engine::GetAudio();
    EXPECT_FALSE(audio.OpenDevice());
    // The second attempt fails like the first but must not warn again, which the count of 1 below
    // checks.
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "[Audio]: no audio device"), 1);
    EXPECT_EQ(audio.GetOutput(), AudioDevice::Output::Null);

    engine::AudioSource& source = engine::Object::Create("speaker")->AddComponent<engine::AudioSource>();
    source.SetClip(engine::RenderTones("beep", {engine::Tone{}}, 0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // No device asks for samples here, so the frame's quarter of a second is what carries the beep
    // past its end.
    context.loop.RunFrame(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
