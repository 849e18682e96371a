#pragma once
// The game binary as a child process whose stdout the test reads line by line as it comes, and which it
// may kill at any moment, as a power cut or a phone's task killer would.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class GameProcess {
public:
    /// Starts the binary with `arguments`; its stderr goes to `errorFile`. Started() tells whether it runs.
    GameProcess(const std::string& binary, const std::vector<std::string>& arguments,
                const std::filesystem::path& errorFile);
    /// Kills and reaps a process still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    /// The next line of its stdout, without the newline; false once the output has ended.
    bool ReadLine(std::string& line);
    /// SIGKILL: no handler, no flush, no destructor runs in the game.
    void Kill();
    /// Sends `signal`, as a system shutting down (SIGTERM), Ctrl+C (SIGINT) or a closed terminal (SIGHUP).
    void Signal(int signal);
    /// Waits for the end; the exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
    bool reaped_ = false;
    int exitCode_ = -1;
};

}  // namespace testing_support
