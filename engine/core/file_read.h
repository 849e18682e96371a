#pragma once
/// Reading a whole file the game did not make itself (saved data, content, input scripts), with a size
/// limit checked before anything is allocated. Never blocks: a FIFO, socket or device is refused at once,
/// as is a folder, so a stray entry at a file's name cannot hang a start or abort it.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    /// The whole file (Read).
    std::string bytes;
    /// Why it could not be read (Unreadable), in words that follow the file's name: "Permission denied",
    /// "it is a folder, not a file", "it is larger than the 1 MB such a file may hold".
    std::string problem;
    /// The name is a symbolic link (whether or not what it points to exists).
    bool link = false;
};

/// The file at `path` (a link is followed), refused as Unreadable when it is larger than `limit` bytes.
/// Missing only when nothing at all is there (or a link points nowhere).
FileRead ReadFileLimited(const std::filesystem::path& path, std::size_t limit);

/// A byte count for messages: "512 bytes", "64 KB", "16 MB".
std::string DescribeSize(std::size_t bytes);

}  // namespace engine
