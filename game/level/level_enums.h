#pragma once
/// The kinds that level content names by text: prop kinds (`Item`) and rover part kinds (`RoverPartType`).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"

namespace game {

/// The prop kinds. The values have gaps and are kept as authored, since saved levels may carry them.
enum class Item : std::int32_t {
    Shelf = 0,
    StackedShelf = 1,
    BadsideDrawer = 2,
    LowShelf = 3,
    TVSet = 4,
    Picture = 10,
    WallClock = 11,
    Lamp = 12,
    Lamp2 = 13,
    WallLamp = 14,
    Door = 15,
    Pano = 16,
    Window = 17,
    CupPyramid = 20,
    RoadBlock = 21,
    ShelfWithBooks = 30,
    ShelfWithBooks2 = 31,
    ShelfWithBooks3 = 32,
    FinishTape = 40,
};

enum class RoverPartType : std::int32_t { Body = 0, Wheel = 1, Booster = 2 };

/// Every `Item` with its name, in value order; content files spell prop kinds this way.
inline constexpr std::array<engine::ContentName<Item>, 19> ITEM_NAMES{{
    {"Shelf", Item::Shelf},
    {"StackedShelf", Item::StackedShelf},
    {"BadsideDrawer", Item::BadsideDrawer},
    {"LowShelf", Item::LowShelf},
    {"TVSet", Item::TVSet},
    {"Picture", Item::Picture},
    {"WallClock", Item::WallClock},
    {"Lamp", Item::Lamp},
    {"Lamp2", Item::Lamp2},
    {"WallLamp", Item::WallLamp},
    {"Door", Item::Door},
    {"Pano", Item::Pano},
    {"Window", Item::Window},
    {"CupPyramid", Item::CupPyramid},
    {"RoadBlock", Item::RoadBlock},
    {"ShelfWithBooks", Item::ShelfWithBooks},
    {"ShelfWithBooks2", Item::ShelfWithBooks2},
    {"ShelfWithBooks3", Item::ShelfWithBooks3},
    {"FinishTape", Item::FinishTape},
}};

inline constexpr std::array<engine::ContentName<RoverPartType>, 3> ROVER_PART_TYPE_NAMES{{
    {"Body", RoverPartType::Body},
    {"Wheel", RoverPartType::Wheel},
    {"Booster", RoverPartType::Booster},
}};

/// The name of a prop kind ("CupPyramid"); the prop pools are named "Prop_" followed by it.
/// A value outside the enumeration gives its number in decimal.
std::string ItemName(Item item);

/// "Body", "Wheel" or "Booster"; a value outside the enumeration gives its number in decimal.
std::string RoverPartTypeName(RoverPartType type);

}  // namespace game
