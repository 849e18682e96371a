#pragma once
/// Input scripts: timed pointer and key events written as text, one per line, for replays and whole-game
/// tests (docs/input-scripts.md). Parsing is one pure function from text to events plus problems, so the
/// app, the tests and a fuzzer all go through the same code.
///
///     # a comment runs to the end of its line; blank lines are skipped
///     0.5  down 540 960          the mouse goes down at (540, 960) screen pixels, origin bottom-left
///     0.6  move 50% 75%          a coordinate may be a percentage of the screen's width or height
///     0.7  up 540 1200
///     1    tap 540 960 finger 2  down and up in the same frame, by touch pointer 2
///     2    key-down space
///     2.1  key-up space
///     3    key escape            down and up in the same frame
///
/// The time is seconds from the start of the run; times never go back. Percentages are resolved
/// against the screen when the event is delivered, so a script survives another screen size.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

struct ScriptedEvent {
    /// Seconds from the start of the run.
    double time = 0.0;
    /// A pointer event when true, a key event otherwise.
    bool isPointer = true;
    /// The pointer's id and phase; its position as written (pixels, or a fraction 0..1 on an axis marked
    /// below): use Position() for the pixels.
    PointerEvent pointer;
    bool xIsFraction = false;
    bool yIsFraction = false;
    KeyEvent key;

    /// The pointer's position in pixels on a `width` x `height` screen.
    Vec2 Position(int width, int height) const;
};

/// The largest script read: an hour of recorded play is a few megabytes.
constexpr std::size_t MAX_INPUT_SCRIPT_SIZE = 16 * 1024 * 1024;

struct InputScript {
    /// In time order; `tap` and `key` give two events each (down, then up).
    std::vector<ScriptedEvent> events;
    /// One line per malformed script line, "<name>:<line>: <problem>"; empty for a good script.
    std::vector<std::string> errors;
};

/// Parses `text`; `name` (the file's name) leads every error line.
InputScript ParseInputScript(std::string_view text, std::string_view name);

}  // namespace engine
