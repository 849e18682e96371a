#pragma once
/// Handles on playing sources: AudioCase (from PlaySmartSound / PlaySmartMusic) and AudioCaseCustom (a
/// source reserved outside the pool, from GetCustomSource); and the behaviour that notices their ends.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/core/audio/controller.h"

namespace game {

class AudioCase : public std::enable_shared_from_this<AudioCase> {
public:
    AudioCase(engine::AudioSource* caseSource, AudioController::AudioType caseType)
        : source(caseSource), type(caseType) {}
    virtual ~AudioCase() = default;
    AudioCase(const AudioCase&) = delete;
    AudioCase& operator=(const AudioCase&) = delete;

    engine::Ref<engine::AudioSource> source;
    AudioController::AudioType type;
    /// Called once, on the first frame after a sound started with Play is no longer playing (it ended or
    /// was stopped).
    std::function<void()> onAudioEnded;

    /// Starts the source and arms onAudioEnded. The case must be held by a std::shared_ptr (as every
    /// operation that makes one does).
    void Play();
    /// AudioController::StopStream of this case.
    void Stop(float fadeTime = 0.0f) { AudioController::StopStream(*this, fadeTime); }
    bool IsPlaying() const;

    /// Whether Play has been called and onAudioEnded is still to come.
    bool IsAwaitingEnd() const { return awaitingEnd_; }

private:
    friend class AudioCaseWatcher;
    bool awaitingEnd_ = false;
};

class AudioCaseCustom : public AudioCase {
public:
    AudioCaseCustom(engine::AudioSource* caseSource, AudioController::AudioType caseType, bool release)
        : AudioCase(caseSource, caseType), autoRelease(release) {}

    /// Released by the controller once a sound it played has ended.
    bool autoRelease;
};

/// Lives on the controller's target object and, every frame, takes the music in once it is made and looks
/// for watched cases whose sound has ended: it calls their onAudioEnded and releases auto-release custom
/// sources. Allocates nothing once warm.
class AudioCaseWatcher : public engine::Behaviour {
public:
    AudioCaseWatcher() : Behaviour(engine::TickUpdate) {}

protected:
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<AudioCase>> ended_;
};

}  // namespace game
