#include "game/core/startup/audio_init_module.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/startup/init_module_core.h"
#include "game/core/startup/initialiser.h"
#include "game/core/prefs/settings_content.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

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

TEST(AudioControllerInitModule, ReadFromItsEntryItStartsTheControllerAndTheMusicOnTheStartupObject) {
    testing_support::TempFolder folder;
    std::ofstream(folder.Path() / "audio.json") << SMALL_AUDIO;
    engine::Context context;
    engine::ContentFile entryFile = engine::ContentFile::Parse(
        "init.json", R"({"module": "AudioControllerInitModule", "audioSettings": "audio.json"})");
    std::vector<std::string> errors;
    std::shared_ptr<AudioControllerInitModule> audio =
        ReadAudioControllerInitModule(entryFile.Root(), folder.Path(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(audio->audioSettings);
    EXPECT_TRUE(audio->playRandomMusic) << "the default";
    EXPECT_EQ(audio->moduleName, "Audio Controller");

    engine::ContentFile prefsFile = engine::ContentFile::Parse("prefs.json", R"({"settings": [
        {"key": "Vibration", "type": "Bool", "default": true}, {"key": "Volume", "type": "Float", "default": 1.0},
        {"key": "Coins", "type": "Int", "default": 0}, {"key": "CurrentLevelNumber", "type": "Int", "default": 1}]})");
    auto prefs = std::make_shared<PrefsInitModule>();
    prefs->prefsSettings = ReadPrefsSettings(prefsFile);
    auto modules = std::make_shared<ProjectInitSettings>();
    modules->initModules = {prefs, audio};
    engine::Object* startup = engine::Object::Create("Initialiser");
    startup->AddComponent<Initialiser>(modules, nullptr);

    AudioController* controller = AudioController::Instance();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->targetGameObject.Get(), startup);
    EXPECT_EQ(controller->audioSources.size(), 4u) << "the music took one of the four pooled sources";
    ASSERT_EQ(controller->activeMusic.size(), 1u);
    EXPECT_TRUE(controller->activeMusic[0]->IsPlaying());
    EXPECT_EQ(controller->activeMusic[0]->Clip(), AudioController::Music().gameMusic);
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
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.json"), std::string::npos) << errors[0];
    EXPECT_FALSE(audio->audioSettings);
    EXPECT_FALSE(audio->playRandomMusic);
}

}  // namespace
}  // namespace game
