#pragma once
/// A recorded way to play a level: which part goes on which snap point, and when the player presses and
/// releases the part buttons. Read from a solution file (docs/solutions.md) or from a list of parts given on
/// the command line ("wheel@0,wheel@1,fan@3"), and checked against the level before anything is simulated.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "game/level/level_database.h"

namespace game {

struct Placement {
    std::string part;  ///< a rover part's name
    int snap = 0;      ///< a snap-point number of the level's body
};

/// A press or release of the button of a mounted part kind, `time` seconds after the launch.
struct ButtonEvent {
    float time = 0.0f;
    std::string part;
    bool press = true;
};

struct Solution {
    /// 0 when the file names no level (the command line then must).
    int level = 0;
    std::vector<Placement> placements;
    /// In time order.
    std::vector<ButtonEvent> timeline;
    /// Seconds after the launch at which a run that neither finished nor crashed counts as timed out.
    float timeLimit = 60.0f;
};

/// Parses "part@snap" pairs separated by commas; on a malformed list returns nothing and sets `error`
/// to one line naming the bad pair.
std::optional<std::vector<Placement>> ParsePartsList(std::string_view list, std::string& error);

/// Reads a solution file; every problem is added to the file's errors.
Solution ReadSolution(engine::ContentFile& file);

/// One line per problem with `solution` on `level` of `levels`: a part no level database has, a part the
/// level does not give (or gives fewer of), a snap point the level does not offer for that part or that is
/// already taken, a button event for a part kind that is not mounted or has no button. `source` names the
/// solution (the file, or "--parts") at the start of each line.
std::vector<std::string> CheckSolution(const Solution& solution, const Level& level, const LevelDatabase& levels,
                                       std::string_view source);

}  // namespace game
