#pragma once
/// --trace-progress: one line on stdout per frame with the player's progress as the game holds it, so a
/// tool that stops the process at any moment knows what the data folder ought to keep (docs/cli.md).

namespace app {

/// Puts the tracer on an object that lives through every scene change of the current context.
void StartProgressTrace();

}  // namespace app
