#pragma once
/// A clip of transform keys: curves for the local position, Euler angles (degrees) and scale components
/// of the animator's object and of its descendants by path, plus named events at given times.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ
};

struct AnimationEvent {
    float time = 0.0f;  ///< seconds into the clip
    std::string name;
};

class AnimationClip {
public:
    struct Track {
        std::string path;  ///< "" for the animator's own object, else child names joined by '/'
        AnimatedProperty property = AnimatedProperty::PositionX;
        Curve curve;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    const std::string& Name() const { return name_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Animates one local value of the object at `path`; replaces the curve already set for that pair.
    void SetCurve(std::string path, AnimatedProperty property, Curve curve);
    /// Adds an event delivered when playback passes `time` (clamped to 0..Length() when played).
    void AddEvent(float time, std::string name);

    const std::vector<Track>& Tracks() const { return tracks_; }
    /// Events in time order.
    const std::vector<AnimationEvent>& Events() const { return events_; }
    /// Seconds: the latest key or event time.
    float Length() const { return length_; }

private:
    std::string name_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
    float length_ = 0.0f;
};

}  // namespace engine
