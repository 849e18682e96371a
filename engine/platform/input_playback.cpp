#include "engine/platform/input_playback.h"

#include "engine/core/screen.h"
#include "engine/platform/backend.h"

namespace engine {

namespace {
// Frame times are floats summed in doubles: a stamp on a frame's exact time must not slip to the next
// frame through rounding.
constexpr double STAMP_ALLOWANCE = 1e-6;
}  // namespace

void InputPlayback::PostDue(double runTime, const Screen& screen, Backend& backend) {
    for (; next_ < events_.size() && events_[next_].time <= runTime + STAMP_ALLOWANCE; ++next_) {
        const ScriptedEvent& scripted = events_[next_];
        if (!scripted.isPointer) {
            backend.Post(PlatformEvent::MakeKey(scripted.key));
            continue;
        }
        PointerEvent pointer = scripted.pointer;
        pointer.position = scripted.Position(screen.Width(), screen.Height());
        backend.Post(PlatformEvent::MakePointer(pointer));
    }
}

}  // namespace engine
