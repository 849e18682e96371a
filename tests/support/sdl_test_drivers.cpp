// Every test program draws on SDL's offscreen video driver and mixes into its silent audio driver unless
// the caller chose others, so a test run needs no display and plays nothing through the speakers.
#include <cstdlib>

namespace {

const bool driversChosen = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
