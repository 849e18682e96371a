#pragma once
/// The room the levels are played in: a back wall, two side walls, a wooden floor, a skirting board
/// along the walls, and the place of the floor trigger that ends a run when the rover falls.
///
/// The levels lie in the x-y plane around z = 0 and the camera looks along +z from negative z, so the
/// back wall stands behind the props (which reach up to z = 3 plus their depth), the side walls run from
/// behind the camera to the back wall, and the floor lies below the lowest track.

#include <span>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "game/level/level_records.h"

namespace game::look {

/// The room's box, world units.
struct RoomLayout {
    float left = -18.0f;    ///< x of the left wall
    float right = 56.0f;    ///< x of the right wall
    float floorY = -8.0f;   ///< y of the floor's surface
    float top = 24.0f;      ///< y of the walls' top edge
    float backZ = 5.5f;     ///< z of the back wall's face
    float frontZ = -40.0f;  ///< z where the side walls and the floor end, behind the camera
};

/// A room around every track, finish and prop of `levels`, with room for the camera to follow the
/// rover past either end and to see the floor below the lowest track.
RoomLayout EncloseLevels(std::span<const Level> levels);

/// Where the floor trigger goes: centred over the floor, half a unit above it, in the level's plane.
engine::Vec3 FloorTriggerPosition(const RoomLayout& layout);
/// The floor trigger's size in x and y: the whole floor's width, one unit high.
engine::Vec2 FloorTriggerSize(const RoomLayout& layout);

/// Sets the context's light for the room: a warm key light and a bright warm hemisphere fill.
void ApplyRoomLight();

/// The name of the room's child that marks where the floor trigger goes.
inline constexpr const char* FLOOR_TRIGGER_CHILD = "Floor Trigger";

/// Sets the room's light (ApplyRoomLight) and builds the room under a new root "Room" and returns the root. The root carries the WallsBehaviour
/// whose wallRenderers are the "Back Wall", "Left Wall" and "Right Wall" children, in that order; the
/// walls start in a plain cream until WallsBehaviour::Init applies the selected skin. Its other children
/// are "Floor", "Skirting" and "Floor Trigger" (an empty object at FloorTriggerPosition, for the physics
/// to put its trigger on).
engine::Object* BuildRoom(const RoomLayout& layout = {});

/// One tile of the floor's planks, drawn by code (the floor's texture draws it when first shown).
engine::Image DrawFloor();

}  // namespace game::look
