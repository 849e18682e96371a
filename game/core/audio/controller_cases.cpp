/*
 * Play starts a case's source and files the case in the controller's watched list, and the
 * watcher's frame update later takes out cases whose source is no longer playing and runs their
 * callbacks. The awaiting flag, set by Play and cleared by the watcher, keeps a replayed case from
 * being listed twice.
 */
#include "game/core/audio/controller_cases.h"

#include <algorithm>

namespace game {

void AudioCase::Play() {
    engine::AudioSource* played = source.Get();
    if (!played) return;
    played->Play();
    if (awaitingEnd_) return;
    awaitingEnd_ = true;
    if (AudioController* controller = AudioController::Instance()) {
        controller->watchedCases_.push_back(shared_from_this());
    }
}

bool AudioCase::IsPlaying() const {
    const engine::AudioSource* playing = source.Get();
    return playing && playing->IsPlaying();
}

void AudioCaseWatcher::OnUpdate() {
    AudioController* controller = AudioController::Instance();
    if (!controller) return;
    AudioController::TakeMadeMusic();
    // Ended cases are taken out first: their callbacks may start new sounds, which adds to the list.
    std::erase_if(controller->watchedCases_, [this](const std::shared_ptr<AudioCase>& watched) {
        if (watched->IsPlaying()) return false;
        ended_.push_back(watched);
        return true;
    });
    for (const std::shared_ptr<AudioCase>& audioCase : ended_) {
        // Cleared before the callback runs, so a callback that calls Play again gets the case
        // listed anew.
        audioCase->awaitingEnd_ = false;
        if (audioCase->onAudioEnded) audioCase->onAudioEnded();
        auto custom = std::dynamic_pointer_cast<AudioCaseCustom>(audioCase);
        if (custom && custom->autoRelease) AudioController::ReleaseCustomSource(custom, 0.0f);
    }
    ended_.clear();
}

}  // namespace game
