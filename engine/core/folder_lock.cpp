/*
 * Claims a folder for one process by holding an exclusive flock on a file inside it. The lock
 * lives with the open descriptor, so Take stores that descriptor and the destructor closes it; the
 * lock file itself stays on disk.
 */
#include "engine/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::Take(const std::filesystem::path& folder, std::string& problem) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = "cannot make the folder: " + ec.message();
        return Result::Failed;
    }
    const std::filesystem::path file = folder / FILE_NAME;
    // Never through a link: the file is only opened, but a planted link would make the game create files
    // where it points.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = "cannot open \"" + file.string() + "\": " + std::strerror(errno);
        return Result::Failed;
    }
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::Held;
        problem = "cannot lock \"" + file.string() + "\": " + std::strerror(error);
        return Result::Failed;
    }
    // An earlier lock is given up only once the new one is held. Retaking the same folder returns
    // Held, because flock treats a second open of the file as a rival.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Result::Taken;
}

}  // namespace engine
