/*
 * Runs a program as a child process, with its stdout on a pipe and its stderr in a file. The
 * constructor spawns the child and keeps the pipe's read end as a stream; the parent closes its
 * own write end at once, since reading would otherwise never reach the end of the output. Waiting
 * reaps the child and stores its exit code, which later waits return again.
 */
#include "tests/app/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace testing_support {

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& arguments,
                         const std::filesystem::path& errorFile) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves the copy without close-on-exec, so the child keeps its stdout while both
    // O_CLOEXEC pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // posix_spawn rather than fork: the test may run several games from several threads at once.
    if (::posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (pid_ > 0)
        output_ = ::fdopen(pipeEnds[0], "r");
    else
        ::close(pipeEnds[0]);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !reaped_) {
        Kill();
        Wait();
    }
    if (output_) std::fclose(output_);
}

bool GameProcess::ReadLine(std::string& line) {
    if (!output_) return false;
    char* text = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&text, &capacity, output_);
    // Drops one trailing newline: "ok\n" has length 3 and gives "ok"; a last line without a
    // newline stays whole.
    if (length >= 0)
        line.assign(text, static_cast<std::size_t>(length) - (length > 0 && text[length - 1] == '\n'));
    // getline may allocate even when it fails, so the buffer is freed on both paths.
    std::free(text);
    return length >= 0;
}

void GameProcess::Kill() {
    // Once reaped, the pid may belong to another process and must not be signalled.
    if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}

void GameProcess::Signal(int signal) {
    if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
}

int GameProcess::Wait() {
    if (pid_ <= 0) return -1;
    if (!reaped_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_;
}

}  // namespace testing_support
