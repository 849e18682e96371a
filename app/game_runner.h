#pragma once
/// The two things the executable does: play (with a window or headless) and check the content.

#include "app/command_line.h"

namespace app {

/// Runs the game as the options say; the process exit code (0, or 2 with one message on stderr).
int Play(const Options& options);

/// Validates every content file and prints each problem on its own line; 0 when clean, 2 otherwise.
int CheckContent(const Options& options);

}  // namespace app
