// Every page at every shape of screen, from a tall phone to a wide monitor: no control leaves the screen or
// lies under the docked banner, which is space the pages keep free. With CR_SIZES_DIR set each page is also
// drawn and written there as PAGE-WxH.png, for looking at (docs/screenshots/sizes/ holds them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/offscreen_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using engine::UiRect;
using whole_game::Player;

struct Size {
    int width, height;
};

std::string Name(const Size& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The game at one screen size; the pages it shows are checked, and drawn when pictures are asked for.
class Screen {
public:
    Screen(Player& player, Size size) : player_(player), size_(size) {
        player.game.Context().screen.SetSize(size.width, size.height);
        if (const char* folder = std::getenv("CR_SIZES_DIR")) {
            folder_ = folder;
            view_ = std::make_unique<engine::OffscreenView>(player.game.Context(), size.width, size.height);
            player.game.Context().loop.SetRenderer(nullptr);
        }
    }

    /// Every control the player can press on screen: inside it, and clear of the banner.
    void Check(const std::string& page) {
        SCOPED_TRACE(page + " at " + Name(size_));
        for (engine::Canvas* root : engine::Canvas::Roots()) root->Layout(size_.width, size_.height);
        const engine::Object* banner = player_.Find("AdsDummyCanvas/Banner");
        ASSERT_TRUE(banner && banner->ActiveInHierarchy()) << "the banner is up";
        const UiRect bannerRect = banner->GetComponent<engine::RectTransform>()->ScreenRect();
        std::vector<engine::Button*> buttons;
        player_.Find("UI")->GetComponentsInChildren(buttons);
        int checked = 0;
        for (const engine::Button* button : buttons) {
            if (!button->IsActiveAndEnabled() || !Shown(button->GetObject())) continue;
            const UiRect rect = button->GetComponent<engine::RectTransform>()->ScreenRect();
            if (OnAnotherStorePage(button->GetObject(), rect)) continue;
            ++checked;
            const std::string name = button->GetObject().Parent()->Name() + "/" + button->GetObject().Name();
            EXPECT_GE(rect.min.x, -0.5f) << name;
            EXPECT_GE(rect.min.y, -0.5f) << name;
            EXPECT_LE(rect.max.x, size_.width + 0.5f) << name;
            EXPECT_LE(rect.max.y, size_.height + 0.5f) << name;
            EXPECT_FALSE(Overlap(rect, bannerRect)) << name << " lies under the banner";
        }
        EXPECT_GT(checked, 0);
        if (!view_) return;
        player_.game.Context().loop.SetRenderer(&view_->GetRenderer());
        player_.Frames(1);
        player_.game.Context().loop.SetRenderer(nullptr);
        EXPECT_TRUE(view_->WritePng(folder_ / (page + "-" + Name(size_) + ".png")));
    }

private:
    /// A tile of a store page the strip holds beside the page shown, wholly out of view as it should be.
    bool OnAnotherStorePage(const engine::Object& object, const UiRect& rect) const {
        for (const engine::Object* at = &object; at; at = at->Parent()) {
            if (at->Name() == "Pages") return rect.max.x <= 0.0f || rect.min.x >= float(size_.width);
        }
        return false;
    }

    /// On an enabled page and not faded out.
    static bool Shown(const engine::Object& object) {
        if (!object.ActiveInHierarchy()) return false;
        for (const engine::Object* at = &object; at; at = at->Parent()) {
            if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return false;
        }
        return true;
    }

    Player& player_;
    Size size_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::OffscreenView> view_;
};

class PageLayout : public testing::TestWithParam<Size> {};

TEST_P(PageLayout, TheMenuTheStoreThePlayAndTheLevelCompletePageKeepTheirControlsOnScreenAndOffTheBanner) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Screen screen(player, GetParam());
    player.Seconds(1.0f);
    screen.Check("build-phase");
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Settings/Gear"));
    player.Seconds(1.0f);
    screen.Check("main-menu");
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Store"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(1.0f);
    screen.Check("store");
    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIMainMenu>, 2.0f));
    player.Seconds(1.0f);

    const std::vector<std::string> problems = player.AssembleLevelOne();
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    player.Seconds(1.5f);
    screen.Check("run");
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f));
    player.Seconds(4.0f);
    screen.Check("level-complete");
}

TEST_P(PageLayout, TheGameOverPageKeepsItsControlsOnScreenAndOffTheBanner) {
    const int level = whole_game::LevelThatCrashesFilled();
    ASSERT_GT(level, 0);
    Player player(level);
    Screen screen(player, GetParam());
    player.Seconds(1.0f);
    const std::vector<std::string> problems = player.FillTray();
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIGameOver>, 60.0f));
    player.Seconds(3.0f);
    screen.Check("game-over");
}

// Phones from 9:21 to 3:4, a square, landscape up to 21:9; the five of the pictures first.
INSTANTIATE_TEST_SUITE_P(Shapes, PageLayout,
                         testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1080, 2400}, Size{1536, 2048},
                                         Size{1920, 1080}, Size{900, 2100}, Size{1200, 1200},
                                         Size{2520, 1080}),
                         [](const testing::TestParamInfo<Size>& shape) { return Name(shape.param); });

}  // namespace
