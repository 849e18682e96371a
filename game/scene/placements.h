#pragma once
/// The build decisions a level leaves to the player, and random button timelines to try them with: what
/// `cardboard-rover explore` samples.
///
/// A legal placement fills every snap point the level offers (its active points that hold no fixed part),
/// each with an offered part allowed there, each offered part used at most once; parts left over stay in the
/// tray. Two placements that put the same part kinds on the same points are the same to the player (two
/// plain wheels swapped) and are counted once.

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/level/level_records.h"
#include "game/scene/solution.h"

namespace game {

/// Every legal placement of `level`, each in the order of its snap points, the list in a fixed order (by
/// snap point, then by the parts' order in the level). Empty when the offered parts cannot fill the points.
std::vector<std::vector<Placement>> LegalPlacements(const Level& level);

/// The part kinds with a button that are mounted once `placements` are made on `level` (its fixed parts
/// and the placed ones), each kind once, in the order the level lists its parts.
std::vector<const RoverPart*> ButtonParts(const Level& level, const std::vector<Placement>& placements);

/// The placements as the command line's --parts writes them: "wheel@0,wheel@1,fan@5".
std::string PlacementsText(const std::vector<Placement>& placements);

/// How a sampled player works the buttons: for each kind, no press, one or two (equally likely), each
/// starting at a uniform time in [0, `window`) and held for a uniform time in [MIN_HOLD, MAX_HOLD], a
/// second press only after the first is released.
struct TimelineSampler {
    static constexpr float MIN_HOLD = 0.05f;
    static constexpr float MAX_HOLD = 1.5f;
    static constexpr int MOST_PRESSES = 2;

    /// Seconds after the launch within which the presses start.
    float window = 10.0f;

    /// The events of every kind in `parts`, merged in time order.
    std::vector<ButtonEvent> Sample(const std::vector<const RoverPart*>& parts, engine::Random& random) const;
};

}  // namespace game
