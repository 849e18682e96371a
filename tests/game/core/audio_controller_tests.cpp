/*
 * Exercises the audio controller through its static calls and reads back the source lists it
 * keeps. For each test the fixture sets up preferences, a start-up object and short generated
 * clips. Start() then runs Init on a new controller, after which the static calls act on that one
 * through Instance(). Time passes only in the frames a test runs, so frame lengths are chosen
 * against the 0.2 s and 1 s clips. Stored values that Init should pick up have to be written
 * before Start().
 */
#include "game/core/audio/controller.h"

#include <gtest/gtest.h>

#include "engine/audio/synth.h"
#include "engine/audio/vibrator.h"
#include "engine/core/context.h"
#include "game/core/audio/controller_cases.h"
#include "game/core/audio/vibration.h"
#include "game/core/prefs/settings_content.h"
#include "game/core/tween/tween.h"

namespace game {
namespace {

using Key = PrefsSettings::Key;
using engine::LogLevel;

// The release is zeroed so that no fade-out has to be reckoned with when a test compares frame
// times with `seconds`.
engine::AudioClipPtr Beep(float seconds) {
    engine::Tone tone;
    tone.duration = seconds;
    tone.release = 0.0f;
    return engine::RenderTones("beep", {tone}, 0.5f);
}

/// A started game: preferences from the game's definitions, a start-up object, a tween scheduler and
/// audio settings with 0.2 s sounds and a 1 s music clip. The audio output is the null one, which keeps
/// time with the frames the test runs.
class AudioControllerTest : public testing::Test {
protected:
    AudioControllerTest() {
        engine::ContentFile prefsFile = engine::ContentFile::Parse("prefs.json", R"({"settings": [
            {"key": "Vibration", "type": "Bool", "default": true}, {"key": "Volume", "type": "Float", "default": 1.0},
            {"key": "Coins", "type": "Int", "default": 0}, {"key": "CurrentLevelNumber", "type": "Int", "default": 1}]})");
        prefs = ReadPrefsSettings(prefsFile);
        prefs->Init();
        target->AddComponent<Tween>().Init(16, 4, 0, false);
        // Only these two effects get a clip. The others, winSound among them, stay null, and the
        // missing-clip test depends on that.
        settings->sounds.coinSound = Beep(0.2f);
        settings->sounds.buttonSound = Beep(0.2f);
        settings->music.gameMusic = Beep(1.0f);
        settings->vibrations = {30, 250};
    }

    // The local shared pointer ends with this function, so the reference is good only for a
    // controller that Init accepted and that is kept elsewhere. A second call in one test is
    // refused, and its result should not be used.
    AudioController& Start() {
        auto controller = std::make_shared<AudioController>();
        controller->Init(settings, target);
        return *controller;
    }

    // Declared first so that it exists before Object::Create runs in the initialiser of `target`,
    // and is destroyed after the other members.
    engine::Context context;
    std::shared_ptr<PrefsSettings> prefs;
    engine::Object* target = engine::Object::Create("Initialiser");
    std::shared_ptr<AudioSettings> settings = std::make_shared<AudioSettings>();
};

TEST_F(AudioControllerTest, FiveSoundsAtOnceGrowThePoolByOneAndLaterSoundsReuseIt) {
    AudioController& controller = Start();
    ASSERT_EQ(AudioController::Instance(), &controller);
    EXPECT_EQ(controller.audioSources.size(), 4u);
    // No frame runs inside the loop, so every earlier sound is still playing. Four sounds use up
    // the initial pool, and the fifth finds no idle source and adds one.
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(AudioController::Sounds().coinSound);
    EXPECT_EQ(controller.audioSources.size(), 5u);
    EXPECT_EQ(controller.activeSounds.size(), 5u);
    for (const auto& source : controller.audioSources) EXPECT_TRUE(source->IsPlaying());

    // 0.25 s is past the end of the 0.2 s clips, so all five sources are idle before the next
    // sound asks for one.
    context.loop.RunFrame(0.25f);
    AudioController::PlaySound(AudioController::Sounds().buttonSound);
    EXPECT_EQ(controller.audioSources.size(), 5u) << "an idle pooled source is reused, the fifth stays";
    EXPECT_EQ(controller.activeSounds.size(), 5u) << "each source is listed once";
    // With every source idle, the first in the list is the one taken.
    EXPECT_TRUE(controller.audioSources[0]->IsPlaying());
    EXPECT_EQ(controller.audioSources[0]->Clip(), AudioController::Sounds().buttonSound);
}

