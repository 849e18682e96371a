#include "engine/core/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/context.h"

namespace engine {

namespace {

constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::string_view RANDOM_PART = "-XXXXXX";

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// Flushes the folder entry of a rename; a file system that cannot sync folders loses nothing by skipping it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

/// Renames unless something is at `to` already (false with EEXIST then), atomically where the file system
/// can; where it cannot, a hard link does the same for anything but a folder.
bool RenameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from, to) != 0) return false;
    ::unlink(from);
    return true;
}

/// The names of interrupted writes of `file` (this build's and the fixed ".tmp" of older ones) are
/// removed; a folder of that name is left alone, since the game never makes one.
void RemoveLeftovers(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string prefix = file.filename().string() + std::string(TEMPORARY_SUFFIX);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        std::error_code statusError;
        if (entry.symlink_status(statusError).type() == std::filesystem::file_type::directory) continue;
        std::filesystem::remove(entry.path(), statusError);
    }
}

}  // namespace

DataFiles::Entry& DataFiles::EntryOf(const std::filesystem::path& file) {
    const auto found = entries_.find(file.native());
    if (found != entries_.end()) return found->second;
    Entry entry;
    entry.temporary = file.native() + std::string(TEMPORARY_SUFFIX) + std::string(RANDOM_PART);
    entry.folder = file.has_parent_path() ? file.parent_path().native() : ".";
    return entries_.emplace(file.native(), std::move(entry)).first->second;
}

FileRead DataFiles::Load(const std::filesystem::path& file, std::size_t limit) {
    RemoveLeftovers(file);
    FileRead read = ReadFileLimited(file, limit);
    if (read.status == FileRead::Status::Unreadable) {
        std::string words;
        Entry& entry = EntryOf(file);
        entry.guarded = !MoveAside(file.c_str(), file, ".unreadable", words);
        GetLog().Warning("Cannot read " + Quoted(file) + ": " + read.problem + "; " + words +
                         (entry.guarded ? ", so nothing is written over it" : "") +
                         "; play goes on from the defaults");
    } else if (read.link && read.status == FileRead::Status::Read) {
        GetLog().Warning(Quoted(file) +
                         " is a symbolic link: it is read, and the next save replaces the link with a file of "
                         "its own (the file it points to is never written)");
    }
    return read;
}

bool DataFiles::MoveAside(const char* from, const std::filesystem::path& file, std::string_view suffix,
                          std::string& words) {
    std::string name;
    for (int n = 1; n <= KEPT_COPIES; ++n) {
        name = file.native() + std::string(suffix) + "-" + std::to_string(n);
        const bool last = n == KEPT_COPIES;
        if (last ? ::rename(from, name.c_str()) == 0 : RenameNoReplace(from, name.c_str())) {
            if (GetPaths().syncWrites) SyncFolder(EntryOf(file).folder);
            words = "kept as \"" + name + "\"";
            return true;
        }
        if (errno != EEXIST) break;
    }
    words = "it could not be kept aside as \"" + name + "\": " + std::strerror(errno);
    return false;
}

std::string DataFiles::KeepCorrupt(const std::filesystem::path& file) {
    std::string words;
    MoveAside(file.c_str(), file, ".corrupt", words);
    return words;
}

std::string DataFiles::KeepCopy(const std::filesystem::path& file, std::string_view bytes) {
    // The copy is written under a new temporary name first, then moved to the first free number: it is
    // never made by opening a name that might already hold a link or an earlier copy.
    Entry& entry = EntryOf(file);
    if (!WriteTemporary(file, entry, bytes)) return "no copy could be kept: " + lastError_;
    std::string words;
    if (!MoveAside(entry.temporary.c_str(), file, ".corrupt", words)) ::unlink(entry.temporary.c_str());
    return words;
}

bool DataFiles::WriteTemporary(const std::filesystem::path& file, Entry& entry, std::string_view bytes) {
    // mkstemp creates the name new (O_CREAT | O_EXCL, which never follows a link) with mode 0600.
    entry.temporary.replace(entry.temporary.size() - 6, 6, "XXXXXX");
    int fd = ::mkostemp(entry.temporary.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // The folder is missing (first run, or it went away while the game ran): make it again.
        std::error_code ec;
        std::filesystem::create_directories(entry.folder, ec);
        entry.temporary.replace(entry.temporary.size() - 6, 6, "XXXXXX");
        fd = ::mkostemp(entry.temporary.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        lastError_ = "cannot make a temporary file for " + Quoted(file) + " in \"" + entry.folder +
                     "\": " + std::strerror(errno);
        return false;
    }
    const auto fail = [&](int error) {
        lastError_ = "cannot write " + Quoted(file) + ": " + std::strerror(error);
        ::unlink(entry.temporary.c_str());
        return false;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (GetPaths().syncWrites && ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0) return fail(errno);
    return true;
}

bool DataFiles::Replace(const std::filesystem::path& file, Entry& entry, std::string_view bytes) {
    if (entry.guarded) {
        std::string words;
        if (!MoveAside(file.c_str(), file, ".unreadable", words)) {
            lastError_ = "not written over " + Quoted(file) + ", which could not be read: " + words;
            return false;
        }
        entry.guarded = false;
        GetLog().Warning("The unreadable " + Quoted(file) + " is " + words);
    }
    if (!WriteTemporary(file, entry, bytes)) return false;
    // rename replaces whatever entry has the name, a link included, and never writes through it.
    if (::rename(entry.temporary.c_str(), file.c_str()) != 0) {
        lastError_ = "cannot write " + Quoted(file) + ": " + std::strerror(errno);
        ::unlink(entry.temporary.c_str());
        return false;
    }
    if (GetPaths().syncWrites) SyncFolder(entry.folder);
    return true;
}

void DataFiles::SetFailing(const std::filesystem::path& file, Entry& entry, bool failing) {
    if (entry.failing == failing) return;
    entry.failing = failing;
    failing_ += failing ? 1 : -1;
    if (failing) {
        GetLog().Error("Cannot save: " + lastError_ + "; it is kept in memory and written again until it works");
    } else {
        GetLog().Info(Quoted(file) + " is saved again");
    }
    if (failing ? failing_ == 1 : failing_ == 0) onSavingChanged_.Invoke(!failing);
}

bool DataFiles::Write(const std::filesystem::path& file, std::string_view bytes) {
    Entry& entry = EntryOf(file);
    if (Replace(file, entry, bytes)) {
        entry.pending.clear();
        SetFailing(file, entry, false);
        return true;
    }
    entry.pending.assign(bytes);
    SetFailing(file, entry, true);
    return false;
}

void DataFiles::RetryFailed(bool now) {
    if (failing_ == 0) return;
    if (!now && ++framesSinceRetry_ < RETRY_FRAMES) return;
    framesSinceRetry_ = 0;
    for (auto& [name, entry] : entries_) {
        if (!entry.failing) continue;
        const std::filesystem::path file = name;
        if (!Replace(file, entry, entry.pending)) continue;
        entry.pending.clear();
        SetFailing(file, entry, false);
    }
}

DataFiles& GetDataFiles() { return Context::Current().dataFiles; }

}  // namespace engine
