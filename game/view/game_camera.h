#pragma once
/// The game scene's camera object, assembled from the camera content.

#include "engine/core/object.h"
#include "game/view/camera_content.h"

namespace game {

/// Makes the "CameraAspectSetuper" object (which picks the pose for the screen at once) and the
/// "Main Camera" object with its engine::Camera, CameraController, WaveController and WaveFeature, the
/// last two sharing one wave material made from `content.waveShader`. CameraController::ResetLevel puts
/// the camera at the chosen pose (the pose is known once the setuper is enabled and the controller has
/// had its first frame). Returns the camera object.
engine::Object* CreateGameCamera(const GameCameraContent& content);

}  // namespace game
