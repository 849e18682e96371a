/*
 * Loads a whole file into memory under a byte limit and reports failure as a status with a phrase
 * for the log. The name is first examined with lstat, which shows whether it is a link; kind and
 * size are then judged on the opened descriptor, so they belong to the very file being read even
 * if the name is replaced meanwhile.
 */
#include "engine/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

FileRead Unreadable(std::string problem, bool link) {
    FileRead read;
    read.status = FileRead::Status::Unreadable;
    read.problem = std::move(problem);
    read.link = link;
    return read;
}

std::string TooLarge(std::size_t limit) {
    return "it is larger than the " + DescribeSize(limit) + " such a file may hold";
}

/// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string DescribeSize(std::size_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    const bool megabytes = bytes >= 1024 * 1024;
    char text[32];
    // Three significant digits without trailing zeros: 1536 gives "1.5 KB", 65536 gives "64 KB".
    std::snprintf(text, sizeof text, "%.3g %s", static_cast<double>(bytes) / (megabytes ? 1024.0 * 1024.0 : 1024.0),
                  megabytes ? "MB" : "KB");
    return text;
}

FileRead ReadFileLimited(const std::filesystem::path& path, std::size_t limit) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist at this name; a
        // default FileRead is already Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Unreadable(std::strerror(errno), false);
    }
    const bool link = S_ISLNK(entry.st_mode);
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        // A link whose target is gone ends here, as lstat did find the link itself.
        if (errno == ENOENT) {
            FileRead missing;
            missing.link = link;
            return missing;
        }
        return Unreadable(std::strerror(errno), link);
    }
    if (::fstat(file.fd, &entry) != 0) return Unreadable(std::strerror(errno), link);
    if (S_ISDIR(entry.st_mode)) return Unreadable("it is a folder, not a file", link);
    if (!S_ISREG(entry.st_mode)) return Unreadable("it is not a regular file (a FIFO, socket or device)", link);
    const auto size = static_cast<std::size_t>(entry.st_size);
    if (size > limit) return Unreadable(TooLarge(limit), link);

    FileRead read;
    read.status = FileRead::Status::Read;
    read.link = link;
    // One byte more than the limit tells a file that grew while it was read from one that fits.
    read.bytes.resize(size + 1);
    std::size_t done = 0;
    while (done < read.bytes.size()) {
        const ssize_t n = ::read(file.fd, read.bytes.data() + done, read.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(std::strerror(errno), link);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > limit) return Unreadable(TooLarge(limit), link);
        // Reached only if the file grew after fstat. With a limit of 100 and 40 bytes at first,
        // the buffer goes 41, 82, 101, and filling the 101st byte is refused above.
        if (done == read.bytes.size()) read.bytes.resize(std::min(limit + 1, read.bytes.size() * 2));
    }
    read.bytes.resize(done);
    return read;
}

}  // namespace engine
