#pragma once
/// The engine layers and tags that the game's objects carry, and the small tests on them.

#include <cstdint>
#include <string_view>

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace game {

/// Engine layer numbers of the game's objects. Which layers collide is project configuration.
enum class PhysicsLayer : std::int32_t {
    Default = 0,        ///< body and mounted parts' visuals while the rover is being built
    Pickable = 6,       ///< draggable part visuals; the touch ray looks for this layer only
    Snap = 7,           ///< snap points of the body
    Ground = 8,         ///< tracks and other drivable surfaces; wheels test contact with it
    Finish = 9,         ///< not tested by code
    Rover = 10,         ///< the rover's colliders; coins, the finish and props react to this layer only
    Battery = 11,       ///< not tested by code
    Floor = 12,         ///< triggers below the level; a rover entering one crashes
    RoverVisuals = 13,  ///< mounted parts' visuals once the rover is launched
};

class PhysicsHelper {
public:
    /// Tag of part visuals in the tray: a touched object with it is taken out of its slot.
    static constexpr std::string_view TAG_VISUALS = "Visuals";
    /// Declared for the editor's tag list; nothing tests it at run time.
    static constexpr std::string_view TAG_PART = "Part";

    /// The mask holding only `layer`: 1 shifted left by the layer number.
    static constexpr std::uint32_t GetLayerMask(PhysicsLayer layer) {
        return std::uint32_t{1} << static_cast<std::uint32_t>(layer);
    }
    /// Whether the behaviour's scene object is on `layer`.
    static bool CompareLayer(const engine::Component& behaviour, PhysicsLayer layer);
    /// Whether the scene object is on `layer`.
    static bool CompareLayer(const engine::Object& object, PhysicsLayer layer);
};

}  // namespace game
