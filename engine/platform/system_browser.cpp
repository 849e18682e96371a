#include "engine/platform/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/core/context.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif

extern char** environ;

namespace engine {

namespace {

std::mutex launcherMutex;
SystemBrowser::Launcher& CurrentLauncher() {
    static SystemBrowser::Launcher launcher;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool SystemBrowser::IsWebAddress(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (const char c : url) {
        // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, are not negative and
        // mistaken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool SystemBrowser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (Context::HasCurrent()) Context::Current().log.Warning("[Browser]: not a web address, not opened: " + url);
        return false;
    }
    Launcher launcher;
    {
        // The launcher is copied under the lock and called after its release, so a launcher may
        // itself call SetLauncher without deadlocking.
        const std::lock_guard lock(launcherMutex);
        launcher = CurrentLauncher();
    }
    return launcher ? launcher(url) : LaunchXdgOpen(url);
}

SystemBrowser::Launcher SystemBrowser::SetLauncher(Launcher launcher) {
    const std::lock_guard lock(launcherMutex);
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

bool SystemBrowser::LaunchXdgOpen(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In the browser the page opens the link in a new tab with no hold on the game's page (so the browser
    // answers null, success or not). The address goes in as a string argument, never as script text.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
#else
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the child when it ends so it does not linger as a zombie; the game does not wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
#endif
}

NoBrowser::NoBrowser()
    : previous_(SystemBrowser::SetLauncher([](const std::string& url) {
          GetLog().Info("[Browser]: a headless run opens no browser: " + url);
          return false;
      })) {}

NoBrowser::~NoBrowser() {
    SystemBrowser::SetLauncher(std::move(previous_));
}

}  // namespace engine
