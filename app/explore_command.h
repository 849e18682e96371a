#pragma once
/// `cardboard-rover explore`: samples random legal placements and button timelines of one level, or of every
/// level, plays them headless and prints how much of each level finishes (game/scene/exploration.h).

#include "app/command_line.h"

namespace app {

/// Exit code: 0 once every level asked for was sampled, 2 bad input (one message per problem on stderr).
int Explore(const Options& options);

}  // namespace app
