/*
 * Counts each line, echoes it to stderr unless muted, and copies it into the buffer of each
 * registered capture. A capture registers its own buffer with the current context's log and mutes
 * the echo, then undoes both on destruction.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/context.h"

namespace engine {

namespace {
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info: ";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    ++counts_[static_cast<int>(level)];
    if (echo_) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    for (auto* capture : captures_) capture->push_back(LogLine{level, std::string(text)});
}

LogCapture::LogCapture() : log_(GetLog()), previousEcho_(log_.echo_) {
    log_.captures_.push_back(&lines_);
    log_.echo_ = false;
}

LogCapture::~LogCapture() {
    auto& captures = log_.captures_;
    captures.erase(std::remove(captures.begin(), captures.end(), &lines_), captures.end());
    // Nested captures must end in reverse order: the inner one puts back false, the outer one the
    // original value.
    log_.echo_ = previousEcho_;
}

int LogCapture::Count(LogLevel level, std::string_view containing) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(containing) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

Log& GetLog() { return Context::Current().log; }

}  // namespace engine
