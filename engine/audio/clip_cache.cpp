/*
 * Finds a clip by its key, rendering it on a miss.
 */
#include "engine/audio/clip_cache.h"

#include <mutex>
#include <unordered_map>

namespace engine {

AudioClipPtr CachedClip(const std::string& key, const std::function<AudioClipPtr()>& render) {
    static std::mutex mutex;
    static std::unordered_map<std::string, AudioClipPtr> clips;
    const std::lock_guard lock(mutex);
    AudioClipPtr& clip = clips[key];
    // The lock is held while rendering, so render must not call CachedClip. A null result is tried
    // again next time.
    if (!clip) clip = render();
    return clip;
}

}  // namespace engine
