/*
 * Takes the audio start-up module from its JSON entry to a running controller. A small audio.json
 * is written to a temporary folder, the module is read from an entry naming it, and StartUp() runs
 * it after the preferences on a start-up object. The sound effects are there as soon as start-up
 * returns, but the music is made on a worker and appears only when TakeMadeMusic() collects it.
 * Whether it is made at all depends on the audio output, so a test that wants music must choose
 * the buffer output before StartUp().
 */
#include "game/core/startup/audio_init_module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/initialiser.h"
#include "game/core/prefs/settings_content.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// The score is a single bar to keep the worker's job short. Its lead is one note of 4 beats, and
// at 120 beats a minute that gives 4 x 60 / 120 = 2 s, the length checked below.
constexpr const char* SMALL_AUDIO = R"({
  "sounds": {
    "assembleSound": {"peak": 0.5, "tones": [{"note": "C5", "duration": 0.05}]},
    "loseSound": {"peak": 0.5, "tones": [{"note": "C4", "duration": 0.05}]},
    "coinSound": {"peak": 0.5, "tones": [{"note": "E6", "duration": 0.05}]},
    "buttonSound": {"peak": 0.5, "tones": [{"note": "A5", "duration": 0.05}]},
    "winSound": {"peak": 0.5, "tones": [{"note": "G5", "duration": 0.05}]},
    "powerupSound": {"peak": 0.5, "tones": [{"note": "C6", "duration": 0.05}]}
  },
  "music": {"gameMusic": {"tempo": 120, "peak": 0.3, "bars": [{"chord": ["C3", "E4", "G4"], "lead": "C5:4"}]}},
  "vibrations": {"shortVibration": 30, "longVibration": 250}
})";

/// Runs the start-up of `audio` (with the preferences it needs) on a new "Initialiser" object.
engine::Object* StartUp(const std::shared_ptr<AudioControllerInitModule>& audio) {
    engine::ContentFile prefsFile = engine::ContentFile::Parse("prefs.json", R"({"settings": [
        {"key": "Vibration", "type": "Bool", "default": true}, {"key": "Volume", "type": "Float", "default": 1.0},
        {"key": "Coins", "type": "Int", "default": 0}, {"key": "CurrentLevelNumber", "type": "Int", "default": 1}]})");
    auto prefs = std::make_shared<PrefsInitModule>();
    prefs->prefsSettings = ReadPrefsSettings(prefsFile);
    auto modules = std::make_shared<ProjectInitSettings>();
    // The order matters: the audio controller starts with the stored volume and vibration, so the
    // preferences have to be set up before it.
    modules->initModules = {prefs, audio};
    engine::Object* startup = engine::Object::Create("Initialiser");
    // The modules' creation steps run within this call, which is why the tests can look for the
    // controller right after StartUp() without running a frame.
    startup->AddComponent<Initialiser>(modules, nullptr);
    return startup;
}

std::shared_ptr<AudioControllerInitModule> ReadSmallAudio(const testing_support::TempFolder& folder) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader below opens the file.
    std::ofstream(folder.Path() / "audio.json") << SMALL_AUDIO;
    engine::ContentFile entryFile = engine::ContentFile::Parse(
        "init.json", R"({"module": "AudioControllerInitModule", "audioSettings": "audio.json"})");
    std::vector<std::string> errors;
    std::shared_ptr<AudioControllerInitModule> audio =
        ReadAudioControllerInitModule(entryFile.Root(), folder.Path(), errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return audio;
}

TEST(AudioControllerInitModule, ReadFromItsEntryItStartsTheControllerAndTheMusicOnceMadeOnTheStartupObject) {
    testing_support::TempFolder folder;
    engine::Context context;
    // Chosen before start-up, because the null output that a new context begins with would leave
    // the music unmade.
    engine::GetAudio().UseBuffer();  // an output that is heard, as a device is
    std::shared_ptr<AudioControllerInitModule> audio = ReadSmallAudio(folder);
    ASSERT_TRUE(audio->audioSettings);
    EXPECT_TRUE(audio->playRandomMusic) << "the default";
    EXPECT_EQ(audio->moduleName, "Audio Controller");

    engine::Object* startup = StartUp(audio);
    AudioController* controller = AudioController::Instance();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->targetGameObject.Get(), startup);
    // The worker makes the music while frames go by; each frame takes it in once it is there.
    for (int frame = 0; frame < 2000 && !AudioController::Music().gameMusic; ++frame) {
        // 2000 turns of 5 ms give the worker at least 10 s before the test gives up. The loop ends
        // as soon as the clip is there.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // No frames run in this test, so the finished music has to be collected by hand. This same
        // call also starts it playing, as the checks below show.
        AudioController::TakeMadeMusic();
    }
    ASSERT_TRUE(AudioController::Music().gameMusic) << "made within 10 s";
    EXPECT_FLOAT_EQ(AudioController::Music().gameMusic->Length(), 2.0f) << "one bar of 4 beats at 120";
    // The pool was not enlarged for the music, so one source fewer is idle for sound effects while
    // it plays.
    EXPECT_EQ(controller->audioSources.size(), 4u) << "the music took one of the four pooled sources";
    ASSERT_EQ(controller->activeMusic.size(), 1u);
    EXPECT_TRUE(controller->activeMusic[0]->IsPlaying());
    EXPECT_EQ(controller->activeMusic[0]->Clip(), AudioController::Music().gameMusic);
}

TEST(AudioControllerInitModule, WithoutAnOutputThatIsHeardTheMusicIsNeitherMadeNorPlayed) {
    testing_support::TempFolder folder;
    engine::Context context;  // the null output, as a headless run has
    StartUp(ReadSmallAudio(folder));
    // Collecting finds nothing here, and the controller itself is nevertheless up and has its
    // sound effects.
    AudioController::TakeMadeMusic();
    ASSERT_TRUE(AudioController::Instance());
    EXPECT_FALSE(AudioController::Music().gameMusic);
    EXPECT_TRUE(AudioController::Instance()->activeMusic.empty());
    EXPECT_TRUE(AudioController::Sounds().coinSound) << "the sound effects keep time without a device";
}

TEST(AudioControllerInitModule, AnUnreadableSettingsFileIsNamedInTheErrors) {
    testing_support::TempFolder folder;
    engine::Context context;
    engine::ContentFile entryFile = engine::ContentFile::Parse(
        "init.json",
        R"({"module": "AudioControllerInitModule", "audioSettings": "missing.json", "playRandomMusic": false})");
    std::vector<std::string> errors;
    std::shared_ptr<AudioControllerInitModule> audio =
        ReadAudioControllerInitModule(entryFile.Root(), folder.Path(), errors);
    // Exactly one error: the unreadable file is reported once, with no follow-up errors about the
    // settings it should have held.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.json"), std::string::npos) << errors[0];
    EXPECT_FALSE(audio->audioSettings);
    // The rest of the entry is still read, so the module comes back with its own fields filled in
    // and only the audio settings null.
    EXPECT_FALSE(audio->playRandomMusic);
}

}  // namespace
}  // namespace game
