/*
 * Checks how audio.json becomes audio settings: sound effects turned into clips, music kept as a
 * score, and vibration lengths. The shipped file is read once for its contents and twice more to
 * compare the clips made for the null output with those made for one that is heard. The output has
 * to be chosen before reading, since the clips are made during the read. Faulty files are built in
 * memory and must give no settings at all, with every fault listed on the file.
 */
#include "game/core/audio/controller_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/context.h"

namespace game {
namespace {

TEST(AudioSettingsContent, TheGamesFileMakesEverySoundReadsTheMusicsScoreAndTheVibrations) {
    engine::Context context;
    engine::ContentFile file = engine::ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/audio.json");
    std::shared_ptr<AudioSettings> settings = ReadAudioSettings(file);
    // An assertion and not an expectation, because the lines below dereference the settings.
    ASSERT_TRUE(settings) << (file.HasErrors() ? file.Errors().front() : "");
    const Sounds& sounds = settings->Sounds();
    for (const engine::AudioClipPtr& clip : {sounds.assembleSound, sounds.loseSound, sounds.coinSound,
                                             sounds.buttonSound, sounds.winSound, sounds.powerupSound}) {
        ASSERT_TRUE(clip);
        // The bounds are loose on purpose: they catch an empty or runaway effect without tying the
        // test to exact lengths.
        EXPECT_GT(clip->Length(), 0.03f) << clip->Name();
        EXPECT_LT(clip->Length(), 2.0f) << clip->Name();
    }
    EXPECT_FALSE(settings->Music().gameMusic) << "the music is made by the controller, for an output that is heard";
    // The length is worked out from the score alone, so no music has to be rendered to check it.
    EXPECT_GT(engine::MusicLength(settings->musicScores.gameMusic), 30.0f);
    EXPECT_EQ(settings->Vibrations().shortVibration, 30);
    EXPECT_EQ(settings->Vibrations().longVibration, 250);
}

TEST(AudioSettingsContent, ForTheNullOutputTheSoundsAreSilentClipsOfTheLengthsTheyHaveWhenHeard) {
    // Reads the file afresh on each call, so the clips depend on the output in force at that
    // moment.
    const auto read = [] {
        engine::ContentFile file = engine::ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/audio.json");
        return ReadAudioSettings(file);
    };
    engine::Context context;  // the null output, as a headless run has
    const std::shared_ptr<AudioSettings> unheard = read();
    // Switched between the two reads. The first settings keep the silent clips they were made
    // with.
    engine::GetAudio().UseBuffer();
    const std::shared_ptr<AudioSettings> heard = read();
    ASSERT_TRUE(unheard && heard);
    // Pointers to members, so that the same effect is picked from both sets of settings in each
    // turn.
    for (const auto field : {&Sounds::assembleSound, &Sounds::loseSound, &Sounds::coinSound, &Sounds::buttonSound,
                             &Sounds::winSound, &Sounds::powerupSound, &Sounds::rocketSound}) {
        const engine::AudioClip& silent = *(unheard->sounds.*field);
        const engine::AudioClip& sound = *(heard->sounds.*field);
        EXPECT_TRUE(silent.Silent()) << silent.Name();
        EXPECT_FALSE(sound.Silent()) << sound.Name();
        // Equal frame counts mean a sound ends at the same moment with or without a device, so
        // anything that waits for its end behaves alike in a headless run.
        EXPECT_EQ(silent.Frames(), sound.Frames()) << sound.Name();
        EXPECT_EQ(silent.Channels(), sound.Channels()) << sound.Name();
    }
}

TEST(AudioSettingsContent, FaultsAreNamedByFileAndPathAndNothingIsMade) {
    struct Case {
        const char* change;  // replaces the coin sound's tone
        // Part of the expected error line. Some cases give only the path, leaving the rest of the
        // wording free.
        const char* error;
    };
    const Case cases[] = {
        {R"({"note": "H4", "duration": 0.1})",
         "audio.json: sounds.coinSound.tones[0].note: \"H4\" is not a note"},
        {R"({"note": "A4"})", "audio.json: sounds.coinSound.tones[0].duration: required field is missing"},
        {R"({"note": "A4", "duration": 0.1, "wave": "saw"})", "sounds.coinSound.tones[0].wave"},
        {R"({"note": "A4", "duration": 0.1, "volum": 1})", "sounds.coinSound.tones[0].volum"},
        {R"({"duration": 0.1})", "sounds.coinSound.tones[0]: needs a pitch"},
    };
    for (const Case& c : cases) {
        engine::Context context;
        // A valid tone sound for the other five effects, so the coin sound is the only faulty one.
        const std::string tone = "{\"peak\": 0.5, \"tones\": [{\"note\": \"A4\", \"duration\": 0.1}]}";
        const std::string coin = std::string("{\"peak\": 0.5, \"tones\": [") + c.change + "]}";
        // The bar's lead adds up to 2 + 3 = 5 beats, a second fault present in every case and far
        // from the coin sound.
        const std::string text =
            "{\"sounds\": {\"assembleSound\": " + tone + ", \"loseSound\": " + tone +
            ", \"coinSound\": " + coin + ", \"buttonSound\": " + tone + ", \"winSound\": " + tone +
            ", \"powerupSound\": " + tone +
            "}, \"music\": {\"gameMusic\": {\"tempo\": 90, \"peak\": 0.3, \"bars\": [{\"chord\": [\"C3\"], "
            "\"lead\": \"E5:2 G5:3\"}]}}, \"vibrations\": {\"shortVibration\": 30, \"longVibration\": 250}}";
        engine::ContentFile file = engine::ContentFile::Parse("audio.json", text);
        EXPECT_EQ(ReadAudioSettings(file), nullptr) << c.change;
        bool named = false;
        // Any line may match, so the test does not depend on the order in which faults are
        // reported.
        for (const std::string& line : file.Errors())
            named = named || line.find(c.error) != std::string::npos;
        EXPECT_TRUE(named) << c.change << " -> " << (file.HasErrors() ? file.Errors().front() : "(no error)");
        bool barReported = false;
        for (const std::string& line : file.Errors()) {
            barReported = barReported || line.find("music.gameMusic.bars[0].lead: the notes last 5 beats") !=
                                             std::string::npos;
        }
        EXPECT_TRUE(barReported) << "every fault of the file is listed, not only the first";
    }
}

}  // namespace
}  // namespace game
