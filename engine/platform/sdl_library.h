#pragma once
/// SDL is opened when something first needs it (a window, a sound device, a gamepad), not when the program
/// starts: it brings some fifty libraries of display and sound servers with it, and loading them was most of
/// the start of a headless process, which needs none. On the desktop the engine's calls into SDL go to
/// functions of the same names in sdl_library.cpp, each of which finds SDL's own on its first call; the
/// browser build links SDL as it is.

#include <string>

namespace engine {

/// Whether SDL can be opened; when it cannot, `problem` names the library and says why. A call into SDL
/// without it prints that and ends the program, so what needs SDL asks here first.
bool SdlLibraryAvailable(std::string& problem);

}  // namespace engine
