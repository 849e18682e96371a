#pragma once
/// Log lines for the engine and the game: info, warning and error, written to stderr.
/// Tests install a LogCapture to read what was logged instead of scraping stderr.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The log of one engine context. Lines go to stderr unless muted, and to every capture in force.
class Log {
public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    /// Lines written so far, per level, over the whole life of the context.
    int Count(LogLevel level) const { return counts_[static_cast<int>(level)]; }

    /// Stops or resumes echoing to stderr (captures still receive the lines).
    void SetEchoToStderr(bool echo) { echo_ = echo; }

private:
    friend class LogCapture;
    std::vector<std::vector<LogLine>*> captures_;
    int counts_[3] = {0, 0, 0};
    bool echo_ = true;
};

/// Collects the lines of the current context's log for as long as it lives.
/// Capturing also mutes stderr, so expected warnings do not clutter test output.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// How many captured lines of this level contain the given text.
    int Count(LogLevel level, std::string_view containing = {}) const;
    /// Whether any captured line, of any level, contains the given text.
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    Log& log_;
    bool previousEcho_;
    std::vector<LogLine> lines_;
};

/// The current context's log.
Log& GetLog();

}  // namespace engine
