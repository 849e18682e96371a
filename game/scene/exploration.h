#pragma once
/// How much of a level is a puzzle: random legal placements of its offered parts, each played with a random
/// button timeline, headless, many at once. What `cardboard-rover explore` prints and docs/levels.md shows.
///
/// Sample i plays the legal placement i mod P (so every placement is tried once there are P samples) with a
/// timeline drawn from a generator seeded by the request's seed and i alone, in a game of its own started
/// as `simulate` starts one: the result does not depend on how many threads share the work, and any sample
/// can be played again on its own. A game that goes back to the build phase for the next sample does not
/// replay it the same (its physics steps fall elsewhere between frames, its pools and world hold the last
/// run's order), so each sample pays a game's start-up, inside this one process.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "game/level/level_database.h"
#include "game/level/level_records.h"
#include "game/scene/simulation.h"
#include "game/scene/solution.h"

namespace game {

struct ExploreRequest {
    std::filesystem::path contentFolder;
    int level = 1;
    int samples = 200;
    std::uint64_t seed = 0;
    /// Games played side by side; 0: one per core.
    int threads = 0;
};

struct LevelExploration {
    int level = 0;
    /// Legal placements of the offered parts (docs/levels.md: what counts as one).
    int placements = 0;
    /// Placements that finished in at least one sample.
    int placementsThatFinish = 0;
    int samples = 0;
    int finished = 0;
    int crashed = 0;
    int timedOut = 0;
    /// The placements that finished, as `simulate --parts` takes them, in the order of the placements.
    std::vector<std::string> finishingPlacements;
    /// What each sample came to, by sample number.
    std::vector<SimulationOutcome::Result> outcomes;

    /// Finished samples over all samples, 0 with none.
    double FinishShare() const { return samples == 0 ? 0.0 : static_cast<double>(finished) / samples; }
};

/// Sample `sample` of `request` as `simulate` would play it: the placement, the button timeline and the seed
/// of its game.
SimulationRequest SampleRequest(const ExploreRequest& request, const Level& level,
                                const std::vector<std::vector<Placement>>& placements, int sample);

/// The sampled outcomes, or every problem that stopped the level from being played, one line each.
/// `levels` is the content of `request.contentFolder`, read once by the caller, however many levels it explores.
std::variant<LevelExploration, std::vector<std::string>> Explore(const ExploreRequest& request,
                                                                 const LevelDatabase& levels);

}  // namespace game
