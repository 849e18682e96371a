#pragma once
/// `cardboard-rover simulate`: reads the solution (or the --parts list), checks it against the level, plays
/// the level headless and prints the outcome.

#include "app/command_line.h"

namespace app {

/// Exit code: 0 finished, 1 crashed or timed out, 2 bad input (one message per problem on stderr).
int Simulate(const Options& options);

}  // namespace app
