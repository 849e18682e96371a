#pragma once
/// A headless run of one level as a player would play it: the game starts as it always does (start-up
/// modules, the scene loader, the game scene with the level laid out), then the solution's parts are
/// taken from the tray and dropped on their snap points, the rover is launched, and the part buttons are
/// pressed and released on the solution's timeline until the rover reaches the finish, crashes or runs
/// out of time. Frames are the fixed 1/60 s of a headless run, so the same inputs give the same run.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "game/scene/solution.h"

namespace game {

struct SimulationOutcome {
    enum class Result { Finished, Crashed, TimedOut };
    Result result = Result::TimedOut;
    /// Seconds from the launch to the end of the run.
    float time = 0.0f;
    /// Coins picked up during the run.
    int coins = 0;
    /// Coins the level laid out on its tracks before the launch.
    int coinsOnLevel = 0;
    /// How far the rover got along x from where it was launched, world units.
    float distance = 0.0f;
};

/// "finished", "crashed" or "timed out".
std::string ResultName(SimulationOutcome::Result result);

struct SimulationRequest {
    std::filesystem::path contentFolder;
    int level = 1;
    Solution solution;
    std::uint64_t seed = 0;
};

class HeadlessGame;

/// Takes each of the solution's parts from the tray of `game`'s build phase and drops it on its snap point,
/// as the drag handler does, giving each part the time it takes to rise onto its point. One line per part
/// the tray could not give.
std::vector<std::string> DropParts(const Solution& solution, HeadlessGame& game);

/// Plays `solution`'s timeline on the rover `game` has just launched, pressing and releasing the part
/// buttons on time, frame by frame, until the rover reaches the finish, crashes or the solution's time
/// limit has passed. The finish is the rover's own: the level number stays put at the top of its range.
SimulationOutcome PlayRun(const Solution& solution, HeadlessGame& game);

/// The outcome, or every problem that stopped the run before the launch (content, solution), one line
/// each. The run keeps its data in a temporary folder of its own and leaves nothing behind.
std::variant<SimulationOutcome, std::vector<std::string>> Simulate(const SimulationRequest& request);

}  // namespace game
