// What the browser page asks of the running game: the same state document as --dump-state, for the page's
// tests and tools (window.cardboardRover.state() in web/index.html).
#include <emscripten/emscripten.h>

#include <string>

#include "app/state_dump.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* cr_state_dump() {
    // Kept until the next call, so the page can copy it out.
    static std::string text;
    text = app::CollectState().dump();
    return text.c_str();
}
