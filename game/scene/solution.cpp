/*
 * Turns a recorded playthrough into a Solution and tells whether a level can carry it out.
 * Placements come either from a command-line list, which is given up at its first malformed pair,
 * or from a content file, whose reading carries on past a bad event so that one pass can report
 * several problems. CheckSolution then goes through the placements in order, using up the parts
 * and snap points the level offers, and tests the timeline against whatever ended up mounted.
 */
#include "game/scene/solution.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/charconv.h"

namespace game {

namespace {

constexpr float LONGEST_RUN = 3600.0f;

bool Contains(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

std::optional<std::vector<Placement>> ParsePartsList(std::string_view list, std::string& error) {
    std::vector<Placement> placements;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view pair = list.substr(0, comma);
        // Without a comma this is the last pair, so the list becomes empty and the loop ends. A
        // trailing comma does the same: "wheel@0," gives one placement, while ",wheel@0" fails on
        // its empty first pair.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const std::size_t at = pair.find('@');
        Placement placement;
        const char* end = pair.data() + pair.size();
        const auto [stop, problem] =
            at == std::string_view::npos ? std::from_chars_result{pair.data(), std::errc::invalid_argument}
                                         : engine::FromChars(pair.data() + at + 1, end, placement.snap);
        // The number must run to the end of the pair, so "fan@3x" is refused because parsing stops
        // at the x. "@3" is refused for its empty part name.
        if (at == 0 || at == std::string_view::npos || problem != std::errc{} || stop != end) {
            error = "--parts: '" + std::string(pair) + "' is not PART@SNAP (for example wheel@0,fan@3)";
            return std::nullopt;
        }
        placement.part = std::string(pair.substr(0, at));
        placements.push_back(std::move(placement));
    }
    if (placements.empty()) {
        error = "--parts needs at least one PART@SNAP pair";
        return std::nullopt;
    }
    return placements;
}

Solution ReadSolution(engine::ContentFile& file) {
    const engine::ContentNode root = file.Root();
    Solution solution;
    solution.level = root.IntOr("level", 0, {1, 100000});
    for (const engine::ContentNode& entry : root.Array("parts", 1)) {
        solution.placements.push_back({entry.String("part"), entry.Int("snap", {0, 1000})});
    }
    if (root.Has("timeLimit")) solution.timeLimit = root.Float("timeLimit", {0.1, LONGEST_RUN});
    float previous = 0.0f;
    for (const engine::ContentNode& entry : root.OptionalField("timeline").Elements()) {
        ButtonEvent event;
        event.time = entry.Float("time", {0.0, LONGEST_RUN});
        const bool press = entry.Has("press");
        // Equal flags mean both fields or neither. Such an event is dropped and leaves `previous`
        // as it was.
        if (press == entry.Has("release")) {
            entry.Error("needs exactly one of \"press\" and \"release\", naming a part");
            continue;
        }
        event.press = press;
        event.part = entry.String(press ? "press" : "release");
        // An event out of order is reported yet still kept, and it becomes the new reference:
        // times 5, 3, 4 give one error, at 3, since 4 is compared with 3. Equal times pass.
        if (event.time < previous) entry.Field("time").Error("comes before the event above it; list events in time order");
        previous = event.time;
        solution.timeline.push_back(std::move(event));
    }
    file.ReportUnknownFields();
    return solution;
}

std::vector<std::string> CheckSolution(const Solution& solution, const Level& level, const LevelDatabase& levels,
                                       std::string_view source) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& line) { problems.push_back(std::string(source) + ": " + line); };

    // What the level hands the player, part by part, and the points that are already taken.
    std::map<std::string, std::vector<const RoverPartData*>> offered;
    std::vector<int> taken;
    for (const RoverPartData& data : level.parts) {
        if (!data.part) continue;
        if (data.isPlacedAlready) taken.push_back(data.slot);
        else offered[data.part->name].push_back(&data);
    }
    // Keyed by part name, because a timeline event names a kind of part and not a single copy.
    // Parts the level has already placed count from the start, so the timeline may use their
    // buttons without a placement.
    std::map<std::string, const RoverPart*> mounted;
    for (const RoverPartData& data : level.parts) {
        if (data.part && data.isPlacedAlready) mounted[data.part->name] = data.part.get();
    }

    for (const Placement& placement : solution.placements) {
        const std::string at = placement.part + "@" + std::to_string(placement.snap);
        const RoverPart* part = levels.FindPart(placement.part);
        if (!part) {
            problem(at + ": no rover part named \"" + placement.part + "\"");
            continue;
        }
        // The lookup adds an empty list for a name the level never offered, so one test covers
        // that case and copies already used up. With two wheels offered and placed, a third finds
        // the list empty and the message says "another".
        std::vector<const RoverPartData*>& left = offered[placement.part];
        if (left.empty()) {
            problem(at + ": the level does not give " + (mounted.contains(placement.part) ? "another " : "a ") +
                    "\"" + placement.part + "\"");
            continue;
        }
        // The first offered copy that may go there, as the tray would let the player drop it.
        const auto fits = std::find_if(left.begin(), left.end(), [&](const RoverPartData* data) {
            return Contains(data->alowedSlots, placement.snap);
        });
        if (!Contains(level.activeSlots, placement.snap) || fits == left.end()) {
            problem(at + ": the level does not offer snap point " + std::to_string(placement.snap) + " for \"" +
                    placement.part + "\"");
            continue;
        }
        if (Contains(taken, placement.snap)) {
            problem(at + ": snap point " + std::to_string(placement.snap) + " already holds a part");
            continue;
        }
        // Only a placement that passed every check claims its point and its copy. A refused one
        // leaves both free for later placements and does not count as mounted for the timeline.
        taken.push_back(placement.snap);
        left.erase(fits);
        mounted[placement.part] = part;
    }

    for (const ButtonEvent& event : solution.timeline) {
        const auto found = mounted.find(event.part);
        if (found == mounted.end()) {
            problem("timeline: no \"" + event.part + "\" is mounted");
        } else if (!found->second->hasButton) {
            problem("timeline: \"" + event.part + "\" has no button");
        }
    }
    return problems;
}

}  // namespace game
