#pragma once
/// Rendered clips kept for the whole process, keyed by everything their rendering reads, so that the same
/// recipe is synthesised once however many engine contexts (tests, headless runs in one process) ask for
/// it. Safe because a clip is immutable once made (audio_clip.h); the table is guarded by a lock, any thread.

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Appends the bytes of `value` to `key`: recipes are keyed by their exact numbers.
template <typename Value>
void AppendKey(std::string& key, const Value& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The clip kept under `key`, rendered by `render` the first time.
AudioClipPtr CachedClip(const std::string& key, const std::function<AudioClipPtr()>& render);

}  // namespace engine
