#pragma once
/// GhostStore: the best run of each level, the one its ghost plays. Kept in memory for the session and, in
/// the played game, in the data folder as "ghosts/<level name>.json" through engine::DataFiles (a new
/// temporary file renamed over the old one; a file that cannot be read, is too large or is not a whole
/// ghost is one warning naming the file, the field and the problem, and is moved aside as the data files
/// keep a bad file; that level then has no ghost until a run is kept again).
///
/// Headless games (simulate, explore, the tests) keep their runs in memory only unless `keepOnDisk` is
/// set (the program sets it for a window, and for `--headless` with `--record-ghosts`).
///
/// Whether the ghost is shown is the player's setting, the preference "Ghost" (1 shown, the default; 0
/// not); runs are kept either way, so switching it on shows the best run played while it was off.

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/context.h"
#include "game/flow/ghost_run.h"
#include "game/level/level_database.h"

namespace game {

class GhostStore {
public:
    static constexpr const char* FOLDER = "ghosts";
    /// A two-minute run of eight pieces is under 400 KB.
    static constexpr std::size_t MAX_FILE_SIZE = 1024 * 1024;
    static constexpr const char* PREFERENCE = "Ghost";

    /// Whether the runs of this context's game are read from and written to its data folder.
    static engine::ContextStatic<bool> keepOnDisk;

    static bool Shown();
    static void SetShown(bool shown);

    /// The best run kept for `level` (read from its file the first time), or nullptr.
    const GhostRun* Best(const Level& level);
    /// Keeps `run` as the level's best when it beats the one kept (or there is none) and writes it; whether
    /// it was kept.
    bool Offer(const Level& level, const GhostRun& run);
    /// The level database, whose part names a ghost file's pieces must use.
    void SetDatabase(const LevelDatabase* database) { database_ = database; }

private:
    struct Entry {
        bool read = false;
        bool held = false;
        GhostRun run;
    };

    Entry& EntryOf(const Level& level);
    void Read(const Level& level, Entry& entry);
    /// "" when every piece names a rover part of the database, else the problem.
    std::string UnknownPart(const GhostRun& run) const;

    const LevelDatabase* database_ = nullptr;
    std::map<std::string, Entry, std::less<>> levels_;
};

}  // namespace game
