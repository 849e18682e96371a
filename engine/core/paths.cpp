#include "engine/core/paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/context.h"

namespace engine {

std::filesystem::path Paths::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cardboard-rover";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cardboard-rover";
    }
    return std::filesystem::path("data");
}

std::filesystem::path Paths::DefaultContentFolder() {
#ifdef __EMSCRIPTEN__
    // The page's data file puts the content at the root of the browser build's file system.
    return "/content";
#endif
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (program.parent_path().parent_path() / "share" / "cardboard-rover" / "content").lexically_normal();
}

Paths& GetPaths() { return Context::Current().paths; }

}  // namespace engine
