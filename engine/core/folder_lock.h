#pragma once
/// One program owns a data folder at a time: an advisory lock (flock) on a lock file in the folder, held
/// from the start until the object goes, after the last write. The system drops it when the process ends
/// however it ends, so a killed game never leaves a stale lock behind.

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    enum class Result {
        Taken,
        /// Another process holds it.
        Held,
        /// The folder or the lock file could not be made (`problem` says why).
        Failed,
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Makes `folder` when missing and takes its lock without waiting.
    Result Take(const std::filesystem::path& folder, std::string& problem);

private:
    int fd_ = -1;
};

}  // namespace engine
