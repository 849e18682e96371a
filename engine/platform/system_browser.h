#pragma once
/// The system browser stand-in: a phone hands a link to its browser; here `xdg-open` gets it, started
/// directly (posix_spawnp, no shell), so nothing in the address can become a command.
///
/// Only http and https addresses are opened; anything else is refused with one warning in the log. Tests
/// replace the launcher with SetLauncher; a headless run (the binary's, or a test's whole game) holds a
/// NoBrowser, since nobody is there to look at a browser it would start.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SystemBrowser {
public:
    /// Starts the browser on an address already checked; answers whether it could be started.
    using Launcher = std::function<bool(const std::string& url)>;

    /// Whether `url` is an http or https address with a host (scheme case-insensitive, no spaces or
    /// control characters).
    static bool IsWebAddress(std::string_view url);
    /// Opens `url` in the browser when it is a web address; otherwise writes the warning
    /// "[Browser]: not a web address, not opened: <url>" and answers false.
    static bool Open(const std::string& url);

    /// Replaces the launcher (an empty one restores xdg-open); answers the one it replaced.
    static Launcher SetLauncher(Launcher launcher);
    /// Runs `xdg-open url` without a shell and without waiting for it.
    static bool LaunchXdgOpen(const std::string& url);
};

/// While it lives, a web address handed to SystemBrowser::Open is only logged, "[Browser]: a headless run
/// opens no browser: <url>", and nothing is started; the launcher before it comes back at its end.
class NoBrowser {
public:
    NoBrowser();
    ~NoBrowser();
    NoBrowser(const NoBrowser&) = delete;
    NoBrowser& operator=(const NoBrowser&) = delete;

private:
    SystemBrowser::Launcher previous_;
};

}  // namespace engine
