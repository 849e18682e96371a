/*
 * Turns a level's parts and active slots into the choices a player has. LegalPlacements gathers
 * the open points and the parts still to place and hands them to a depth-first search,
 * PlacementSearch. One placement list from its result can then go to ButtonParts, and the parts
 * that returns to TimelineSampler::Sample for random presses. Parts are matched to placements by
 * name, so the name is what ties these steps together.
 */
#include "game/scene/placements.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

/// Between a release and the next press of the same button: one headless frame, so the two never land on
/// the same frame.
constexpr float PRESS_GAP = 1.0f / 60.0f;

bool Contains(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Holds references to `offered` and `points`, so both must outlive the search. `used` runs
// parallel to `offered`, and `current` has one entry for each point filled so far.
struct PlacementSearch {
    const std::vector<const RoverPartData*>& offered;
    const std::vector<int>& points;
    std::vector<bool> used;
    std::vector<Placement> current;
    std::set<std::vector<std::string>> seen;
    std::vector<std::vector<Placement>> found;

    // Points before `point` are already filled. Each free part allowed here is tried in turn, and
    // undone after the recursion so the next try starts from the same state. A point that no free
    // part fits ends its branch with nothing recorded.
    void Fill(std::size_t point) {
        if (point == points.size()) {
            std::vector<std::string> kinds;
            for (const Placement& placement : current) kinds.push_back(placement.part);
            // Points are filled in one order, so the names alone identify a placement. Two wheels
            // that both fit points 0 and 1 get here twice as {wheel, wheel}, and only the first is
            // kept. With no points at all, the single result is an empty placement.
            if (seen.insert(kinds).second) found.push_back(current);
            return;
        }
        for (std::size_t i = 0; i < offered.size(); ++i) {
            if (used[i] || !Contains(offered[i]->alowedSlots, points[point])) continue;
            used[i] = true;
            current.push_back({offered[i]->part->name, points[point]});
            Fill(point + 1);
            current.pop_back();
            used[i] = false;
        }
    }
};

}  // namespace

std::vector<std::vector<Placement>> LegalPlacements(const Level& level) {
    std::vector<const RoverPartData*> offered;
    std::vector<int> fixed;
    for (const RoverPartData& data : level.parts) {
        // Entries without a part are dropped here because the search reads `part->name` unchecked.
        if (!data.part) continue;
        if (data.isPlacedAlready) fixed.push_back(data.slot);
        else offered.push_back(&data);
    }
    std::vector<int> points;
    for (int point : level.activeSlots) {
        // Active slots 2, 0, 1, 0 with a fixed part on 1 leave the points 2 and 0, sorted below to
        // 0 and 2.
        if (!Contains(fixed, point) && !Contains(points, point)) points.push_back(point);
    }
    std::sort(points.begin(), points.end());
    PlacementSearch search{offered, points, std::vector<bool>(offered.size(), false), {}, {}, {}};
    search.Fill(0);
    return search.found;
}

std::vector<const RoverPart*> ButtonParts(const Level& level, const std::vector<Placement>& placements) {
    std::vector<const RoverPart*> parts;
    for (const RoverPartData& data : level.parts) {
        const RoverPart* part = data.part.get();
        if (!part || !part->hasButton || std::find(parts.begin(), parts.end(), part) != parts.end()) continue;
        // A placement counts by name alone, whatever its snap point.
        const bool mounted = data.isPlacedAlready ||
                             std::any_of(placements.begin(), placements.end(),
                                         [&](const Placement& placement) { return placement.part == part->name; });
        if (mounted) parts.push_back(part);
    }
    return parts;
}

std::string PlacementsText(const std::vector<Placement>& placements) {
    std::string text;
    for (const Placement& placement : placements) {
        if (!text.empty()) text += ',';
        text += placement.part + "@" + std::to_string(placement.snap);
    }
    return text;
}

std::vector<ButtonEvent> TimelineSampler::Sample(const std::vector<const RoverPart*>& parts,
                                                 engine::Random& random) const {
    std::vector<ButtonEvent> events;
    for (const RoverPart* part : parts) {
        const int presses = random.Range(0, MOST_PRESSES + 1);
        std::vector<float> starts;
        for (int i = 0; i < presses; ++i) starts.push_back(random.Value() * window);
        std::sort(starts.begin(), starts.end());
        float free = 0.0f;  // when the button may be pressed again
        for (float start : starts) {
            // An overlapping press is moved back, not dropped. With starts at 1.0 and 1.2 and a
            // first hold of 0.5, the release is at 1.5 and the second press moves to about 1.517,
            // even if that falls past `window`.
            const float press = std::max(start, free);
            const float release = press + random.Range(MIN_HOLD, MAX_HOLD);
            events.push_back({press, part->name, true});
            events.push_back({release, part->name, false});
            free = release + PRESS_GAP;
        }
    }
    // PlayRun walks the events with a single index and so needs them in time order. Events at
    // equal times keep the order of `parts`.
    std::stable_sort(events.begin(), events.end(),
                     [](const ButtonEvent& a, const ButtonEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace game
