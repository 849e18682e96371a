#include "game/view/camera_content.h"

#include "engine/core/file_read.h"

#include <map>
#include <regex>
#include <string>

namespace game {

namespace {

// What the wave material sets and the post pass binds; a shader without them cannot show a wave.
const std::pair<const char*, const char*> WAVE_UNIFORMS[] = {
    {"sampler2D", "_MainTex"}, {"vec4", "_Center"}, {"float", "_Distance"}};

CameraAspectSetuper::AspectRatioSettings ReadPose(const engine::ContentNode& node) {
    CameraAspectSetuper::AspectRatioSettings pose;
    pose.ratioLabel = node.StringOr("ratioLabel", pose.ratioLabel);
    pose.aspectRatio = node.Float("aspectRatio", {.min = 1e-3, .max = 1e3});
    pose.startPosition = node.GetVec3("startPosition");
    pose.startRotation = node.GetVec3("startRotation");
    pose.targetOffset = node.GetVec3("targetOffset");
    pose.targetRotationOffset = node.GetVec3("targetRotationOffset");
    return pose;
}

std::vector<CameraAspectSetuper::AspectRatioSettings> ReadPoses(const engine::ContentNode& list) {
    std::vector<CameraAspectSetuper::AspectRatioSettings> poses;
    std::map<float, std::string> pathOfRatio;
    for (const engine::ContentNode& node : list.Elements(1)) {
        poses.push_back(ReadPose(node));
        auto [first, added] = pathOfRatio.emplace(poses.back().aspectRatio, node.Path());
        if (!added) node.Field("aspectRatio").Error("the same aspect ratio as " + first->second);
    }
    return poses;
}

// The shader's source, or nullptr after reporting on `field` why it cannot be used.
std::shared_ptr<engine::Shader> ReadWaveShader(const engine::ContentNode& field,
                                               const std::filesystem::path& contentFolder) {
    const std::string relative = field.AsString();
    if (relative.empty()) return nullptr;
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    if (path.is_absolute() || path.empty() || *path.begin() == "..") {
        field.Error("\"" + relative + "\" is not a path inside the content folder");
        return nullptr;
    }
    const std::filesystem::path file = contentFolder / path;
    const engine::FileRead read = engine::ReadFileLimited(file, engine::ContentFile::MAX_SIZE);
    const std::string& source = read.bytes;
    if (read.status != engine::FileRead::Status::Read || source.empty()) {
        field.Error("the wave shader " + file.generic_string() + " cannot be read or is empty");
        return nullptr;
    }
    for (const auto& [type, name] : WAVE_UNIFORMS) {
        if (!std::regex_search(source,
                               std::regex(std::string("uniform\\s+") + type + "\\s+" + name + "\\b"))) {
            field.Error("the wave shader " + file.generic_string() + " does not declare uniform " + type +
                        " " + name);
            return nullptr;
        }
    }
    return engine::Shader::FullScreen("Wave (" + path.generic_string() + ")", source);
}

}  // namespace

std::optional<GameCameraContent> ReadGameCameraContent(engine::ContentFile& file,
                                                       const std::filesystem::path& contentFolder) {
    const engine::ContentNode root = file.Root();
    GameCameraContent content;
    content.poses = ReadPoses(root.Field("aspectRatioSettings"));
    engine::ContentNode shader = root.Field("waveShader");
    if (shader.Exists()) content.waveShader = ReadWaveShader(shader, contentFolder);
    file.ReportUnknownFields();
    if (file.HasErrors()) return std::nullopt;
    return content;
}

}  // namespace game
