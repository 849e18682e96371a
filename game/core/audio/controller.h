#pragma once
/// AudioController: the game's sound effects and music, played through a small pool of audio sources on
/// the start-up object, under the player's one volume setting; and the vibration setting.
///
/// Created once at start-up by its module (audio_init_module.h), which calls Init; it lives for the whole
/// run. Its state is static (kept in the engine context, so a fresh context starts clean); every operation
/// but Init is static and does nothing before a controller has been initialised. Volume and vibration are
/// read from the preferences (PrefsSettings keys Volume and Vibration) at Init and written back on every
/// change; afterwards the static fields are the live values. Main thread only.
///
/// The music is made only for an output that is heard (a device, or the buffer tests mix), from its score
/// on a worker thread started at Init, so the first frames never wait for it; without one the Music
/// record's clips stay empty and the music never plays.
///
/// Sources are reused: a sound takes the first pooled source that is not playing, and only when all are
/// busy is a new one made, which then stays in the pool (the pool grows with the most sounds ever heard
/// at once and never shrinks). Playing a sound allocates nothing once the pool and lists have grown.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/core/audio/controller_settings.h"

namespace game {

class AudioCase;
class AudioCaseCustom;

class AudioController : public std::enable_shared_from_this<AudioController> {
public:
    enum class AudioType : std::int32_t { Music = 0, Sound = 1 };

    /// The audio sources created at Init.
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;
    /// The smallest stored volume that counts as sound being on.
    static constexpr float AUDIO_ENABLED_VOLUME = 0.00005f;

    /// Becomes the controller (which must be held by a std::shared_ptr; the controller keeps itself alive
    /// from then on): keeps the records of `settings`, makes AUDIO_SOURCES_AMOUNT sources on `targetObject`
    /// and reads volume and vibration from the preferences. Refused with "[Audio Controller]: Module already
    /// exists!" when a controller exists, and with an error (the controller stays uninitialised) when
    /// `settings` is missing.
    void Init(std::shared_ptr<AudioSettings> settings, engine::Object* targetObject);

    /// Plays a one-shot at the stored volume × `volumePercentage` (0..1), at `pitch` (1 = as made).
    /// A missing clip logs "[AudioController]: Audio clip is null" and takes a source that stays silent.
    static void PlaySound(const engine::AudioClipPtr& clip, float volumePercentage = 1.0f,
                          float pitch = 1.0f);
    /// Plays a looping clip at the stored volume × `volumePercentage`.
    static void PlayMusic(const engine::AudioClipPtr& clip, float volumePercentage = 1.0f);
    /// PlayMusic of one of MusicAudioClips, chosen uniformly with the context's random generator; nothing
    /// when there are none. A clip still being made starts once it is (TakeMadeMusic); one that is never
    /// made (no output is heard) never plays.
    static void PlayRandomMusic();
    /// Like PlaySound / PlayMusic (the music form also sets the pitch), returning a handle on the source.
    static std::shared_ptr<AudioCase> PlaySmartSound(const engine::AudioClipPtr& clip,
                                                     float volumePercentage = 1.0f, float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartMusic(const engine::AudioClipPtr& clip,
                                                     float volumePercentage = 1.0f, float pitch = 1.0f);

    /// Sets the volume (0 silent .. 1 full) of every active and custom source, stores it in the preferences
    /// and raises OnVolumeChanged. Idle pooled sources take it when next used.
    static void SetVolume(float volume);
    static float GetVolume();
    /// Sets and stores the vibration setting and raises OnVibrationChanged.
    static void SetVibrationState(bool state);
    static bool IsVibrationEnabled();
    /// Whether the stored volume is at least AUDIO_ENABLED_VOLUME.
    static bool IsAudioModuleEnabled();
    /// The stored vibration setting.
    static bool IsVibrationModuleEnabled();

    static const game::Sounds& Sounds();
    static const game::Music& Music();
    static const game::Vibrations& Vibrations();
    /// The clips of the Music record's fields, in field order; nullptr for one not made (yet).
    static const std::vector<engine::AudioClipPtr>& MusicAudioClips();
    /// Takes the music in once its worker has made it, and starts it when PlayRandomMusic asked for it
    /// meanwhile. Called every frame by the controller's AudioCaseWatcher; allocates nothing until then.
    static void TakeMadeMusic();

    /// Stops an active source at once (`fadeTime` 0) or after fading its volume to 0 over `fadeTime`
    /// seconds of real time; then clears its clip and forgets it. A source that is not active is left alone.
    static void StopSound(engine::AudioSource* source, float fadeTime = 0.0f);
    static void StopMusic(engine::AudioSource* source, float fadeTime = 0.0f);
    /// StopSound or StopMusic of the case's source, by the case's type.
    static void StopStream(const AudioCase& audioCase, float fadeTime = 0.0f);
    /// Stop every active source of that kind at once, clear its clip and empty the list.
    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    /// Releases every custom source at once.
    static void ReleaseCustomStreams();

    /// A new source outside the pool, with the default settings for `type`, reserved for the caller until
    /// released. With `autoRelease` it is released by itself once it has played and ended.
    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType type);
    /// Stops the case's source (fading over `fadeTime`), then removes it from its object.
    static void ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime = 0.0f);

    static engine::Event<float>& OnVolumeChanged();
    static engine::Event<bool>& OnVibrationChanged();

    /// The initialised controller, or nullptr.
    static AudioController* Instance();

    // Instance state (read by tests and the state dump).
    engine::Ref<engine::Object> targetGameObject;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<engine::AudioSource>> activeSounds;
    std::vector<engine::Ref<engine::AudioSource>> activeMusic;
    std::vector<engine::Ref<engine::AudioSource>> customSources;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases;

private:
    friend class AudioCase;
    friend class AudioCaseWatcher;

    engine::AudioSource* GetAudioSource();
    engine::AudioSource* CreateAudioSource(AudioType type);
    static void SetSourceDefaultSettings(engine::AudioSource& source, AudioType type);
    engine::AudioSource* StartSource(const engine::AudioClipPtr& clip, AudioType type, float volumePercentage,
                                     std::optional<float> pitch);
    static void Stop(std::vector<engine::Ref<engine::AudioSource>> AudioController::*list,
                     engine::AudioSource* source, float fadeTime);
    static void Release(std::vector<engine::Ref<engine::AudioSource>>& list);
    /// Cases started through AudioCase::Play whose end the watcher is waiting for.
    std::vector<std::shared_ptr<AudioCase>> watchedCases_;
};

}  // namespace game
