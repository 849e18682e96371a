/*
 * Plays sounds and music through reusable audio sources and keeps the volume and vibration
 * settings. A play call goes through StartSource, which picks a source, resets it, gives it the
 * clip and lists it as active; stopping takes it off that list, and the source itself stays in the
 * pool. Custom sources follow a separate path and are destroyed on release. The settings, clips
 * and events live in ControllerState, while the source lists belong to the controller instance.
 * Work that may finish after a fade looks the controller and source up again before touching them.
 */
#include "game/core/audio/controller.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/background_clip.h"
#include "engine/core/context.h"
#include "game/core/audio/controller_cases.h"
#include "game/core/prefs/settings.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/case_function.h"

namespace game {

namespace {

using Key = PrefsSettings::Key;
using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

// Everything the static functions share, one per engine context. It also owns the controller,
// through `instance`.
struct ControllerState {
    std::shared_ptr<AudioController> instance;
    bool vibrationState = true;
    float volume = 1.0f;
    std::vector<engine::AudioClipPtr> musicAudioClips;
    game::Sounds sounds;
    game::Music music;
    /// The game music being synthesised for an output that is heard; gone once it is made.
    std::optional<engine::BackgroundClip> musicInTheMaking;
    /// PlayRandomMusic chose the music before it was made: it starts when it is.
    bool musicWanted = false;
    game::Vibrations vibrations;
    engine::Event<float> onVolumeChanged;
    engine::Event<bool> onVibrationChanged;
};

engine::ContextStatic<ControllerState> state;

// Without published preferences (a module list that leaves them out) the live values stand in for the
// stored ones, so the controller still works, only without persistence.
float StoredVolume() {
    return PrefsSettings::Published() ? PrefsSettings::GetFloat(Key::Volume) : state->volume;
}
bool StoredVibration() {
    return PrefsSettings::Published() ? PrefsSettings::GetBool(Key::Vibration) : state->vibrationState;
}

/// The tween channel of a source's volume.
struct SourceVolume {
    using Target = engine::AudioSource;
    using Value = float;
    static float Read(const Target& source) { return source.Volume(); }
    static void Write(Target& source, float volume) { source.SetVolume(volume); }
    static engine::Object* ObjectOf(Target& source) { return &source.GetObject(); }
};

/// Fades the source's volume to 0 over `fadeTime` seconds of real time, then calls `then`; at once when
/// there is no fade time or no tween scheduler to run one.
void FadeOut(engine::AudioSource& source, float fadeTime, std::function<void()> then) {
    // In this case `then` has already run when FadeOut returns, so a caller must expect its lists
    // to have changed by then.
    if (fadeTime <= 0.0f || !Tween::Instance()) {
        then();
        return;
    }
    // The fade starts from the source's current volume, so a source already turned down fades from
    // there.
    StartCase(MakeCase<TweenCaseChannel<SourceVolume>>(source, 0.0f), fadeTime, true, TweenType::Update)
        ->OnComplete(std::move(then));
}

void AddOnce(SourceList& list, engine::AudioSource* source) {
    // A pooled source can still be listed from an earlier sound when it is used again. A second
    // entry would break the bound that CreateAudioSource reserves for, one entry per source.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.emplace_back(source);
}

}  // namespace

AudioController* AudioController::Instance() {
    return state->instance.get();
}

void AudioController::Init(std::shared_ptr<AudioSettings> settings, engine::Object* targetObject) {
    ControllerState& s = state;
    if (s.instance) {
        engine::GetLog().Warning("[Audio Controller]: Module already exists!");
        return;
    }
    if (!settings) {
        engine::GetLog().Error(
            "[AudioController]: Audio Settings is NULL! "
            "Please assign audio settings scriptable on Audio Controller script.");
        return;
    }
    // Set before any source is made, because CreateAudioSource adds its components to this object
    // and returns nullptr without it.
    targetGameObject = targetObject;
    // shared_from_this throws std::bad_weak_ptr unless a std::shared_ptr already holds this
    // controller.
    s.instance = shared_from_this();
    s.music = settings->Music();
    // Nothing is made for an output nobody hears; a device hears it as soon as the worker is done.
    if (!s.music.gameMusic && OutputIsHeard() &&
        !settings->musicScores.gameMusic.bars.empty()) {
        // The score is copied into the task, so the task does not depend on `settings` staying
        // alive.
        s.musicInTheMaking.emplace(
            [score = settings->musicScores.gameMusic] { return engine::RenderMusic("gameMusic", score); });
    }
    // The list gets one entry even when the clip is null. PlayRandomMusic therefore still reaches
    // its draw and can note that music is wanted, instead of returning at an empty list.
    s.musicAudioClips = {s.music.gameMusic};
    s.sounds = settings->Sounds();
    s.vibrations = settings->Vibrations();

    audioSources.clear();
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) CreateAudioSource(AudioType::Sound);
    // The watcher is what calls TakeMadeMusic each frame; without it, music made by the worker
    // would not be taken in.
    if (targetObject) targetObject->AddComponent<AudioCaseWatcher>();

