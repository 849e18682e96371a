#pragma once
/// Starting operations on sound sources.
///
/// Like every target operation: the start value is read from the source when the operation is called, the
/// case runs for `time` seconds on the list `tweenType` (scaled time unless `unscaledTime`), writes
/// start + (result - start) * e each tick and the result exactly on completion, and ends without a final
/// value once the source is destroyed.

#include <memory>

#include "engine/audio/audio_source.h"
#include "game/core/tween/render_targets.h"

namespace game {

namespace audio_channel {

struct SourceVolume {
    using Target = engine::AudioSource;
    using Value = float;
    static Value Read(const Target& source) { return source.Volume(); }
    static void Write(Target& source, float volume) { source.SetVolume(volume); }
    static engine::Object* ObjectOf(Target& source) { return &source.GetObject(); }
};

}  // namespace audio_channel

using TweenCaseVolume = TweenCaseComponentChannel<audio_channel::SourceVolume>;

/// The source's volume, 0..1 (the source clamps what it is given; an overshooting easing stops at the ends).
std::shared_ptr<TweenCaseVolume> DOVolume(engine::AudioSource& source, float resultValue, float time,
                                          bool unscaledTime = false, TweenType tweenType = TweenType::Update);

}  // namespace game
