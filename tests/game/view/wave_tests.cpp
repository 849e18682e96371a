/*
 * Sends waves through a material with an empty shader body and checks the values written to it as
 * frames pass, so nothing here depends on how a wave looks. The fixture keeps the same material it
 * gives the controller, which is how the tests see the controller's writes. The last test follows
 * that material through the feature to the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/view/wave_controller.h"
#include "game/view/wave_feature.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

class WaveTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        material = std::make_shared<engine::Material>(engine::Shader::FullScreen("Wave", "void main() {}"));
        engine::Object::Create("Wave")->AddComponent<WaveController>(material);
    }

    // The -1 lies outside the 0 to 2 a wave covers, so a missing distance cannot pass for a wave
    // at its start.
    float Distance() const { return material->GetFloat(WaveController::DISTANCE_PROPERTY, -1.0f); }

    std::shared_ptr<engine::Material> material;
};

TEST_F(WaveTest, AWaveSetsItsCentreAndRunsTheDistanceFrom0To2) {
    EXPECT_EQ(WaveController::WaveMaterial(), material);
    WaveController::SendWave({0.5f, 0.25f}, 4 * FRAME);
    EXPECT_EQ(material->GetVector(WaveController::CENTER_PROPERTY), engine::Vec4(0.5f, 0.25f, 0, 0));
    EXPECT_EQ(Distance(), 0.0f);
    Frames(2);
    // Two of the four frames have passed: 2 * 2/4 = 1.
    EXPECT_FLOAT_EQ(Distance(), 1.0f);
    Frames(2);
    EXPECT_EQ(Distance(), 2.0f);
    Frames(2);
    EXPECT_EQ(Distance(), 2.0f);
}

TEST_F(WaveTest, ASecondWaveRestartsAtZeroWhileTheFirstRunsOnToItsEnd) {
    WaveController::SendWave({0.5f, 0.5f}, 4 * FRAME);
    Frames(2);
    WaveController::SendWave({0.2f, 0.3f}, 4 * FRAME);
    EXPECT_EQ(Distance(), 0.0f);
    EXPECT_EQ(material->GetVector(WaveController::CENTER_PROPERTY), engine::Vec4(0.2f, 0.3f, 0, 0));
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 2);

    Frame();  // both write; the newer one writes last
    // The newer wave is one frame in, 2 * 1/4 = 0.5; the older one, three frames in, would have
    // left 1.5.
    EXPECT_FLOAT_EQ(Distance(), 0.5f);
    Frame();
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);  // the first is over
    EXPECT_FLOAT_EQ(Distance(), 1.0f);
    Frames(2);
    EXPECT_EQ(Distance(), 2.0f);
}

TEST_F(WaveTest, TheFeatureHasTheCameraDrawThroughTheWaveMaterialOnlyWhileEnabled) {
    engine::Object* cameraObject = engine::Object::Create("Main Camera");
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    auto& feature =
        cameraObject->AddComponent<WaveFeature>(WaveFeature::WaveSettings{.MaterialToBlit = material});
    ASSERT_TRUE(feature.myRenderPass);
    EXPECT_EQ(feature.myRenderPass->profilerTag, "My custom pass");

    Frame();
    EXPECT_EQ(camera.PostMaterial(), material);

    feature.settings.IsEnabled = false;
    Frame();
    EXPECT_EQ(camera.PostMaterial(), nullptr);

    feature.settings.IsEnabled = true;
    Frame();
    EXPECT_EQ(camera.PostMaterial(), material);
    // Unlike the settings switch above, which is checked after a frame, this must clear the
    // camera's material at once.
    feature.SetEnabled(false);
    EXPECT_EQ(camera.PostMaterial(), nullptr);
}

}  // namespace
}  // namespace game
