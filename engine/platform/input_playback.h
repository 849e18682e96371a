#pragma once
/// Plays an input script (engine/input/input_script.h) back through the real input path: before each frame
/// the Application hands it the frame's run time, and it posts every event due by then, in script order,
/// with Backend::Post, the way a platform's own events arrive. So a scripted tap reaches the input service,
/// the pointer dispatcher and the buttons exactly as a mouse or a finger would, in the window and headless.
///
/// An event is due in the first frame whose time reaches its stamp; a frame's time is the sum of the frame
/// times up to and including it (what Time::UnscaledTimeSinceStart reads during it, in a fresh context).
/// Headless at 1/60 s a frame, an event at 0 goes before frame 1, one at 1 s before frame 60.
/// Percentages are resolved against the screen's size at delivery.

#include <cstddef>
#include <vector>

#include "engine/input/input_script.h"

namespace engine {

class Backend;
class Screen;

class InputPlayback {
public:
    explicit InputPlayback(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    /// Posts the events due by `runTime` seconds; allocates nothing once the backend's queue is warm.
    void PostDue(double runTime, const Screen& screen, Backend& backend);
    /// Every event has been posted.
    bool Finished() const { return next_ >= events_.size(); }

private:
    std::vector<ScriptedEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
