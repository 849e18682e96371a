// The game in a window its player keeps resizing: every string and icon is still drawn after a long
// session of size changes (drawn offscreen), and what is placed from the screen (the tray objects over
// their slots, the snap points' indicators, the camera's build-phase framing) follows each change at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/platform/offscreen_view.h"
#include "engine/render/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/view/camera_controller.h"
#include "game/ui/store_item_ui.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using engine::Color;
using engine::UiRect;
using whole_game::Player;

/// A player's window: drawn only when asked, since a software rasteriser draws a large frame slowly.
class Window {
public:
    explicit Window(Player& player) : player_(player), view_(player.game.Context(), 1080, 1920) {
        player.game.Context().loop.SetRenderer(nullptr);
        // What is checked is the UI; the scene's smooth edges would only slow the 200 frames down.
        if (view_.Ok()) view_.GetRenderer().SetMultisampling(0);
    }
    bool Ok() const { return view_.Ok(); }

    /// The window takes a new size, and a frame is drawn at it.
    void ResizeAndDraw(int width, int height) {
        view_.Resize(width, height);
        Draw();
    }
    void Draw() {
        player_.game.Context().loop.SetRenderer(&view_.GetRenderer());
        player_.Frames(1);
        player_.game.Context().loop.SetRenderer(nullptr);
        view_.Read(picture);
    }

    engine::Image picture;

private:
    Player& player_;
    engine::OffscreenView view_;
};

