/*
 * Holds one entry per level name, backed by a file where OnDisk allows it. Best and Offer both go
 * through EntryOf, which tries the file once before the first answer, so a new run is measured
 * against the stored one even if Best was never called. Read fills an entry only when the file
 * decodes and its part names pass UnknownPart.
 */
#include "game/flow/ghost_store.h"

#include <filesystem>

#include "engine/core/paths.h"

namespace game {

namespace {

/// A level name the content gave is a file name here only when it cannot leave the folder or hide.
bool SafeFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

std::filesystem::path FileOf(const Level& level) {
    return engine::GetPaths().dataFolder / GhostStore::FOLDER / (level.name + ".json");
}

// Reading and writing share this test, so a level whose name does not pass SafeFileName still has
// its best run, but in memory only.
bool OnDisk(const Level& level) {
    return GhostStore::keepOnDisk.Get() && !engine::GetPaths().dataFolder.empty() && SafeFileName(level.name);
}

}  // namespace

engine::ContextStatic<bool> GhostStore::keepOnDisk;

bool GhostStore::Shown() {
    return engine::Context::Current().preferences.TryGetInt(PREFERENCE).value_or(1) != 0;
}

void GhostStore::SetShown(bool shown) {
    engine::Context::Current().preferences.SetInt(PREFERENCE, shown ? 1 : 0);
}

GhostStore::Entry& GhostStore::EntryOf(const Level& level) {
    auto found = levels_.find(level.name);
    if (found == levels_.end()) found = levels_.emplace(level.name, Entry{}).first;
    Entry& entry = found->second;
    // Marked before the attempt, so a missing or bad file is not tried again. It is marked with
    // the disk off too: switching `keepOnDisk` on later does not load levels already asked for.
    if (!entry.read) {
        entry.read = true;
        if (OnDisk(level)) Read(level, entry);
    }
    return entry;
}

// The pointer leads into the stored entry, and the next run kept for this level overwrites what it
// shows.
const GhostRun* GhostStore::Best(const Level& level) {
    const Entry& entry = EntryOf(level);
    return entry.held ? &entry.run : nullptr;
}

bool GhostStore::Offer(const Level& level, const GhostRun& run) {
    Entry& entry = EntryOf(level);
    // A run without samples has nothing to play and is refused even when no best exists.
    if (run.SampleCount() == 0 || (entry.held && !run.Beats(entry.run))) return false;
    entry.run = run;
    entry.held = true;
    // A failed write is the data files' to report and to try again.
    if (OnDisk(level)) engine::GetDataFiles().Write(FileOf(level), EncodeGhost(run));
    return true;
}

void GhostStore::Read(const Level& level, Entry& entry) {
    const std::filesystem::path file = FileOf(level);
    engine::FileRead read = engine::GetDataFiles().Load(file, MAX_FILE_SIZE);
    // An unreadable file has had its warning and is moved aside already.
    if (read.status != engine::FileRead::Status::Read) return;
    std::string problem;
    std::optional<GhostRun> run = DecodeGhost(read.bytes, level.name, problem);
    if (run && problem.empty()) problem = UnknownPart(*run);
    if (!run || !problem.empty()) {
        // KeepCorrupt is called while the message is built, so dropping this warning would also
        // leave the bad file in place.
        engine::GetLog().Warning("Ghost file \"" + file.string() + "\": " + problem +
                                 "; the level has no ghost (" + engine::GetDataFiles().KeepCorrupt(file) +
                                 ")");
        return;
    }
    entry.run = std::move(*run);
    entry.held = true;
}

std::string GhostStore::UnknownPart(const GhostRun& run) const {
    // Without a database the names cannot be checked, and the run is accepted as it is.
    if (!database_) return {};
    for (std::size_t i = 0; i < run.pieces.size(); ++i) {
        const std::string& name = run.pieces[i].part;
        if (!database_->FindPart(name)) return "pieces[" + std::to_string(i) + "].part: no rover part named \"" + name + "\"";
    }
    return {};
}

}  // namespace game
