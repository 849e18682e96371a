#include "game/view/game_camera.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/view/camera_controller.h"
#include "game/view/wave_controller.h"
#include "game/view/wave_feature.h"

namespace game {

engine::Object* CreateGameCamera(const GameCameraContent& content) {
    engine::Object::Create("CameraAspectSetuper")->AddComponent<CameraAspectSetuper>(content.poses);
    // Placed by CameraController::ResetLevel: inside a scene build the pose for the screen is chosen only
    // when the build closes.
    engine::Object* object = engine::Object::Create("Main Camera");
    object->AddComponent<engine::Camera>().SetFieldOfView(CameraController::BASE_FIELD_OF_VIEW);
    object->AddComponent<CameraController>();

    auto waveMaterial = std::make_shared<engine::Material>(content.waveShader);
    object->AddComponent<WaveController>(waveMaterial);
    object->AddComponent<WaveFeature>(WaveFeature::WaveSettings{.MaterialToBlit = waveMaterial});
    return object;
}

}  // namespace game
