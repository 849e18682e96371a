#pragma once
/// --trace-frames FILE: one line per frame with the time it took, on the main thread's CPU and on the
/// wall clock, so a freeze shows as the frame it happened in (docs/cli.md, docs/performance.md).

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/application.h"

namespace app {

class FrameTrace {
public:
    /// Opens (truncates) `file` and writes the header line; Error() tells why when it could not.
    explicit FrameTrace(const std::filesystem::path& file);
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    /// Empty when the file is open.
    const std::string& Error() const { return error_; }
    /// Writes the frame's line: "FRAME CPU_MS WALL_MS".
    void Write(const engine::FrameTiming& timing);

private:
    std::FILE* file_ = nullptr;
    std::string error_;
};

}  // namespace app
