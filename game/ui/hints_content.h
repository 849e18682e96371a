#pragma once
/// Reading the first-time hints (content/hints.json):
///
///     {
///       "hints": [
///         {"key": "first-build", "when": "build", "gesture": "drag",
///          "text": "Drag a part from the tray onto a glowing point"},
///         {"key": "fan", "when": "run", "part": "fan", "gesture": "tap",
///          "text": "Tap the fan for a quick push"},
///         {"key": "level-4-fan", "when": "run", "part": "fan", "level": 4, "gesture": "tap",
///          "text": "One short fan tap at the foot of the climb"}
///       ]
///     }
///
/// `key` names the hint in the preferences (once seen, never again); `when` is "build" (the tray is
/// filled and nothing launched) or "run" (the rover drives and the part's control button is shown);
/// `part` (a rover part kind of the level database; required for "run") narrows it to levels that offer
/// that kind; `level` (optional) to one level number; `gesture` is what the hand shows: "drag" (from the
/// part's tray slot onto a free point it may go to; "build" only), "tap" or "hold" (on the part's
/// button; "run" only). Unknown fields are errors.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"

namespace game {

inline constexpr const char* HINTS_CONTENT_FILE = "hints.json";

struct Hint {
    enum class When { Build, Run };
    enum class Gesture { Drag, Tap, Hold };

    std::string key;
    When when = When::Build;
    /// The part kind's name; empty for any.
    std::string part;
    /// The level number it belongs to; 0 for any.
    int level = 0;
    Gesture gesture = Gesture::Drag;
    std::string text;
};

/// The hints in file order (the first that applies shows first). `partNames` are the part kinds a hint
/// may name; nullopt when they could not be read (a broken part file, reported on its own), and then the
/// names are not checked, so the hints do not blame themselves for it. Every problem is added to the file's errors, one "<file>: <JSON path>: <problem>" line
/// each; nothing when there is any.
std::optional<std::vector<Hint>> ReadHints(engine::ContentFile& file,
                                           std::optional<std::span<const std::string>> partNames);

}  // namespace game
