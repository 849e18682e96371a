/*
 * Checks how the camera's content is read: the poses for the different aspect ratios and the wave
 * shader that the JSON names. The fixture parses a JSON text into `file` and gives it to the
 * reader together with a temporary folder; the reader returns the content or nothing, and its
 * errors are then found in `file`. A shader has to be written into the folder before the read that
 * needs it. A table of faulty inputs covers the errors, and the last test reads the content that
 * ships with the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/content_reader.h"
#include "game/rover/ui_touch_handler.h"
#include "game/view/camera_content.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// The smallest body the reader accepts in these tests. It declares the three uniforms, and the
// faulty shaders below are variations of it.
constexpr const char* WAVE_SHADER_BODY =
    "uniform sampler2D _MainTex;\nuniform vec4 _Center;\nuniform float _Distance;\nvoid main() {}\n";

// A bare object without the brackets of an array, so that it can be put into a list once, twice or
// beside another pose. 9 / 16 = 0.5625.
constexpr const char* ONE_POSE =
    R"({"ratioLabel": "9:16", "aspectRatio": 0.5625, "startPosition": [0, 1, -9], "startRotation": [5, 0, 0],
        "targetOffset": [1, 2, -12], "targetRotationOffset": [8, 0, 0]})";

class CameraContentTest : public ::testing::Test {
protected:
    void WriteShader(const std::string& relative, const std::string& body) {
        // A file stream does not create folders, so the path above the file is made first.
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before any read.
        std::ofstream(folder.Path() / relative) << body;
    }

    std::optional<GameCameraContent> Read(const std::string& text) {
        // Each read replaces the parsed file, so its errors belong to the latest text only. It is
        // a member because the tests look at the errors after the read has returned.
        file = engine::ContentFile::Parse("camera.json", text);
        return ReadGameCameraContent(file, folder.Path());
    }

    testing_support::TempFolder folder;
    // An empty object holds the place until the first read.
    engine::ContentFile file = engine::ContentFile::Parse("camera.json", "{}");
};

TEST_F(CameraContentTest, ReadsThePosesAndTheWaveShaderTheyName) {
    WriteShader("shaders/wave.frag", WAVE_SHADER_BODY);
    // The second pose leaves out its label on purpose, to show that this field is optional and
    // falls back to "new ratio".
    const auto content = Read(std::string(R"({"waveShader": "shaders/wave.frag", "aspectRatioSettings": [)") +
                              ONE_POSE + R"(, {"aspectRatio": 0.75, "startPosition": [0, 0, -7],
        "startRotation": [0, 0, 0], "targetOffset": [0, 0, -10], "targetRotationOffset": [0, 0, 0]}]})");
    ASSERT_TRUE(content) << ::testing::PrintToString(file.Errors());
    // Asserted, because the poses are indexed below.
    ASSERT_EQ(content->poses.size(), 2u);
    EXPECT_EQ(content->poses[0].ratioLabel, "9:16");
    EXPECT_EQ(content->poses[0].targetOffset, engine::Vec3(1, 2, -12));
    EXPECT_EQ(content->poses[1].ratioLabel, "new ratio");
    ASSERT_TRUE(content->waveShader);
    EXPECT_EQ(content->waveShader->FragmentBody(), WAVE_SHADER_BODY);
}

// One faulty input and what its error line must say.
struct BadContent {
    // Used as the suffix of the test's name, so it must be unique and without spaces.
    const char* name;
    std::string json;
    std::string shaderBody;  ///< written to shaders/wave.frag unless empty
    // Each part must occur somewhere in the single error line; their order does not matter.
    std::vector<std::string> errorParts;
};

class BadCameraContentTest : public CameraContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadCameraContentTest, GivesOneLineNamingTheFileThePathAndTheProblem) {
    const BadContent& bad = GetParam();
    // An empty body writes no file at all, which is how the case of the missing shader comes
    // about.
    if (!bad.shaderBody.empty()) WriteShader("shaders/wave.frag", bad.shaderBody);
    EXPECT_FALSE(Read(bad.json));
    // One mistake gives exactly one error, with no others following from it. Asserted, since the
    // line is read next.
    ASSERT_EQ(file.Errors().size(), 1u) << ::testing::PrintToString(file.Errors());
    const std::string& line = file.Errors()[0];
    // Searching backwards from position 0 can only match at the very start, so this checks for a
    // prefix.
    EXPECT_EQ(line.rfind("camera.json: ", 0), 0u) << line;
    for (const std::string& part : bad.errorParts) EXPECT_NE(line.find(part), std::string::npos) << line;
}

// Pieces of valid JSON that the cases join. They are strings and not character pointers so that +
// can put them together with literals.
const std::string SHADER = R"("waveShader": "shaders/wave.frag")";
const std::string POSES = std::string(R"("aspectRatioSettings": [)") + ONE_POSE + "]";

// Each case spoils one thing and keeps the rest valid, so the error can only come from that.
// SameRatioTwice lists one pose twice, and the error names the second entry and points back to the
// first. ShaderOutsideTheContent still writes a good shader inside the folder, so only the path is
// at fault. A new case should keep to this.
INSTANTIATE_TEST_SUITE_P(
    Problems, BadCameraContentTest,
    ::testing::Values(
        BadContent{"NoPoses",
                   "{" + SHADER + R"(, "aspectRatioSettings": []})",
                   WAVE_SHADER_BODY,
                   {"aspectRatioSettings", "at least 1"}},
        BadContent{"MissingPoseField",
                   "{" + SHADER + R"(, "aspectRatioSettings": [{"aspectRatio": 0.5,
            "startPosition": [0, 0, -9], "startRotation": [0, 0, 0], "targetOffset": [0, 0, -9]}]})",
                   WAVE_SHADER_BODY,
                   {"aspectRatioSettings[0].targetRotationOffset", "required field is missing"}},
        BadContent{"RatioNotPositive",
                   "{" + SHADER + R"(, "aspectRatioSettings": [{"aspectRatio": 0,
            "startPosition": [0, 0, -9], "startRotation": [0, 0, 0], "targetOffset": [0, 0, -9],
            "targetRotationOffset": [0, 0, 0]}]})",
                   WAVE_SHADER_BODY,
                   {"aspectRatioSettings[0].aspectRatio"}},
        BadContent{"SameRatioTwice",
                   "{" + SHADER + R"(, "aspectRatioSettings": [)" + ONE_POSE + ", " + ONE_POSE + "]}",
                   WAVE_SHADER_BODY,
                   {"aspectRatioSettings[1].aspectRatio", "same aspect ratio as aspectRatioSettings[0]"}},
        BadContent{"MisspeltField",
                   "{" + SHADER + ", " + POSES + R"(, "waveShadr": "x"})",
                   WAVE_SHADER_BODY,
                   {"waveShadr", "unknown field"}},
        BadContent{"MissingShaderFile",
                   "{" + SHADER + ", " + POSES + "}",
                   "",
                   {"waveShader", "shaders/wave.frag", "cannot be read"}},
        BadContent{"ShaderWithoutDistance",
                   "{" + SHADER + ", " + POSES + "}",
                   "uniform sampler2D _MainTex;\nuniform vec4 _Center;\nvoid main() {}\n",
                   {"waveShader", "shaders/wave.frag", "does not declare uniform float _Distance"}},
        // Only a declaration counts: the keyword, blanks, the type, blanks and the name ending there.
        BadContent{"ShaderWithALongerName",
                   "{" + SHADER + ", " + POSES + "}",
                   "uniform sampler2D _MainTex;\nuniform vec4 _Center;\nuniform float _Distance2;\n",
                   {"waveShader", "does not declare uniform float _Distance"}},
        BadContent{"ShaderWithoutBlanks",
                   "{" + SHADER + ", " + POSES + "}",
                   "uniform sampler2D _MainTex;\nuniform vec4 _Center;\nuniformfloat _Distance;\n",
                   {"waveShader", "does not declare uniform float _Distance"}},
        BadContent{"ShaderWithTheNameOfAnotherType",
                   "{" + SHADER + ", " + POSES + "}",
                   "uniform sampler2D _MainTex;\nuniform vec4 _Center;\nuniform vec4 _Distance;\n",
                   {"waveShader", "does not declare uniform float _Distance"}},
        BadContent{"ShaderOutsideTheContent",
                   R"({"waveShader": "../wave.frag", )" + POSES + "}",
                   WAVE_SHADER_BODY,
                   {"waveShader", "not a path inside the content folder"}}),
    [](const ::testing::TestParamInfo<BadContent>& problem) { return problem.param.name; });

TEST(ShippedCameraContentTest, HasPosesFromTallPhonesToWideMonitorsAllWithinPickingReachAndAWaveShader) {
    // The content is read from the source tree, so an edit to the shipped JSON or shader is tested
    // directly.
    const std::filesystem::path contentFolder = std::filesystem::path(CR_SOURCE_DIR) / "content";
    engine::ContentFile file = engine::ContentFile::Load(contentFolder / CAMERA_CONTENT_FILE);
    const auto content = ReadGameCameraContent(file, contentFolder);
    // Stops the test before the content is used, and prints the reader's errors as the reason.
    ASSERT_TRUE(content) << ::testing::PrintToString(file.Errors());
    std::vector<float> ratios;
    for (const auto& pose : content->poses) {
        ratios.push_back(pose.aspectRatio);
        // The build phase picks snap points and tray objects with rays of RAY_DISTANCE from the camera.
        EXPECT_LT(glm::length(pose.startPosition), UITouchHandler::RAY_DISTANCE - 0.3f) << pose.ratioLabel;
    }
    // Compares values and order exactly, from the widest to the tallest. The content has to carry
    // the same rounding, such as 1.7778 for 16:9, and adding or moving a pose means changing this
    // list too.
    EXPECT_EQ(ratios, (std::vector<float>{2.3333f, 1.7778f, 1.0f, 0.75f, 0.5625f, 0.4615f}));
    EXPECT_TRUE(content->waveShader);
}

}  // namespace
}  // namespace game
