// The gallery page drawn offscreen at a phone and a tablet size: the page is drawn in a few draw calls,
// its widgets land where their rectangles say, a held button shows its pressed look, and the part icons
// resolve by their content names.
// With CR_UI_GALLERY_DIR set the pictures are also written there as PNGs, for looking at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/platform/window_backend.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/tween.h"
#include "game/ui/part_icons.h"
#include "game/ui/ui_gallery.h"

namespace game {
namespace {

using engine::Color;

engine::BackendOptions HiddenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::BackendOptions options;
    options.width = 16;
    options.height = 16;
    options.title = "ui gallery test";
    return options;
}

engine::Object* Find(engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.GetTransform().Children()) {
        if (engine::Object* found = Find(child->GetObject(), name)) return found;
    }
    return nullptr;
}

void ExpectNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 2.0f / 255.0f);
    EXPECT_NEAR(actual.g, expected.g, 2.0f / 255.0f);
    EXPECT_NEAR(actual.b, expected.b, 2.0f / 255.0f);
}

class UiGalleryRender : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    UiGalleryRender() : window(HiddenWindow()) {}

    engine::Context context;
    engine::WindowBackend window;
    engine::Renderer renderer;
};

TEST_P(UiGalleryRender, DrawsTheWholePageInAFewCallsWithWidgetsWhereTheirRectanglesAre) {
    {
        engine::LogCapture quiet;
        if (!window.Open(context.screen)) GTEST_SKIP() << "no OpenGL 3.3 context";
    }
    const auto [width, height] = GetParam();
    context.screen.SetSize(width, height);
    auto target = std::make_shared<engine::RenderTarget>(width, height);
    renderer.SetOutputTarget(target);
    context.loop.SetRenderer(&renderer);
    engine::Object::Create("Tween")->AddComponent<Tween>().Init(50, 0, 0, false);
    engine::Canvas& canvas = BuildUiGallery(width, height);
    // The page's show: cards pop in one after another, the column fades in, the bars fill; all settled
    // after a second and a half.
    context.loop.RunFrame(1.0f / 60.0f);
    const engine::Vec3 popping = Find(canvas.GetObject(), "Buttons")->GetTransform().LocalScale();
    EXPECT_LT(popping.x, 0.5f) << "the first card is still popping in";
    for (int frame = 0; frame < 90; ++frame) context.loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Find(canvas.GetObject(), "Buttons")->GetTransform().LocalScale(), engine::Vec3(1.0f));

    // Hold the first icon button down through the real input path: the picture shows the pressed look.
    engine::Object& root = canvas.GetObject();
    canvas.Layout(width, height);
    const engine::UiRect held = Find(root, "IconButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    context.input.Feed(engine::PointerEvent{0, engine::PointerPhase::Down, held.Center()});

    context.loop.RunFrame(1.0f / 60.0f);
    engine::Image image;
    ASSERT_TRUE(renderer.ReadPixels(target, image));

    EXPECT_LE(renderer.LastFrame().drawCalls, 3);
    ExpectNear(image.GetPixel(2, height - 3), Color::FromBytes(94, 190, 244));  // the sky, top left
    // The play button's face, above its caption: its green, not hidden by anything.
    const engine::UiRect play = Find(root, "Play")->GetComponent<engine::RectTransform>()->ScreenRect();
    ExpectNear(image.GetPixel(static_cast<int>(play.min.x + play.Size().x * 0.3f),
                              static_cast<int>(play.min.y + play.Size().y * 0.85f)),
               Color::FromBytes(110, 210, 80));
    const Color blue = Color::FromBytes(72, 158, 250);
    ExpectNear(image.GetPixel(static_cast<int>(held.min.x + held.Size().x * 0.15f),
                              static_cast<int>(held.max.y - held.Size().y * 0.2f)),
               Color(blue.r * 0.8f, blue.g * 0.8f, blue.b * 0.8f));
    // Bold white title text: some pixels of its box are white, some still sky.
    const engine::UiRect title = Find(root, "Level")->GetComponent<engine::RectTransform>()->ScreenRect();
    int white = 0, sky = 0;
    for (int x = static_cast<int>(title.min.x); x < static_cast<int>(title.max.x); x += 2) {
        const Color pixel = image.GetPixel(x, static_cast<int>(title.Center().y));
        white += pixel.r > 0.97f && pixel.g > 0.97f && pixel.b > 0.97f;
        sky += pixel.b > 0.9f && pixel.r < 0.45f;
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(sky, 20);

    if (const char* folder = std::getenv("CR_UI_GALLERY_DIR")) {
        const std::string name = width < height ? "ui-gallery-portrait.png" : "ui-gallery-landscape.png";
        EXPECT_TRUE(image.WritePng(std::filesystem::path(folder) / name, true));
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, UiGalleryRender,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{2048, 1536}));

TEST(PartIcons, EveryPartButtonSpriteNameHasAnIcon) {
    for (const char* name : {"Wheel Icon", "Spikes Icon", "Fan Icon", "Rocket Icon", "Wings Icon"}) {
        EXPECT_NE(part_icons::ForButtonSprite(name), nullptr) << name;
    }
    EXPECT_EQ(part_icons::ForButtonSprite("Horn Icon"), nullptr);
}

}  // namespace
}  // namespace game
