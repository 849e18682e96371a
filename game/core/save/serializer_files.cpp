/*
 * Reads save files whole and replaces them by way of a temporary file. A write passes through a
 * fixed order: create the folder, fill the temporary file, flush it, close it, rename it, then
 * flush the folder. A failure up to the rename removes the temporary file, if one was opened, and
 * throws with the system's reason.
 */
#include "game/core/save/serializer_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/core/save/msnrbf_document.h"

namespace game::serializer_files {

namespace {

[[noreturn]] void FailWrite(const std::filesystem::path& path, const std::string& reason) {
    throw SerializationError("cannot write \"" + path.string() + "\": " + reason);
}

// Flushes the folder entry of a rename; a file system that cannot sync folders loses nothing by skipping it.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SerializationError("cannot open \"" + path.string() + "\": " + std::strerror(errno));
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw SerializationError("cannot read \"" + path.string() + "\"");
    return bytes;
}

void ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync) {
    std::error_code error;
    // A bare file name has an empty parent path, so the current folder stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder, error);
    if (error) FailWrite(path, "cannot create the folder: " + error.message());

    std::filesystem::path temporary = path;
    // Staying in the same folder keeps the rename within one file system, which rename requires.
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) FailWrite(path, std::strerror(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            // The reason is saved first because close and unlink may overwrite errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            FailWrite(path, reason);
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        written += static_cast<std::size_t>(result);
    }
    std::string reason = !sync || ::fsync(fd) == 0 ? "" : std::strerror(errno);
    // The descriptor is closed even after a failed flush, and the earlier reason is kept.
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        FailWrite(path, reason);
    }
    // Replaces an existing file in one step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        FailWrite(path, reason);
    }
    if (sync) SyncFolder(folder);
}

std::string KeepCorruptCopy(const std::filesystem::path& path) {
    std::filesystem::path copy = path;
    copy += ".corrupt";
    std::error_code error;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return "no copy could be kept: " + error.message();
    return "the file is kept as \"" + copy.string() + "\"";
}

}  // namespace game::serializer_files
