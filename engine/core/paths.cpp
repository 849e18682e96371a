/*
 * Chooses the default data folder from the environment and gives access to the current context's
 * paths.
 */
#include "engine/core/paths.h"

#include <cstdlib>

#include "engine/core/context.h"

namespace engine {

std::filesystem::path Paths::DefaultDataFolder() {
    // A variable set to an empty string counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cardboard-rover";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cardboard-rover";
    }
    return std::filesystem::path("data");
}

Paths& GetPaths() { return Context::Current().paths; }

}  // namespace engine
