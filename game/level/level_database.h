#pragma once
/// The level database: the levels in play order, every rover part kind and every prop kind.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_records.h"

namespace game {

struct LevelDatabase {
    /// A preset list of snap-point numbers, for the level editor.
    struct IntArray {
        std::vector<int> slots;
    };

    std::vector<Level> levels;  ///< play order: level number 1 is element 0
    /// Every part kind any level uses; a part's position here is its pool number.
    std::vector<std::shared_ptr<const RoverPart>> roverParts;
    std::vector<Prop> prop;              ///< at most one entry per prop kind
    std::vector<std::string> slotNames;  ///< names of the snap-point numbers, for the editor
    std::vector<IntArray> allowedSlotsArray;

    int LevelsAmount() const { return static_cast<int>(levels.size()); }
    int PartsAmount() const { return static_cast<int>(roverParts.size()); }
    int PropAmount() const { return static_cast<int>(prop.size()); }

    /// The level to play for a level number: numbers up to 1 give the first level, and numbers past the
    /// last start again from the first (with 20 levels, 21 plays the first). Needs at least one level
    /// (loading guarantees it); an empty database throws std::logic_error.
    const Level& GetLevel(int levelNumber) const;
    /// `roverParts[id]`, or nullptr when id is negative or not below PartsAmount().
    const RoverPart* GetPart(int id) const;
    /// The part kind of this name, or nullptr when the database lists none.
    const RoverPart* FindPart(std::string_view name) const;
    /// `prop[id]`, or nullptr when id is negative or not below PropAmount().
    const Prop* GetProp(int id) const;
};

}  // namespace game