    if (!PrefsSettings::Published()) {
        engine::GetLog().Error(
            "[AudioController]: the preferences are not set up; volume and vibration are not stored");
    }
    // These come after the sources are made, which is fine because SetSourceDefaultSettings asks
    // StoredVolume itself. Without preferences both lines assign the live values to themselves.
    s.vibrationState = StoredVibration();
    s.volume = StoredVolume();
}

engine::AudioSource* AudioController::CreateAudioSource(AudioType type) {
    engine::Object* target = targetGameObject.Get();
    if (!target) return nullptr;
    engine::AudioSource& source = target->AddComponent<engine::AudioSource>();
    SetSourceDefaultSettings(source, type);
    audioSources.emplace_back(&source);
    // Every active source is one of these, so playing a sound never grows the active lists.
    activeSounds.reserve(audioSources.size());
    activeMusic.reserve(audioSources.size());
    return &source;
}

void AudioController::SetSourceDefaultSettings(engine::AudioSource& source, AudioType type) {
    // Each use starts from these values, so the loop flag, pitch and reduced volume of a source's
    // earlier sound do not carry over.
    source.SetLoop(type == AudioType::Music);
    source.SetClip(nullptr);
    source.SetVolume(StoredVolume());
    source.SetPitch(1.0f);
}

engine::AudioSource* AudioController::GetAudioSource() {
    // References whose source is gone give nullptr and are passed over.
    for (const engine::Ref<engine::AudioSource>& pooled : audioSources) {
        engine::AudioSource* source = pooled.Get();
        if (source && !source->IsPlaying()) return source;
    }
    // The type given here is provisional: StartSource applies the defaults again with the type it
    // really needs.
    return CreateAudioSource(AudioType::Sound);
}

// Prepares a source without starting it; the caller plays it, directly or through an AudioCase.
// Returns nullptr when no source is idle and none can be made.
engine::AudioSource* AudioController::StartSource(const engine::AudioClipPtr& clip, AudioType type,
                                                  float volumePercentage, std::optional<float> pitch) {
    if (!clip) engine::GetLog().Error("[AudioController]: Audio clip is null");
    engine::AudioSource* source = GetAudioSource();
    if (!source) return nullptr;
    SetSourceDefaultSettings(*source, type);
    source->SetClip(clip);
    // The reset has just put the stored volume in the source, so this scales it: a stored volume
    // of 0.8 with a percentage of 0.5 gives 0.4. Without the reset, the factors of successive
    // sounds would multiply up.
    source->SetVolume(source->Volume() * volumePercentage);
    if (pitch) source->SetPitch(*pitch);
    // Listing the source is what lets SetVolume, Stop and Release reach it later.
    AddOnce(type == AudioType::Music ? activeMusic : activeSounds, source);
    return source;
}

void AudioController::PlaySound(const engine::AudioClipPtr& clip, float volumePercentage, float pitch) {
    AudioController* controller = Instance();
    if (!controller) return;
    if (engine::AudioSource* source =
            controller->StartSource(clip, AudioType::Sound, volumePercentage, pitch)) {
        source->Play();
    }
}

void AudioController::PlayMusic(const engine::AudioClipPtr& clip, float volumePercentage) {
    AudioController* controller = Instance();
    if (!controller) return;
    if (engine::AudioSource* source =
            controller->StartSource(clip, AudioType::Music, volumePercentage, std::nullopt)) {
        source->Play();
    }
}

void AudioController::PlayRandomMusic() {
    ControllerState& s = state;
    const std::vector<engine::AudioClipPtr>& clips = s.musicAudioClips;
    if (clips.empty()) return;
    // Drawn whether or not the music is made yet, so the random sequence is the same with and without sound.
    const int index = engine::Context::Current().random.Range(0, static_cast<int>(clips.size()));
    if (const engine::AudioClipPtr& clip = clips[static_cast<std::size_t>(index)]) {
        PlayMusic(clip, 1.0f);
    } else {
        // Waiting makes sense only while a clip is being made. With no work under way the wish is
        // dropped, as nothing would ever fulfil it.
        s.musicWanted = s.musicInTheMaking.has_value();
    }
}

