#pragma once
/// The audio settings content asset: the game's sound effects, its music and its vibration lengths, read
/// from content/audio.json. The sound effects are synthesised when the file is read, for an output that is
/// heard (for the null output they are silent clips of the same lengths, which keep time alike); the music,
/// a tenth of a second's work, only for an output that is heard, on a worker thread (AudioController).

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/music_synth.h"
#include "engine/content/content_reader.h"

namespace game {

/// The sound effects, and who plays each.
struct Sounds {
    /// A part dropped onto a snap point.
    engine::AudioClipPtr assembleSound;
    /// The rover losing contact.
    engine::AudioClipPtr loseSound;
    /// A coin picked up.
    engine::AudioClipPtr coinSound;
    /// Every button of the screens and the settings panel.
    engine::AudioClipPtr buttonSound;
    /// A level completed.
    engine::AudioClipPtr winSound;
    /// A part's control button pressed.
    engine::AudioClipPtr powerupSound;
    /// The rocket's roar, as long as its burn; without one the rocket burns silently.
    engine::AudioClipPtr rocketSound;
};

struct Music {
    /// Loops for the whole run.
    engine::AudioClipPtr gameMusic;
};

/// What the Music record's clips are made from.
struct MusicScores {
    engine::MusicScore gameMusic;
};

/// Vibration lengths in milliseconds.
struct Vibrations {
    /// A coin picked up.
    int shortVibration = 0;
    /// The rover breaking apart.
    int longVibration = 0;
};

class AudioSettings {
public:
    static constexpr const char* FILE_NAME = "audio.json";

    /// Empty as read: the controller has it made from `musicScores`.
    game::Music music;
    game::MusicScores musicScores;
    game::Sounds sounds;
    game::Vibrations vibrations;

    const game::Music& Music() const { return music; }
    const game::Sounds& Sounds() const { return sounds; }
    const game::Vibrations& Vibrations() const { return vibrations; }
};

/// The asset described by `file` (content/audio.json), its sound effects made for the current context's
/// output (synthesised, or silent for the null one) and its music's score read (the music itself is not made
/// here), or nullptr when the file has
/// errors (they are in file.Errors(), one line each naming the file, the JSON path and the problem). Nothing
/// is synthesised from a file with errors. The format is described in docs/content-format.md.
std::shared_ptr<AudioSettings> ReadAudioSettings(engine::ContentFile& file);

/// Whether the sound reaches a player: the null output (a headless run) only keeps time, so nothing is
/// synthesised for it.
bool OutputIsHeard();

}  // namespace game
