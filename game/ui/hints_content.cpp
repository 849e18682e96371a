/*
 * Turns the hints file into a list in file order, checking each entry against those before it and
 * against the known part names. A problem is recorded on the node it concerns and reading goes on
 * with a fallback value, so one pass gathers the problems of all entries; ReadHints decides only
 * at the end between the full list and nothing.
 */
#include "game/ui/hints_content.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<engine::ContentName<Hint::When>, 2> WHEN_NAMES{{
    {"build", Hint::When::Build}, {"run", Hint::When::Run}}};
constexpr std::array<engine::ContentName<Hint::Gesture>, 3> GESTURE_NAMES{{
    {"drag", Hint::Gesture::Drag}, {"tap", Hint::Gesture::Tap}, {"hold", Hint::Gesture::Hold}}};

Hint ReadHint(const engine::ContentNode& node, std::optional<std::span<const std::string>> partNames,
              const std::vector<Hint>& earlier) {
    Hint hint;
    const engine::ContentNode key = node.Field("key");
    hint.key = key.AsString();
    const bool twice = std::any_of(earlier.begin(), earlier.end(),
                                   [&hint](const Hint& other) { return other.key == hint.key; });
    // Only earlier hints are compared, so the later of two equal keys gets the error. Empty keys
    // are left out, or two hints lacking a key would also be called duplicates.
    if (!hint.key.empty() && twice) key.Error("another hint has the key \"" + hint.key + "\"");
    hint.when = node.Enum<Hint::When>("when", WHEN_NAMES, Hint::When::Build);
    const engine::ContentNode part = node.OptionalField("part");
    if (part.Exists()) {
        hint.part = part.AsString();
        const bool known = !partNames || std::find(partNames->begin(), partNames->end(), hint.part) != partNames->end();
        if (!hint.part.empty() && !known) part.Error("no rover part named \"" + hint.part + "\"");
    } else if (hint.when == Hint::When::Run) {
        // A run hint points at a part's button: asking for the field reports it missing.
        static_cast<void>(node.Field("part"));
    }
    // A written level starts at 1, which keeps 0 free to mean any level.
    hint.level = node.IntOr("level", 0, {.min = 1, .max = 100000});
    const engine::ContentNode gesture = node.Field("gesture");
    hint.gesture = gesture.AsEnum<Hint::Gesture>(GESTURE_NAMES, Hint::Gesture::Drag);
    const bool drags = hint.gesture == Hint::Gesture::Drag;
    // Both sides must agree: drag with build and tap with run pass, drag with run does not. A
    // missing gesture falls back to Drag, so without the Exists() test a run hint lacking one
    // would also be blamed for dragging.
    if (gesture.Exists() && drags != (hint.when == Hint::When::Build)) {
        gesture.Error(drags ? "a drag shows in the build phase only" : "a tap or hold shows in a run only");
    }
    hint.text = node.String("text");
    return hint;
}

}  // namespace

std::optional<std::vector<Hint>> ReadHints(engine::ContentFile& file,
                                           std::optional<std::span<const std::string>> partNames) {
    std::vector<Hint> hints;
    for (const engine::ContentNode& node : file.Root().Array("hints")) {
        hints.push_back(ReadHint(node, partNames, hints));
    }
    // Comes after the loop because the hints' fields must have been asked for before the leftovers
    // can be told apart.
    file.ReportUnknownFields();
    if (file.HasErrors()) return std::nullopt;
    return hints;
}

}  // namespace game
