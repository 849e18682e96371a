// The placeholder adverts and the consent panel drawn offscreen: each page covers the game with its
// card and its buttons show their faces where their rectangles are. With CR_ADS_SCREENSHOT_DIR set the
// pictures are also written there as PNGs, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/image.h"
#include "game/ads/ads_manager.h"
#include "game/ads/gdpr_panel.h"
#include "game/ui/ui_kit.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

struct PageCase {
    const char* file;
    std::function<void()> show;
    const char* button;
    engine::Color face;
};

class AdsPageRender : public ads_testing::AdsFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;

    AdsPageRender() : view(QuietView()) {}

    engine::OffscreenView QuietView() {
        engine::LogCapture quiet;
        return engine::OffscreenView(context, WIDTH, HEIGHT);
    }

    engine::OffscreenView view;
};

void ExpectNear(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 3.0f / 255.0f);
    EXPECT_NEAR(actual.g, expected.g, 3.0f / 255.0f);
    EXPECT_NEAR(actual.b, expected.b, 3.0f / 255.0f);
}

TEST_P(AdsPageRender, CoversTheScreenWithItsCardAndButtons) {
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    const PageCase& page = GetParam();
    auto settings = ads_testing::DummySettings();
    settings->isGDPREnabled = true;
    context.preferences.SetInt(AdsManager::GDPR_PREF_NAME, 1);
    Start(settings);
    Frame();  // past the start frame, when no interstitial may show yet
    page.show();
    Frame();
    engine::Image image;
    ASSERT_TRUE(view.Read(image));

    engine::Object* button = context.world.Find(page.button);
    ASSERT_NE(button, nullptr);
    const engine::UiRect face = button->GetComponent<engine::RectTransform>()->ScreenRect();
    // Above the caption or icon, below the rounded top edge.
    ExpectNear(image.GetPixel(static_cast<int>(face.min.x + face.Size().x * 0.2f),
                              static_cast<int>(face.min.y + face.Size().y * 0.8f)),
               page.face);
    // The backdrop dims the corners, where the game would show.
    const engine::Color corner = image.GetPixel(4, 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);

    if (const char* folder = std::getenv("CR_ADS_SCREENSHOT_DIR")) {
        EXPECT_TRUE(image.WritePng(std::filesystem::path(folder) / page.file, true));
    }
}

void ShowRewarded() {
    AdsManager::RequestRewardBasedVideo();
    AdsManager::ShowRewardBasedVideo([](bool) {});
}
void ShowInterstitial() {
    AdsManager::RequestInterstitial();
    AdsManager::ShowInterstitial(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pages, AdsPageRender,
                         ::testing::Values(PageCase{"ads-rewarded-placeholder.png", ShowRewarded, "GetReward",
                                                    ui_kit::palette::GREEN},
                                           PageCase{"ads-interstitial-placeholder.png", ShowInterstitial,
                                                    "Close", ui_kit::palette::RED},
                                           PageCase{"consent-panel.png", GDPRPanel::OpenWindow, "Accept",
                                                    ui_kit::palette::GREEN}));

}  // namespace
}  // namespace game