TEST_F(AudioControllerTest, VolumeReachesEveryActiveSourceAndIsStored) {
    // Stored before Start(), because Init is where the controller takes its volume from.
    PrefsSettings::SetFloat(Key::Volume, 0.8f);
    AudioController& controller = Start();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.8f) << "read from the preferences at Init";
    // The second argument scales the stored volume, 0.8 x 0.5 = 0.4, and the third is the pitch.
    AudioController::PlaySound(AudioController::Sounds().coinSound, 0.5f, 1.5f);
    EXPECT_FLOAT_EQ(controller.activeSounds[0]->Volume(), 0.4f) << "stored volume x percentage";
    EXPECT_FLOAT_EQ(controller.activeSounds[0]->Pitch(), 1.5f);

    float heard = -1.0f;
    AudioController::OnVolumeChanged().Subscribe([&](float volume) { heard = volume; });
    AudioController::SetVolume(0.0f);
    AudioController::PlaySound(AudioController::Sounds().coinSound);
    AudioController::PlayRandomMusic();
    // No frame has run, so the first coin sound still holds its source and the second had to take
    // another. Music is listed apart, in activeMusic.
    ASSERT_EQ(controller.activeSounds.size(), 2u);
    EXPECT_TRUE(controller.activeSounds[1]->IsPlaying())
        << "a sound at volume 0 still takes a source and plays";
    EXPECT_EQ(controller.activeSounds[1]->Volume(), 0.0f);

    AudioController::SetVolume(1.0f);
    EXPECT_EQ(heard, 1.0f);
    // This includes the first sound, which was started at half volume: a volume change writes the
    // plain volume to each active source and does not reapply the percentage given when the sound
    // started.
    for (const auto& source : controller.activeSounds) EXPECT_EQ(source->Volume(), 1.0f);
    ASSERT_EQ(controller.activeMusic.size(), 1u);
    EXPECT_EQ(controller.activeMusic[0]->Volume(), 1.0f);
    EXPECT_TRUE(controller.activeMusic[0]->Loop());
    // The preference name is "settings_" followed by the setting's key.
    EXPECT_EQ(context.preferences.GetFloat("settings_Volume"), 1.0f);
}

TEST_F(AudioControllerTest, AudioCountsAsEnabledFromAStoredVolumeOfFiveHundredThousandths) {
    Start();
    // The two middle values bracket the limit: it lies above 0.00004 and no higher than 0.00005.
    // Any volume below it counts as off, not just an exact zero.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {0.00004f, false}, {0.00005f, true}, {1.0f, true}};
    for (const auto& [volume, enabled] : cases) {
        // Written through the preferences and not SetVolume, so the check has to follow the stored
        // value, not one remembered from Init.
        PrefsSettings::SetFloat(Key::Volume, volume);
        EXPECT_EQ(AudioController::IsAudioModuleEnabled(), enabled) << volume;
    }
}

TEST_F(AudioControllerTest, InitIsRefusedTwiceAndWithoutSettings) {
    engine::LogCapture capture;
    auto missing = std::make_shared<AudioController>();
    missing->Init(nullptr, target);
    EXPECT_EQ(capture.Count(LogLevel::Error, "[AudioController]: Audio Settings is NULL!"), 1);
    EXPECT_EQ(AudioController::Instance(), nullptr);
    // The clip comes from the fixture's own settings, since no controller has accepted any to hand
    // out.
    AudioController::PlaySound(settings->sounds.coinSound);  // uninitialised: plays nothing, no crash

    AudioController& first = Start();
    Start();
    EXPECT_EQ(capture.Count(LogLevel::Warning, "[Audio Controller]: Module already exists!"), 1);
    EXPECT_EQ(AudioController::Instance(), &first);
    // The refused Init left the first controller's pool as it was, with no second set of sources
    // added.
    EXPECT_EQ(first.audioSources.size(), 4u);
}

