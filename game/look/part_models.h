#pragma once
/// Models of the rover's parts, in the folded-card look of the other models. Each comes in pieces that
/// the part templates (game/rover) hang on separate objects where a piece moves on its own: the wheel
/// rolls, the spikes grow, the fan's blades spin, the wings flap.
///
/// Frames: every part stands on its origin, which a mounted part puts on its snap point, with its front
/// towards the camera (-z). The rover faces +x. Wheels and the rocket are round about their own axes at
/// the origin; the fan blows along its +y, the rocket pushes towards its -x (its nozzle at +x) and the
/// wings lift along their -y (the roof point turns them over).

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/look/model.h"

namespace game::look {

/// Depth of the plane the wheels and the parts' fronts sit in, in front of the body.
inline constexpr float PART_FRONT_Z = -0.55f;

/// The cardboard box of the body: 2.2 wide, 0.9 tall, 1 deep, centred on the origin.
Model RoverBodyModel();
/// A tyre with its hub, round about z, of radius `radius`. A studded one (the spiked wheel's) has steel
/// studs round its tread and a clay hub, so it reads as the spiked wheel while its spikes are in.
Model WheelModel(float radius, bool studded = false);
/// The bracket that holds a wheel of `radius` under the body, from the axle up.
Model WheelStrutModel(float radius);
/// The spikes round a wheel of `radius`, pointing out of its rim.
Model WheelSpikesModel(float radius);
/// The fan's tube and stand, the tube's axis along +y.
Model FanHousingModel();
/// The fan's blades in the x-y plane, turning about z.
Model FanBladesModel();
/// Where the fan's blades sit and how they are turned so that their z is the fan's +y.
inline constexpr engine::Vec3 FAN_BLADES_POSITION{-0.42f, 0.12f, PART_FRONT_Z + 0.2f};
inline constexpr engine::Vec3 FAN_BLADES_ROTATION{-90.0f, 0.0f, 0.0f};
/// A mounted fan's tube and blades lean this far (degrees about x) towards the camera about the foot of
/// the tube's axis, so the propeller shows as it does in the tray instead of edge-on.
inline constexpr float FAN_HEAD_TILT = -45.0f;
inline constexpr engine::Vec3 FAN_HEAD_PIVOT{FAN_BLADES_POSITION.x, 0.0f, FAN_BLADES_POSITION.z};
/// The rocket along +x from the origin, nozzle last.
Model RocketModel();
/// The end of the rocket's nozzle, where its exhaust leaves.
inline constexpr engine::Vec3 ROCKET_NOZZLE{1.05f, 0.0f, PART_FRONT_Z + 0.25f};
/// The rocket's flame from its origin (the nozzle's end) along +x: a glowing orange cone round a yellow
/// core, ROCKET_FLAME_LENGTH long.
Model RocketFlameModel();
inline constexpr float ROCKET_FLAME_LENGTH = 0.8f;
/// The wings' stand with its hinge, the wings hanging from the hinge along -y.
Model WingsBaseModel();
/// One wing from its hinge outwards (towards -x for the left, +x for the right).
Model WingModel(bool left);
/// A cog of the wings' drive.
Model GearModel();
/// The hinges of the two wings and the two cogs, relative to the wings' origin.
inline constexpr engine::Vec3 LEFT_WING_HINGE{-0.16f, -0.3f, PART_FRONT_Z + 0.3f};
inline constexpr engine::Vec3 RIGHT_WING_HINGE{0.16f, -0.3f, PART_FRONT_Z + 0.3f};
inline constexpr engine::Vec3 FIRST_GEAR_POSITION{-0.08f, -0.16f, PART_FRONT_Z + 0.12f};
inline constexpr engine::Vec3 SECOND_GEAR_POSITION{0.08f, -0.16f, PART_FRONT_Z + 0.12f};

/// The snap point's marker: a small round button facing the camera, one mesh so its material can change.
std::shared_ptr<engine::Mesh> SnapMarkerMesh();
/// The snap point's indicator: a white target (a crisp ring round a dot over a faint disc), tinted by the
/// point's state, so its colour and size read at a glance where a soft glow washed out.
std::shared_ptr<engine::Texture> SnapIndicatorTexture();

}  // namespace game::look
