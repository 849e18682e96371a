#pragma once
/// The start-up module of the audio controller ("Audio Controller").

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "game/core/audio/controller_settings.h"
#include "game/core/startup/init_module.h"

namespace game {

/// Creates the AudioController on the start-up object with `audioSettings`; with `playRandomMusic`, starts
/// the music.
class AudioControllerInitModule : public InitModule {
public:
    AudioControllerInitModule() : InitModule("Audio Controller") {}

    std::shared_ptr<AudioSettings> audioSettings;
    bool playRandomMusic = true;

    void CreateComponent(Initialiser& initialiser) override;
};

/// Reads an "AudioControllerInitModule" entry of init.json: "audioSettings" names the audio settings file
/// (relative to `contentFolder`), which is read and checked with it; "playRandomMusic" is optional (true).
/// The problems of the named file are appended to `namedFileErrors`; those of the entry go to its own file.
std::shared_ptr<AudioControllerInitModule> ReadAudioControllerInitModule(
    const engine::ContentNode& entry, const std::filesystem::path& contentFolder,
    std::vector<std::string>& namedFileErrors);

}  // namespace game