TEST_F(AudioControllerTest, AMissingClipIsReportedAndItsSourceStaysSilent) {
    AudioController& controller = Start();
    engine::LogCapture capture;
    AudioController::PlaySound(settings->sounds.winSound);
    EXPECT_EQ(capture.Count(LogLevel::Error, "[AudioController]: Audio clip is null"), 1);
    // The source is claimed and listed as active even though there is nothing for it to play.
    ASSERT_EQ(controller.activeSounds.size(), 1u);
    EXPECT_FALSE(controller.activeSounds[0]->IsPlaying());
}

TEST_F(AudioControllerTest, VibrationFollowsTheStoredSetting) {
    PrefsSettings::SetBool(Key::Vibration, false);
    Start();
    Vibration::Vibrate(AudioController::Vibrations().shortVibration);
    EXPECT_EQ(engine::GetVibrator().Requests(), 0) << "disabled: the vibrator is not asked";

    bool heard = false;
    AudioController::OnVibrationChanged().Subscribe([&](bool state) { heard = state; });
    AudioController::SetVibrationState(true);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(AudioController::IsVibrationModuleEnabled());
    EXPECT_EQ(context.preferences.GetString("settings_Vibration"), "True");
    Vibration::Vibrate(AudioController::Vibrations().longVibration);
    // The count runs over the whole test, so 1 also shows that the refused request above was not
    // held back and sent later.
    EXPECT_EQ(engine::GetVibrator().Requests(), 1);
}

TEST_F(AudioControllerTest, StoppingWithAFadeLowersTheVolumeThenStopsAndForgetsTheSource) {
    AudioController& controller = Start();
    AudioController::PlayRandomMusic();
    // Kept as a plain pointer because the list entry is gone after the stop, while the source
    // itself is still inspected below.
    engine::AudioSource* music = controller.activeMusic.at(0).Get();
    AudioController::StopMusic(music, 0.5f);
    // Halfway through the 0.5 s fade, a volume of 1.0 has dropped to about 0.5. The music must
    // still be playing at this point.
    context.loop.RunFrame(0.25f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Volume(), 0.5f, 0.05f);
    // 0.25 + 0.3 = 0.55 s, just past the fade, so the source is now stopped, its clip cleared and
    // its list entry removed.
    context.loop.RunFrame(0.3f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_TRUE(controller.activeMusic.empty());

    AudioController::PlaySound(AudioController::Sounds().coinSound);
    engine::AudioSource* sound = controller.activeSounds.at(0).Get();
    AudioController::StopSound(sound);
    EXPECT_FALSE(sound->IsPlaying()) << "no fade time: at once";
    EXPECT_TRUE(controller.activeSounds.empty());
}

TEST_F(AudioControllerTest, CasesReportTheirEndOnceAndAutoReleasedCustomSourcesGoAway) {
    AudioController& controller = Start();
    int ended = 0;
    std::shared_ptr<AudioCase> smart = AudioController::PlaySmartSound(AudioController::Sounds().coinSound);
    smart->onAudioEnded = [&] { ++ended; };

    // The `true` asks for automatic release: when its sound ends, the case and its source are
    // removed without a call from the test.
    std::shared_ptr<AudioCaseCustom> custom =
        AudioController::GetCustomSource(true, AudioController::AudioType::Sound);
    ASSERT_EQ(controller.customSources.size(), 1u);
    EXPECT_EQ(controller.audioSources.size(), 4u) << "custom sources are outside the pool";
    custom->source->SetClip(AudioController::Sounds().buttonSound);
    custom->Play();

    context.loop.RunFrame(0.1f);
    EXPECT_EQ(ended, 0);
    context.loop.RunFrame(0.15f);
    // The 0.2 s clips end in the frame before, at 0.25 s. This extra frame lets the end be noticed
    // and would show a callback that fires again.
    context.loop.RunFrame(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(controller.customSources.empty());
    EXPECT_TRUE(controller.activeCustomSourcesCases.empty());
    // The test still holds the case, so only its reference to the source has gone empty.
    EXPECT_FALSE(custom->source) << "the released source was removed from its object";
}

}  // namespace
}  // namespace game
