/*
 * Turns the camera's JSON into pose records and a full-screen wave shader. ReadGameCameraContent
 * leads: it has ReadPoses walk the pose list, then passes the shader field to ReadWaveShader,
 * which checks the path, loads the file and looks for the needed uniforms in its text. Faults are
 * recorded on the content nodes and reading goes on, so one run can report several; whether a
 * result is returned is decided once, at the end.
 */
#include "game/view/camera_content.h"

#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/file_read.h"

namespace game {

namespace {

// What the wave material sets and the post pass binds; a shader without them cannot show a wave.
const std::pair<const char*, const char*> WAVE_UNIFORMS[] = {
    {"sampler2D", "_MainTex"}, {"vec4", "_Center"}, {"float", "_Distance"}};

CameraAspectSetuper::AspectRatioSettings ReadPose(const engine::ContentNode& node) {
    CameraAspectSetuper::AspectRatioSettings pose;
    pose.ratioLabel = node.StringOr("ratioLabel", pose.ratioLabel);
    // The lower bound keeps zero and negative ratios out.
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
        // emplace leaves an existing entry alone, so first then points at the earliest pose with
        // this ratio: a third 0.5625 is reported against the first one, not the second. The match
        // is exact, so 0.5625 and 0.5626 count as two poses.
        auto [first, added] = pathOfRatio.emplace(poses.back().aspectRatio, node.Path());
        if (!added) node.Field("aspectRatio").Error("the same aspect ratio as " + first->second);
    }
    return poses;
}

// The shader's source, or nullptr after reporting on `field` why it cannot be used.
/// Whether `source` holds "uniform", blanks, `type`, blanks and `name` ending a word. Scanned by hand: a
/// std::regex built for each uniform cost more than the rest of the start-up's content checks together.
bool DeclaresUniform(std::string_view source, std::string_view type, std::string_view name) {
    const auto blanks = [&source](std::size_t at) {
        while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
        return at;
    };
    // False at the end of the text, so a name that closes the source counts as a finished word.
    const auto word = [&source](std::size_t at) {
        return at < source.size() && (std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_');
    };
    constexpr std::string_view KEYWORD = "uniform";
    for (std::size_t at = source.find(KEYWORD); at != std::string_view::npos; at = source.find(KEYWORD, at + 1)) {
        std::size_t next = at + KEYWORD.size();
        std::size_t after = blanks(next);
        // Equal positions mean that no blank followed, as in "uniformvec4". The substr calls stay
        // in range because blanks stops at the end of the text.
        if (after == next || source.substr(after, type.size()) != type) continue;
        next = after + type.size();
        after = blanks(next);
        if (after == next || source.substr(after, name.size()) != name) continue;
        // For _Center, a declaration of _CenterOffset fails here and the search moves on to the
        // next "uniform".
        if (!word(after + name.size())) return true;
    }
    return false;
}

std::shared_ptr<engine::Shader> ReadWaveShader(const engine::ContentNode& field,
                                               const std::filesystem::path& contentFolder) {
    const std::string relative = field.AsString();
    if (relative.empty()) return nullptr;
    // Normalising folds the inner steps, so testing the first component is enough:
    // shaders/../../x.frag becomes ../x.frag and is refused, while shaders/../wave.frag becomes
    // wave.frag and passes.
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
        if (!DeclaresUniform(source, type, name)) {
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
    // Has to come before HasErrors, since an unknown field is an error too and must also withhold
    // the result.
    file.ReportUnknownFields();
    if (file.HasErrors()) return std::nullopt;
    return content;
}

}  // namespace game
