// The end-of-run pages drawn offscreen on a phone over a sky standing in for the game: the game dimmed
// behind, the title ribbon in its colour, the offers where a thumb finds them.
// With CR_UI_GALLERY_DIR set the pictures are also written there as PNGs, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "end_pages_fixture.h"
#include "engine/platform/offscreen_view.h"
#include "engine/ui/image.h"
#include "game/ui/ui_kit.h"

namespace end_pages_testing {
namespace {

using engine::Color;
namespace palette = game::ui_kit::palette;

class EndPagesPicture : public EndPagesFixture {
protected:
    EndPagesPicture() {
        engine::Object* backdrop = engine::Object::Create("Backdrop");
        backdrop->AddComponent<engine::Canvas>(-1);
        backdrop->AddComponent<engine::CanvasScaler>();
        engine::Object* sky = engine::Object::Create("Sky", backdrop);
        sky->AddComponent<engine::RectTransform>().StretchToParent();
        sky->AddComponent<engine::UIImage>(palette::SKY, false);
    }

    /// Plays `seconds` of the page undrawn (drawing a full phone screen each frame is slow without a
    /// graphics card), then draws one frame.
    void PlayThenDraw(float seconds) {
        context.loop.SetRenderer(nullptr);
        Seconds(seconds);
        context.loop.SetRenderer(&view.GetRenderer());
        Seconds(STEP);
    }

    /// Reads the frame, checks the dimmed corner and the title's face, and writes the PNG when asked.
    void Check(engine::Object& page, const Color& titleFace, const char* file) {
        engine::Image image;
        ASSERT_TRUE(view.Read(image));
        const Color corner = image.GetPixel(4, HEIGHT - 4);
        EXPECT_LT(corner.b, palette::SKY.b * 0.5f) << "the game is dimmed behind the page";
        const engine::UiRect title = page.GetTransform()
                                         .Find("Title")
                                         ->GetObject()
                                         .GetComponent<engine::RectTransform>()
                                         ->ScreenRect();
        const Color face =
            image.GetPixel(static_cast<int>(title.min.x + 40.0f), static_cast<int>(title.Center().y));
        EXPECT_NEAR(face.r, titleFace.r, 2.0f / 255.0f);
        EXPECT_NEAR(face.g, titleFace.g, 2.0f / 255.0f);
        EXPECT_NEAR(face.b, titleFace.b, 2.0f / 255.0f);
        if (const char* folder = std::getenv("CR_UI_GALLERY_DIR")) {
            EXPECT_TRUE(view.WritePng(std::filesystem::path(folder) / file));
        }
    }

    engine::OffscreenView view{context, WIDTH, HEIGHT};
};

TEST_F(EndPagesPicture, TheLevelCompletePageOnceThePlayerMayLeave) {
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    game::UIController::ShowPage(typeid(game::UIComplete));
    PlayThenDraw(5.0f);
    ASSERT_EQ(complete->noThanksButtonText.group->alpha, 1.0f);
    Check(complete->GetObject(), palette::GREEN, "level-complete.png");
}

TEST_F(EndPagesPicture, TheGameOverPageOnceTheDeclineIsUp) {
    if (!view.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    game::UIController::ShowPage(typeid(game::UIGameOver));
    // Stopped at the pulse's low point, the button at its own size.
    PlayThenDraw(game::UIGameOver::ADVERT_DELAY + gameOver->continueButton.ShowHideDuration() +
                 2 * game::UIGameOver::PULSE_HALF_PERIOD);
    ASSERT_TRUE(gameOver->noThanksButton->GetObject().ActiveSelf());
    Check(gameOver->GetObject(), palette::RED, "game-over.png");
}

}  // namespace
}  // namespace end_pages_testing
