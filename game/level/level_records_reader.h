#pragma once
/// Reading one part, prop or level file into its record. Used by LoadLevelContent; each reader checks
/// the fields of its own file and reports through the nodes it is given.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/content/content_reader.h"
#include "game/level/level_records.h"

namespace engine {
class Templates;
}

namespace game {

/// The most ground points a track may have: the shipped tracks have up to 10, and one of 128 points is laid
/// out (strip, mesh and collider pieces) in about 3.5 ms at 10 steps a segment (docs/performance.md).
inline constexpr std::size_t MOST_TRACK_POINTS = 128;

/// What the database lists, for the records that refer to it by name.
struct LevelCatalogue {
    /// Part kinds by name; a null entry is listed in the database but its file is missing, so names of it
    /// are not reported again.
    std::map<std::string, std::shared_ptr<const RoverPart>, std::less<>> parts;
    /// A part entry of the database names no file or no valid name: a level's part of no known name may be
    /// the one meant, and is not reported again (the database's own line says what is wrong).
    bool partsIncomplete = false;
    std::set<Item> propKinds;
    /// A prop entry of the database or its file is broken: its kind is unknown, so a level's prop of no
    /// known kind may be that one and is not reported again (the broken file's own lines say what is wrong).
    bool propKindsIncomplete = false;
    /// When set, template names must be registered here.
    const engine::Templates* templates = nullptr;
};

/// The prop kind a string node spells, or nothing (reported) when it spells none.
std::optional<Item> ReadItem(const engine::ContentNode& node);

/// Reports a template name that `templates` (when given) does not know.
void CheckTemplateName(const engine::ContentNode& node, const std::string& name,
                       const engine::Templates* templates);

/// The part record, or nothing when its type cannot be read (the other fields are still checked).
std::optional<RoverPart> ReadRoverPart(const engine::ContentNode& root, std::string name,
                                       const engine::Templates* templates);

/// The prop record, or nothing when its kind cannot be read (the other fields are still checked).
std::optional<Prop> ReadProp(const engine::ContentNode& root, const engine::Templates* templates);

Level ReadLevel(const engine::ContentNode& root, std::string name, const LevelCatalogue& catalogue);

}  // namespace game