UiRect OnScreen(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

/// The share of the pixels inside `rect` that pass `test`.
float Share(const engine::Image& picture, const UiRect& rect, const std::function<bool(const Color&)>& test) {
    int passed = 0, all = 0;
    for (int y = std::max(0, int(rect.min.y)); y < std::min(picture.Height(), int(rect.max.y)); ++y) {
        for (int x = std::max(0, int(rect.min.x)); x < std::min(picture.Width(), int(rect.max.x)); ++x) {
            ++all;
            passed += test(picture.GetPixel(x, y));
        }
    }
    return all ? float(passed) / float(all) : 0.0f;
}

bool White(const Color& c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

bool Near(const Color& c, const Color& expected) {
    return std::abs(c.r - expected.r) + std::abs(c.g - expected.g) + std::abs(c.b - expected.b) < 0.15f;
}

/// Whether every glyph of a white caption is drawn: its white columns span the width the font gives the
/// text, with no gap wider than 0.7 em (a word space is less) (a missing letter leaves one).
testing::AssertionResult CaptionDrawn(const engine::Image& picture, const engine::Text& text, float scale) {
    const UiRect box = OnScreen(text.GetObject());
    std::vector<int> columns;
    for (int x = std::max(0, int(box.min.x)); x < std::min(picture.Width(), int(box.max.x)); ++x) {
        bool white = false;
        for (int y = std::max(0, int(box.min.y)); y < std::min(picture.Height(), int(box.max.y)) && !white; ++y)
            white = White(picture.GetPixel(x, y));
        if (white) columns.push_back(x);
    }
    const float expected = text.Measure(0.0f).x * scale;
    if (columns.empty()) return testing::AssertionFailure() << "\"" << text.text << "\" is not drawn at all";
    const float extent = float(columns.back() - columns.front() + 1);
    if (std::abs(extent - expected) > 0.1f * expected + 4.0f)
        return testing::AssertionFailure() << "\"" << text.text << "\" spans " << extent << " pixels of "
                                           << expected;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (float(columns[i] - columns[i - 1]) > 0.7f * text.fontSize * scale)
            return testing::AssertionFailure() << "\"" << text.text << "\" has a gap at x " << columns[i - 1];
    }
    return testing::AssertionSuccess();
}

TEST(ScreenSize, TwoHundredResizesLaterTheStoreAndTheSettingsColumnDrawEveryStringAndIcon) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Window window(player);
    if (!window.Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";
    std::mt19937 sizes(18);
    std::uniform_int_distribution<int> widths(320, 3840), heights(480, 2160);
    const auto resizes = [&](int count) {
        for (int i = 0; i < count; ++i) window.ResizeAndDraw(widths(sizes), heights(sizes));
    };
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Settings/Gear"));
    player.Seconds(1.0f);
    resizes(100);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Store"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);
    resizes(100);

    // A size the session has not drawn at yet: everything must be rasterised again.
    window.ResizeAndDraw(900, 1700);
    const float scale = game::UIController::MainCanvas()->ScaleFactor();
    const game::UIStore& store = *game::UIController::GetPage<game::UIStore>();
    EXPECT_TRUE(CaptionDrawn(window.picture, *store.unlockRandomPriceText, scale));
    EXPECT_TRUE(CaptionDrawn(
        window.picture, *player.Find("UI/UIStore/Panel/UnlockRandom/Caption")->GetComponent<engine::Text>(),
        scale));
    std::vector<game::StoreItemUI*> tiles;
    player.Find("UI/UIStore/Panel/PagesArea/Pages")->GetComponentsInChildren(tiles);
    int padlocks = 0;
    for (const game::StoreItemUI* tile : tiles) {
        const engine::Object& lock = tile->lockedImage->GetObject();
        if (!lock.ActiveInHierarchy() || !tile->GetObject().ActiveInHierarchy()) continue;
        const UiRect icon = OnScreen(lock.GetTransform().Find("Badge")->Find("Icon")->GetObject());
        if (icon.max.x < 0.0f || icon.min.x > float(window.picture.Width())) continue;  // another page
        ++padlocks;
        EXPECT_GT(Share(window.picture, icon, White), 0.15f) << "the padlock of a locked tile";
    }
    EXPECT_GT(padlocks, 0);

    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(1.0f);
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Settings/Gear"));
    player.Seconds(1.0f);
    window.Draw();
    for (const std::string button : {"Sound", "Vibration", "Consent"}) {
        const std::string path = "UI/UIMainMenu/Settings/Column/" + button;
        EXPECT_GT(Share(window.picture, OnScreen(*player.Find(path + "/Face")), White), 0.3f) << button;
        EXPECT_GT(Share(window.picture, OnScreen(*player.Find(path + "/Icon")),
                        [](const Color& c) { return Near(c, game::ui_kit::palette::SKY_DEEP); }),
                  0.1f)
            << button << "'s icon";
    }
}

struct Size {
    int width, height;
    engine::SafeAreaInsets insets{};
};

// A change of safe area alone (a phone turned round moves its notch) counts as a change of size.
TEST(ScreenSize, TrayObjectsAndSnapIndicatorsStayInPlaceAndTheCameraTakesThePoseOfEachNewAspect) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    ASSERT_FALSE(tray.partVisuals.empty());
    for (const Size size : {Size{540, 960}, Size{1080, 2400}, Size{1536, 2048}, Size{1920, 1080},
                            Size{1920, 1080, {0, 60, 160, 120}}, Size{2520, 1080}, Size{1000, 1000},
                            Size{1080, 1920}, Size{1080, 1920, {120, 80, 0, 0}}, Size{1080, 1920, {200, 0, 0, 0}}}) {
        player.game.Context().screen.SetSize(size.width, size.height);
        player.game.Context().screen.SetSafeArea(size.insets);
        player.Frames(1);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) + " insets " +
                               std::to_string(size.insets.top) + "," + std::to_string(size.insets.bottom) + "," +
                               std::to_string(size.insets.left) + "," + std::to_string(size.insets.right);
        // The pose the setuper picks for this screen, worked out afresh.
        EXPECT_EQ(game::CameraController::Transform().Position(),
                  game::CameraAspectSetuper::GetSettings().startPosition)
            << at;
        for (std::size_t i = 0; i < tray.partVisuals.size(); ++i) {
            ASSERT_TRUE(tray.partVisuals[i]->ActiveInHierarchy()) << at;
            const engine::Vec2 shown = Player::OnScreen(tray.partVisuals[i]->GetTransform());
            const engine::Vec2 slot =
                player.OnScreen(*tray.slots[i]->GetComponent<engine::RectTransform>());
            EXPECT_LT(glm::distance(shown, slot), 0.02f * float(std::min(size.width, size.height)))
                << "tray object " << i << " at " << at;
        }
        for (const game::SnapPoint* point : game::LevelController::Rover()->AvailableSnapPoints()) {
            const engine::Vec2 indicator = Player::OnScreen(point->sprite->GetTransform());
            EXPECT_LT(glm::distance(indicator, Player::OnScreen(point->GetTransform())),
                      0.02f * float(std::min(size.width, size.height)))
                << "the indicator over snap point " << point->Id() << " at " << at;
        }
    }
}

}  // namespace
