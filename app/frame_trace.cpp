/*
 * Holds one C file handle from constructor to destructor; when opening fails the handle stays
 * null, the reason is kept for Error(), and both Write and the destructor do nothing.
 */
#include "app/frame_trace.h"

#include <cerrno>
#include <cstring>

namespace app {

FrameTrace::FrameTrace(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "w")) {
    if (!file_) {
        error_ = "cannot write " + file.string() + ": " + std::strerror(errno);
        return;
    }
    std::fputs("# frame cpu_ms wall_ms\n", file_);
}

FrameTrace::~FrameTrace() {
    if (file_) std::fclose(file_);
}

void FrameTrace::Write(const engine::FrameTiming& timing) {
    if (!file_) return;
    std::fprintf(file_, "%lld %.3f %.3f\n", timing.frame, timing.cpuSeconds * 1000.0, timing.wallSeconds * 1000.0);
}

}  // namespace app
