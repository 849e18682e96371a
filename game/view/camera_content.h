#pragma once
/// Reading the camera's content (content/camera.json and the wave shader it names):
///
///     {
///       "waveShader": "shaders/wave.frag",       // fragment body for engine::Shader::FullScreen
///       "aspectRatioSettings": [                 // at least one pose
///         {"ratioLabel": "9:16",                 // optional, default "new ratio"
///          "aspectRatio": 0.5625,                // screen width / height, above 0, unique
///          "startPosition": [0, 0.6, -9.5], "startRotation": [4, 0, 0],
///          "targetOffset": [2.5, 1.8, -12], "targetRotationOffset": [6, 0, 0]}
///       ]
///     }
///
/// The shader path is relative to the content folder and may not leave it. The shader must declare the
/// uniforms the wave needs (sampler2D _MainTex, vec4 _Center, float _Distance). Unknown fields are errors.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/render/shader.h"
#include "game/view/camera_aspect_setuper.h"

namespace game {

/// The camera content's place in the content folder.
inline constexpr const char* CAMERA_CONTENT_FILE = "camera.json";

struct GameCameraContent {
    std::vector<CameraAspectSetuper::AspectRatioSettings> poses;
    std::shared_ptr<engine::Shader> waveShader;
};

/// Reads the poses from `file` and the wave shader it names from `contentFolder`. Every problem is added
/// to the file's errors, one "<file>: <JSON path>: <problem>" line each; nothing when there is any.
std::optional<GameCameraContent> ReadGameCameraContent(engine::ContentFile& file,
                                                       const std::filesystem::path& contentFolder);

}  // namespace game
