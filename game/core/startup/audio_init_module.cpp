/*
 * Reads the audio controller's entry in the start-up list into a module which, when it runs,
 * builds the controller from those settings and optionally starts random music.
 */
#include "game/core/startup/audio_init_module.h"

#include "game/core/audio/controller.h"
#include "game/core/startup/initialiser.h"

namespace game {

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    std::make_shared<AudioController>()->Init(audioSettings, &initialiser.GetObject());
    // PlayRandomMusic is static and is handed no controller, so Init has to come first.
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

std::shared_ptr<AudioControllerInitModule> ReadAudioControllerInitModule(
    const engine::ContentNode& entry, const std::filesystem::path& contentFolder,
    std::vector<std::string>& namedFileErrors) {
    auto module = std::make_shared<AudioControllerInitModule>();
    module->playRandomMusic = entry.BoolOr("playRandomMusic", module->playRandomMusic);
    const std::string fileName = entry.String("audioSettings");
    // Without a file name audioSettings stays null, but playRandomMusic has already been taken
    // from the entry.
    if (fileName.empty()) return module;
    engine::ContentFile audioFile = engine::ContentFile::Load(contentFolder / fileName);
    module->audioSettings = ReadAudioSettings(audioFile);
    namedFileErrors.insert(namedFileErrors.end(), audioFile.Errors().begin(), audioFile.Errors().end());
    return module;
}

}  // namespace game
