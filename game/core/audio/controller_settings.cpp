/*
 * Turns the audio content file into an AudioSettings. Sounds are first read into recipes of tones
 * and the music into a score of bars; clips are made only once the whole file has proved free of
 * errors. The readers here report a problem on the node it concerns and carry on with 0 or without
 * the entry, so one pass can gather several errors, and the error check in ReadAudioSettings keeps
 * such results from being used.
 */
#include "game/core/audio/controller_settings.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/synth.h"

namespace game {

namespace {

using engine::ContentNode;

constexpr engine::ContentName<engine::Waveform> WAVES[] = {{"sine", engine::Waveform::Sine},
                                                           {"triangle", engine::Waveform::Triangle},
                                                           {"warm", engine::Waveform::Warm},
                                                           {"noise", engine::Waveform::Noise}};

/// No sound effect, envelope or note lasts longer (seconds).
constexpr engine::FloatRange SECONDS{.min = 0.0, .max = 60.0};
// A tone's duration uses this range, so a length of 0 falls outside it, while a start time or an
// envelope part of 0 is within SECONDS.
constexpr engine::FloatRange POSITIVE_SECONDS{.min = 0.001, .max = 60.0};
constexpr engine::FloatRange HERTZ{.min = 1.0, .max = 20000.0};
constexpr engine::FloatRange LEVEL{.min = 0.0, .max = 1.0};
constexpr engine::FloatRange PEAK{.min = 0.01, .max = 1.0};
constexpr engine::IntRange MILLISECONDS{.min = 0, .max = 60000};

/// A note name ("A4", "C#5", "Bb3") as its frequency; 0 (reported) when it is not one.
float NoteHertz(const ContentNode& node, std::string_view note) {
    if (auto hertz = engine::NoteFrequency(note)) return *hertz;
    node.Error("\"" + std::string(note) + "\" is not a note name like \"A4\", \"C#5\" or \"Bb3\"");
    return 0.0f;
}

/// A pitch given either as `noteKey` (a note name) or as `hertzKey` (a number); 0 when neither is there.
float Pitch(const ContentNode& tone, std::string_view noteKey, std::string_view hertzKey, bool required) {
    const ContentNode note = tone.OptionalField(noteKey);
    const ContentNode hertz = tone.OptionalField(hertzKey);
    // With both keys present neither can be preferred, so it is reported instead of one quietly
    // winning.
    if (note.Exists() && hertz.Exists()) {
        tone.Error("give \"" + std::string(noteKey) + "\" or \"" + std::string(hertzKey) + "\", not both");
        return 0.0f;
    }
    if (note.Exists()) return NoteHertz(note, note.AsString());
    if (hertz.Exists()) return hertz.AsFloat(HERTZ);
    // A missing pitch is an error only where the caller needs one; for toNote and toFrequency the
    // 0 simply means that none was given.
    if (required)
        tone.Error("needs a pitch: \"" + std::string(noteKey) + "\" or \"" + std::string(hertzKey) + "\"");
    return 0.0f;
}

engine::Tone ReadTone(const ContentNode& node) {
    engine::Tone tone;
    tone.at = node.FloatOr("at", 0.0f, SECONDS);
    tone.duration = node.Float("duration", POSITIVE_SECONDS);
    tone.wave = node.EnumOr<engine::Waveform>("wave", WAVES, engine::Waveform::Sine);
    // The wave has to be read before the pitch, because it decides whether a pitch is required.
    const bool pitched = tone.wave != engine::Waveform::Noise;
    tone.frequency = Pitch(node, "note", "frequency", pitched);
    // Noise has no pitch; AddTone still wants a frequency above 0, and which one changes nothing.
    if (!pitched && tone.frequency == 0.0f) tone.frequency = 1000.0f;
    tone.toFrequency = Pitch(node, "toNote", "toFrequency", false);
    // The values a new engine::Tone starts with serve as defaults for the volume and the envelope,
    // so those defaults are changed there and not in this function.
    tone.volume = node.FloatOr("volume", tone.volume, LEVEL);
    tone.attack = node.FloatOr("attack", tone.attack, SECONDS);
    tone.decay = node.FloatOr("decay", tone.decay, SECONDS);
    tone.release = node.FloatOr("release", tone.release, SECONDS);
    tone.vibratoRate = node.FloatOr("vibratoRate", 0.0f, {.min = 0.0, .max = 50.0});
    tone.vibratoDepth = node.FloatOr("vibratoDepth", 0.0f, {.min = 0.0, .max = 12.0});
    tone.lowpass = node.FloatOr("lowpass", 0.0f, {.min = 0.0, .max = 20000.0});
    return tone;
}

/// What one sound effect is made of, read and checked before anything is synthesised.
struct SoundRecipe {
    float peak = 1.0f;
    // In a file without errors this is empty only for an optional sound that is absent, which is
    // how ReadAudioSettings knows to make no clip for it.
    std::vector<engine::Tone> tones;
};

SoundRecipe ReadSound(const ContentNode& node) {
    SoundRecipe sound;
    sound.peak = node.Float("peak", PEAK);
    for (const ContentNode& tone : node.Array("tones", 1)) sound.tones.push_back(ReadTone(tone));
    return sound;
}

/// A bar's melody: "E5:1 G5:0.5 -:0.5", a note (or "-" for a rest), a colon and its beats (> 0).
std::vector<engine::MusicScore::Note> ReadLead(const ContentNode& node, int beatsPerBar) {
    std::vector<engine::MusicScore::Note> notes;
    std::istringstream words(node.AsString(engine::TextRule::MayBeEmpty));
    std::string word;
    float beats = 0.0f;
    while (words >> word) {
        const std::size_t colon = word.find(':');
        char* end = nullptr;
        engine::MusicScore::Note note;
        if (colon != std::string::npos) note.beats = std::strtof(word.c_str() + colon + 1, &end);
        // The colon test comes first because without a colon end is still null and must not be
        // dereferenced. strtof leaves end at the first character it could not use: the terminating
        // null for "E5:1", the x for "E5:1x", and the start of the number for "E5:", where nothing
        // was read. Writing the last test as a negation also turns away NaN, which compares false
        // with everything.
        if (colon == std::string::npos || end == word.c_str() + colon + 1 || *end != '\0' ||
            !(note.beats > 0.0f)) {
            node.Error("\"" + word + "\" is not a note and its beats, like \"E5:1\" or \"-:0.5\"");
            continue;
        }
        const std::string pitch = word.substr(0, colon);
        // A rest keeps the frequency a new Note starts with, and its beats still count towards the
        // bar.
        if (pitch != "-") note.frequency = NoteHertz(node, pitch);
        beats += note.beats;
        notes.push_back(note);
    }
    // The small tolerance absorbs float rounding when fractions of a beat are summed. Only too
    // many beats are an error: in a bar of 4, "E5:1 G5:0.5 -:0.5" adds up to 2 and passes.
    if (beats > static_cast<float>(beatsPerBar) + 1e-4f) {
        std::ostringstream problem;
        problem << "the notes last " << beats << " beats, more than the bar's " << beatsPerBar;
        node.Error(problem.str());
    }
    return notes;
}

engine::MusicScore ReadMusic(const ContentNode& node) {
    engine::MusicScore score;
    score.tempo = node.Float("tempo", {.min = 20.0, .max = 300.0});
    // Read before the bars, since each bar's lead is checked against it.
    score.beatsPerBar = node.IntOr("beatsPerBar", score.beatsPerBar, {.min = 1, .max = 16});
    score.peak = node.Float("peak", PEAK);
    for (const ContentNode& bar : node.Array("bars", 1)) {
        engine::MusicScore::Bar parsed;
        for (const ContentNode& note : bar.ArrayOrEmpty("chord"))
            parsed.chord.push_back(NoteHertz(note, note.AsString()));
        const ContentNode lead = bar.OptionalField("lead");
        if (lead.Exists()) parsed.lead = ReadLead(lead, score.beatsPerBar);
        score.bars.push_back(std::move(parsed));
    }
    return score;
}

// Ties a key of the file to the Sounds member that receives its clip. Both loops of
// ReadAudioSettings walk the same table, so a further sound effect takes a member in Sounds and a
// row here.
struct SoundField {
    std::string_view name;
    engine::AudioClipPtr Sounds::*clip;
    bool optional = false;
};
constexpr SoundField SOUND_FIELDS[] = {
    {"assembleSound", &Sounds::assembleSound}, {"loseSound", &Sounds::loseSound},
    {"coinSound", &Sounds::coinSound},         {"buttonSound", &Sounds::buttonSound},
    {"winSound", &Sounds::winSound},           {"powerupSound", &Sounds::powerupSound},
    {"rocketSound", &Sounds::rocketSound, true}};

}  // namespace

std::shared_ptr<AudioSettings> ReadAudioSettings(engine::ContentFile& file) {
    const ContentNode root = file.Root();
    const ContentNode sounds = root.Field("sounds");
    std::vector<SoundRecipe> soundRecipes;
    for (const SoundField& field : SOUND_FIELDS) {
        const ContentNode node = field.optional ? sounds.OptionalField(field.name) : sounds.Field(field.name);
        // An absent sound still adds an empty recipe, so that soundRecipes[i] keeps belonging to
        // SOUND_FIELDS[i] in the loop that makes the clips.
        soundRecipes.push_back(node.Exists() ? ReadSound(node) : SoundRecipe{});
    }
    engine::MusicScore score = ReadMusic(root.Field("music").Field("gameMusic"));
    const ContentNode vibrations = root.Field("vibrations");
    auto settings = std::make_shared<AudioSettings>();
    settings->vibrations.shortVibration = vibrations.Int("shortVibration", MILLISECONDS);
    settings->vibrations.longVibration = vibrations.Int("longVibration", MILLISECONDS);
    file.ReportUnknownFields();
    if (file.HasErrors()) return nullptr;

    // Nobody hears the null output (a headless run): its clips only keep time, so they are made silent.
    const bool heard = OutputIsHeard();
    for (std::size_t i = 0; i < std::size(SOUND_FIELDS); ++i) {
        const SoundRecipe& recipe = soundRecipes[i];
        if (recipe.tones.empty()) continue;  // an optional sound left out
        std::string name(SOUND_FIELDS[i].name);
        // The member pointer is picked from the row first and then applied to sounds, so the row
        // "coinSound" assigns settings->sounds.coinSound.
        settings->sounds.*SOUND_FIELDS[i].clip = heard ? engine::RenderTones(std::move(name), recipe.tones, recipe.peak)
                                                       : engine::SilentTones(std::move(name), recipe.tones);
    }
    settings->musicScores.gameMusic = std::move(score);
    return settings;
}

bool OutputIsHeard() {
    return engine::GetAudio().GetOutput() != engine::AudioDevice::Output::Null;
}

}  // namespace game