void AudioController::TakeMadeMusic() {
    ControllerState& s = state;
    if (!s.musicInTheMaking) return;
    // Asks whether the clip is there yet; a null answer means trying again on a later frame.
    engine::AudioClipPtr clip = s.musicInTheMaking->Ready();
    if (!clip) return;
    // Clearing the task makes later calls return at the first check. `clip` is a local copy of the
    // handle and outlives it.
    s.musicInTheMaking.reset();
    s.music.gameMusic = clip;
    s.musicAudioClips = {clip};
    // The wish is cleared as it is read, so the music starts once for it. The clip list is already
    // filled, so a later PlayRandomMusic finds the clip directly.
    if (std::exchange(s.musicWanted, false)) PlayMusic(clip, 1.0f);
}

std::shared_ptr<AudioCase> AudioController::PlaySmartSound(const engine::AudioClipPtr& clip,
                                                           float volumePercentage, float pitch) {
    AudioController* controller = Instance();
    if (!controller) return nullptr;
    engine::AudioSource* source = controller->StartSource(clip, AudioType::Sound, volumePercentage, pitch);
    if (!source) return nullptr;
    auto audioCase = std::make_shared<AudioCase>(source, AudioType::Sound);
    // The case starts the source itself, unlike PlaySound, because starting through the case is
    // what lets the watcher wait for its end.
    audioCase->Play();
    return audioCase;
}

std::shared_ptr<AudioCase> AudioController::PlaySmartMusic(const engine::AudioClipPtr& clip,
                                                           float volumePercentage, float pitch) {
    AudioController* controller = Instance();
    if (!controller) return nullptr;
    engine::AudioSource* source = controller->StartSource(clip, AudioType::Music, volumePercentage, pitch);
    if (!source) return nullptr;
    auto audioCase = std::make_shared<AudioCase>(source, AudioType::Music);
    audioCase->Play();
    return audioCase;
}

// Stores the value first, then applies it to the sources, and raises the event last, so a listener
// that calls GetVolume sees the new value. Without a controller the setting is still stored and
// announced.
void AudioController::SetVolume(float volume) {
    ControllerState& s = state;
    s.volume = volume;
    if (PrefsSettings::Published()) PrefsSettings::SetFloat(Key::Volume, volume);
    if (AudioController* controller = Instance()) {
        for (SourceList* list : {&controller->activeSounds, &controller->activeMusic}) {
            for (const engine::Ref<engine::AudioSource>& source : *list) {
                if (source) source->SetVolume(volume);
            }
        }
        // Custom sources are in neither active list, so they are reached through their cases.
        for (const std::shared_ptr<AudioCaseCustom>& custom : controller->activeCustomSourcesCases) {
            if (custom->source) custom->source->SetVolume(volume);
        }
    }
    s.onVolumeChanged.Invoke(volume);
}

float AudioController::GetVolume() {
    return state->volume;
}

void AudioController::SetVibrationState(bool vibrationState) {
    ControllerState& s = state;
    s.vibrationState = vibrationState;
    if (PrefsSettings::Published()) PrefsSettings::SetBool(Key::Vibration, vibrationState);
    s.onVibrationChanged.Invoke(vibrationState);
}

bool AudioController::IsVibrationEnabled() {
    return state->vibrationState;
}

bool AudioController::IsAudioModuleEnabled() {
    // The limit itself counts as on: a stored 0.00005 is enabled, while 0.00004 or 0 is not.
    return StoredVolume() >= AUDIO_ENABLED_VOLUME;
}

bool AudioController::IsVibrationModuleEnabled() {
    return StoredVibration();
}

const game::Sounds& AudioController::Sounds() {
    return state->sounds;
}
const game::Music& AudioController::Music() {
    return state->music;
}
const game::Vibrations& AudioController::Vibrations() {
    return state->vibrations;
}
const std::vector<engine::AudioClipPtr>& AudioController::MusicAudioClips() {
    return state->musicAudioClips;
}

engine::Event<float>& AudioController::OnVolumeChanged() {
    return state->onVolumeChanged;
}
engine::Event<bool>& AudioController::OnVibrationChanged() {
    return state->onVibrationChanged;
}

