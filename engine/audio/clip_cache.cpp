#include "engine/audio/clip_cache.h"

#include <mutex>
#include <unordered_map>

namespace engine {

AudioClipPtr CachedClip(const std::string& key, const std::function<AudioClipPtr()>& render) {
    static std::mutex mutex;
    static std::unordered_map<std::string, AudioClipPtr> clips;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = clips.find(key); found != clips.end()) return found->second;
    }
    // Rendered outside the lock: the music takes a tenth of a second on its worker thread, and a sound
    // asked for meanwhile must not wait for it. Two threads after the same recipe both render it; the
    // first kept is the one everyone gets.
    AudioClipPtr clip = render();
    const std::lock_guard lock(mutex);
    return clips.try_emplace(key, std::move(clip)).first->second;
}

}  // namespace engine
