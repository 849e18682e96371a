#include "engine/core/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/context.h"

namespace engine {

namespace {

/// An absolute path from the environment variable, or empty: the XDG rule ignores a relative one, which
/// would put the player's data wherever the game happened to be started.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path Paths::DefaultDataFolder() {
    if (std::filesystem::path xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "cardboard-rover";
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
        // A service or a cron job may run without HOME; the user database still knows the home folder.
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
            home = user->pw_dir;
    }
    if (home.empty()) return {};
    return home / ".local" / "share" / "cardboard-rover";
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
