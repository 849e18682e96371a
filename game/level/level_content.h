#pragma once
/// Loading the level content from the content folder and checking it.
///
/// Layout (docs/content-format.md describes every field):
///   level-database.json   the levels in play order, the part kinds and the prop kinds, by name
///   parts/<name>.json     one rover part kind
///   props/<name>.json     one prop kind
///   levels/<name>.json    one level
/// Every problem gives one line "<file>: <json path>: <problem>", and every problem of every file is
/// listed. Besides the type and range of each field, loading checks what the rest of the game relies on:
/// each part and prop kind a level names is in the database, no part name or prop kind is listed twice,
/// every track has from two to MOST_TRACK_POINTS points, every snap-point number exists on the level's body, each level
/// leaves at least one snap point to the player, and the database holds at least one level.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/level/level_database.h"

namespace engine {
class Templates;
}

namespace game {

/// The database file's name inside the content folder.
inline constexpr const char* LEVEL_DATABASE_FILE = "level-database.json";
struct LevelContent {
    LevelDatabase database;
    /// Every problem found, in file order (the database file first). The database is fit to play only
    /// when this is empty.
    std::vector<std::string> errors;

    bool Ok() const { return errors.empty(); }
};

/// Reads the level database and every part, prop and level file it names from `contentDir`. With
/// `templates` given, every template name a record holds must be registered there too. Without, a load
/// that finds every file it reads as the last load from that folder in this process found it (byte for
/// byte, and the same files there) gives that load's result without parsing again; any thread.
LevelContent LoadLevelContent(const std::filesystem::path& contentDir,
                              const engine::Templates* templates = nullptr);

/// Content files held in memory, by their path inside the content folder ("levels/level-01.json").
using ContentTexts = std::map<std::string, std::string, std::less<>>;

/// The same from texts in memory (tests, the fuzzer); errors name each file by its key.
LevelContent LoadLevelContent(const ContentTexts& files, const engine::Templates* templates = nullptr);

/// The problems of the level content in `contentDir` (none when it is fit to play).
std::vector<std::string> CheckContent(const std::filesystem::path& contentDir,
                                      const engine::Templates* templates = nullptr);

}  // namespace game