// The shared body of StopSound and StopMusic. `list` is a pointer to a member, not to a list, so
// the fade's callback can apply it to whichever controller exists when the fade ends.
void AudioController::Stop(SourceList AudioController::*list, engine::AudioSource* source, float fadeTime) {
    AudioController* controller = Instance();
    if (!controller || !source) return;
    SourceList& active = controller->*list;
    if (std::find(active.begin(), active.end(), source) == active.end()) return;
    // The callback holds a Ref instead of the raw pointer, because the source may be destroyed
    // while the fade is running.
    FadeOut(*source, fadeTime, [list, handle = engine::Ref<engine::AudioSource>(source)] {
        engine::AudioSource* stopping = handle.Get();
        AudioController* owner = Instance();
        if (!stopping || !owner) return;
        stopping->Stop();
        stopping->SetClip(nullptr);
        // Removed only now, so during the fade the source still counts as active and ReleaseSounds
        // or ReleaseMusic can cut it short.
        std::erase(owner->*list, handle);
    });
}

void AudioController::StopSound(engine::AudioSource* source, float fadeTime) {
    Stop(&AudioController::activeSounds, source, fadeTime);
}

void AudioController::StopMusic(engine::AudioSource* source, float fadeTime) {
    Stop(&AudioController::activeMusic, source, fadeTime);
}

void AudioController::StopStream(const AudioCase& audioCase, float fadeTime) {
    if (audioCase.type == AudioType::Music) {
        StopMusic(audioCase.source.Get(), fadeTime);
    } else {
        StopSound(audioCase.source.Get(), fadeTime);
    }
}

void AudioController::Release(SourceList& list) {
    // Stops the sources directly, with no fade. References to destroyed sources are skipped here
    // and dropped by the clear below.
    for (const engine::Ref<engine::AudioSource>& source : list) {
        if (!source) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
    list.clear();
}

void AudioController::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
}

void AudioController::ReleaseMusic() {
    // Also withdraws a waiting request; otherwise music still being made would start by itself
    // after the release.
    state->musicWanted = false;
    if (AudioController* controller = Instance()) Release(controller->activeMusic);
}

void AudioController::ReleaseSounds() {
    if (AudioController* controller = Instance()) Release(controller->activeSounds);
}

std::shared_ptr<AudioCaseCustom> AudioController::GetCustomSource(bool autoRelease, AudioType type) {
    AudioController* controller = Instance();
    engine::Object* target = controller ? controller->targetGameObject.Get() : nullptr;
    if (!target) return nullptr;
    engine::AudioSource& source = target->AddComponent<engine::AudioSource>();
    SetSourceDefaultSettings(source, type);
    // Kept apart from audioSources, so GetAudioSource cannot hand this source to another sound,
    // even while it is silent.
    controller->customSources.emplace_back(&source);
    auto audioCase = std::make_shared<AudioCaseCustom>(&source, type, autoRelease);
    controller->activeCustomSourcesCases.push_back(audioCase);
    return audioCase;
}

void AudioController::ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime) {
    AudioController* controller = Instance();
    if (!controller || !audioCase) return;
    // The callback owns a share of the case, so the case survives a fade even if the caller lets
    // go of it meanwhile.
    auto release = [audioCase] {
        AudioController* owner = Instance();
        if (!owner) return;
        // Both lists forget the source before it is destroyed, so neither is left with an entry
        // for it.
        std::erase(owner->activeCustomSourcesCases, audioCase);
        std::erase(owner->customSources, audioCase->source);
        if (engine::AudioSource* source = audioCase->source.Get()) {
            source->Stop();
            engine::Object::Destroy(source);
        }
    };
    engine::AudioSource* source = audioCase->source.Get();
    if (source) {
        FadeOut(*source, fadeTime, std::move(release));
    } else {
        // The source is already gone, so there is nothing to fade, but the case must still leave
        // the lists.
        release();
    }
}

void AudioController::ReleaseCustomStreams() {
    AudioController* controller = Instance();
    if (!controller) return;
    // Iterates over a copy: with a fade time of 0 each release erases its case from
    // activeCustomSourcesCases at once, which would invalidate a loop over that list.
    const std::vector<std::shared_ptr<AudioCaseCustom>> cases = controller->activeCustomSourcesCases;
    for (const std::shared_ptr<AudioCaseCustom>& audioCase : cases) ReleaseCustomSource(audioCase, 0.0f);
}

}  // namespace game
