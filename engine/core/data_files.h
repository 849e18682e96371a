#pragma once
/// The one way the game writes the files it keeps for the player (preferences, the store's record, the
/// state dump) and keeps a bad one aside, so that nothing it writes goes anywhere but where it should:
///
/// - A write makes a new temporary file next to the file, exclusively and with mode 0600 (mkstemp: never
///   through an entry already there, a planted link included), writes, syncs (unless Paths::syncWrites is
///   off: a data folder that goes with its run), and renames it over the
///   file; a link at the file's own name is replaced by the file, never written through.
/// - A file that cannot be used is moved aside to "<name>.corrupt-N" (or ".unreadable-N" when it could not
///   even be read), N the lowest free number from 1 to KEPT_COPIES, never over an earlier copy; with all
///   taken the last one gives way, so the earliest (most likely the player's real data) stay.
/// - A file that exists but cannot be read is never written over until it has been moved aside.
/// - A write that fails keeps its bytes and is tried again (RetryFailed, every frame's end, at most every
///   RETRY_FRAMES frames, and at the end of the run) until it works; OnSavingChanged tells once that saving
///   stopped working and once that it works again.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/file_read.h"

namespace engine {

class DataFiles {
public:
    static constexpr int KEPT_COPIES = 8;
    static constexpr int RETRY_FRAMES = 30;

    /// Reads a file of saved data: the bytes, Missing, or Unreadable. An unreadable file is logged (one
    /// warning naming it and the reason) and moved aside at once; when even that fails, nothing is written
    /// over it until a later try moves it. A link at the name is read, with one warning that saving will
    /// replace it. Leftovers of interrupted writes of this file are removed first.
    FileRead Load(const std::filesystem::path& file, std::size_t limit);

    /// Moves a file found corrupt aside; the words for the caller's log line ("kept as ..." or why not).
    std::string KeepCorrupt(const std::filesystem::path& file);
    /// Copies `bytes` (read from `file`, which stays) to a new numbered ".corrupt-N" file; the words for
    /// the log line.
    std::string KeepCopy(const std::filesystem::path& file, std::string_view bytes);

    /// Replaces `file` with `bytes` (creating its folder when missing). False when it failed: the old file
    /// is untouched, LastError() names the file and the reason, one error line is logged at the first
    /// failure of the file, and the bytes are kept to be written again. A later Write replaces them.
    bool Write(const std::filesystem::path& file, std::string_view bytes);
    const std::string& LastError() const { return lastError_; }
    /// The same write for a file the caller reports itself and does not want written again (the state
    /// dump at the end of a run): false with LastError() set, nothing logged or kept.
    bool WriteOnce(const std::filesystem::path& file, std::string_view bytes) {
        return Replace(file, EntryOf(file), bytes);
    }

    /// Writes again what failed: every RETRY_FRAMES-th call, or now when `now` is set.
    void RetryFailed(bool now);
    /// Whether every file written so far is saved.
    bool Saving() const { return failing_ == 0; }
    /// Raised with false when a write first fails while all were saved, with true when the last failing
    /// file is written again.
    Event<bool>& OnSavingChanged() { return onSavingChanged_; }

private:
    struct Entry {
        /// The temporary file's name pattern, kept so that a write allocates nothing once warm.
        std::string temporary;
        std::string folder;
        /// An unreadable file stands at the name and could not be moved aside yet.
        bool guarded = false;
        bool failing = false;
        /// Bytes of a write that failed.
        std::string pending;
    };

    Entry& EntryOf(const std::filesystem::path& file);
    /// Writes and syncs `bytes` into a new file named after entry.temporary's pattern (left there).
    bool WriteTemporary(const std::filesystem::path& file, Entry& entry, std::string_view bytes);
    bool Replace(const std::filesystem::path& file, Entry& entry, std::string_view bytes);
    /// Moves `from` to "`file``suffix`-N"; the words for a log line, and whether it moved.
    bool MoveAside(const char* from, const std::filesystem::path& file, std::string_view suffix,
                   std::string& words);
    void SetFailing(const std::filesystem::path& file, Entry& entry, bool failing);

    std::map<std::string, Entry, std::less<>> entries_;
    std::string lastError_;
    int failing_ = 0;
    int framesSinceRetry_ = 0;
    Event<bool> onSavingChanged_;
};

/// The current context's data files.
DataFiles& GetDataFiles();

}  // namespace engine
