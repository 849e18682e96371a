// The shipped wave shader, drawn offscreen over a checkerboard: it bends the picture on the ring and
// nowhere else, and shows nothing at the start and at the end of a wave.

#include <cmath>

#include "engine/content/content_reader.h"
#include "game/view/camera_content.h"
#include "game/view/wave_controller.h"
#include "game/view/wave_feature.h"
#include "tests/engine/render/render_test_scene.h"

namespace game {
namespace {

using engine::testing::RenderTestScene;

constexpr float RING_RADIUS = 0.3f;

class WaveRenderTest : public RenderTestScene {
protected:
    // The shader's ring half width plus a pixel and a half of sampling slack.
    static constexpr float RING_REACH = 0.08f + 1.5f / SIZE;

    void SetUp() override {
        RenderTestScene::SetUp();
        if (IsSkipped()) return;
        const std::filesystem::path contentFolder = std::filesystem::path(CR_SOURCE_DIR) / "content";
        engine::ContentFile file = engine::ContentFile::Load(contentFolder / CAMERA_CONTENT_FILE);
        const auto content = ReadGameCameraContent(file, contentFolder);
        ASSERT_TRUE(content) << ::testing::PrintToString(file.Errors());
        material = std::make_shared<engine::Material>(content->waveShader);
        // One-unit squares, about five pixels each: every bend moves some edge.
        for (int x = -6; x <= 6; ++x) {
            for (int y = -6; y <= 6; ++y) {
                AddQuad({x, y, 0}, 1.0f,
                        engine::testing::Unlit((x + y) % 2 == 0 ? engine::Color{1, 0.9f, 0.2f}
                                                                : engine::Color{0.1f, 0.3f, 0.8f}));
            }
        }
    }

    void DrawWave(engine::Vec2 center, float distance) {
        material->SetVector(WaveController::CENTER_PROPERTY, {center.x, center.y, 0, 0});
        material->SetFloat(WaveController::DISTANCE_PROPERTY, distance);
        Frame();
    }

    std::shared_ptr<engine::Material> material;
};

int ChangedPixels(const engine::Image& a, const engine::Image& b) {
    int changed = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 1.5f / 255.0f) ++changed;
        }
    }
    return changed;
}

TEST_F(WaveRenderTest, BendsThePictureOnTheRingOnlyAndIsInvisibleAtTheStartAndTheEnd) {
    const engine::Image plain = Frame();
    camera->GetObject().AddComponent<WaveFeature>(WaveFeature::WaveSettings{.MaterialToBlit = material});

    DrawWave({0.5f, 0.5f}, 0.0f);
    EXPECT_EQ(ChangedPixels(plain, image), 0);
    DrawWave({-1.5f, 0.5f},
             2.0f);  // a centre off to the left, so the finished ring still crosses the picture
    EXPECT_EQ(ChangedPixels(plain, image), 0);

    DrawWave({0.5f, 0.5f}, RING_RADIUS);
    int onRing = 0, offRing = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float u = (x + 0.5f) / image.Width() - 0.5f, v = (y + 0.5f) / image.Height() - 0.5f;
            const engine::Color p = plain.GetPixel(x, y), q = image.GetPixel(x, y);
            const bool changed =
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 1.5f / 255.0f;
            if (!changed) continue;
            (std::abs(std::sqrt(u * u + v * v) - RING_RADIUS) < RING_REACH ? onRing : offRing) += 1;
        }
    }
    EXPECT_GT(onRing, 200);
    EXPECT_EQ(offRing, 0);
}

}  // namespace
}  // namespace game
