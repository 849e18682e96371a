// Every page at every shape of screen, from a tall phone to a wide monitor, and with a safe area's insets (a
// notch and a home indicator, a landscape phone's sides): no control leaves the safe area or lies under the
// docked banner, which is space the pages keep free. With CR_SIZES_DIR set each page is also drawn and
// written there as PAGE-WxH.png (PAGE-WxH-safe-T-B-L-R.png with insets), for looking at
// (docs/screenshots/sizes/ holds them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ad_page.h"
#include "engine/platform/offscreen_view.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/level_controller.h"
#include "game/rover/slots_controller.h"
#include "game/store/store_product.h"
#include "game/ui/floating_message.h"
#include "game/ui/store_item_ui.h"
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
    engine::SafeAreaInsets insets{};
};

std::string Name(const Size& size) {
    const engine::SafeAreaInsets& in = size.insets;
    std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (in == engine::SafeAreaInsets{}) return name;
    return name + "-safe-" + std::to_string(in.top) + "-" + std::to_string(in.bottom) + "-" +
           std::to_string(in.left) + "-" + std::to_string(in.right);
}

bool Inside(const UiRect& rect, const UiRect& area) {
    constexpr float SLACK = 0.5f;
    return rect.min.x >= area.min.x - SLACK && rect.min.y >= area.min.y - SLACK && rect.max.x <= area.max.x + SLACK &&
           rect.max.y <= area.max.y + SLACK;
}

bool Under(const engine::Object& object, const engine::Object* ancestor) {
    for (const engine::Object* at = &object; at; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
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
        // After the view, whose hidden window gives the screen a desktop's safe area.
        player.game.Context().screen.SetSafeArea(size.insets);
    }

    /// Every control of every canvas the player can see (the buttons, the captions and counters, the tray's
    /// slots): inside the safe area, which is on the screen, and clear of the banner.
    void Check(const std::string& page) {
        SCOPED_TRACE(page + " at " + Name(size_));
        for (engine::Canvas* root : engine::Canvas::Roots()) root->Layout(size_.width, size_.height);
        const engine::Object* banner = player_.Find("AdsDummyCanvas/Banner");
        ASSERT_TRUE(banner && banner->ActiveInHierarchy()) << "the banner is up";
        const UiRect bannerRect = banner->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::SafeAreaInsets& in = size_.insets;
        const UiRect safe{{float(in.left), float(in.bottom)},
                          {float(size_.width - in.right), float(size_.height - in.top)}};
        EXPECT_TRUE(Inside(bannerRect, safe)) << "the banner docks inside the safe area";
        int checked = 0;
        const auto check = [&](const engine::Behaviour& control) {
            if (!control.IsActiveAndEnabled() || !Shown(control.GetObject()) || Under(control.GetObject(), banner)) {
                return;
            }
            const UiRect rect = control.GetComponent<engine::RectTransform>()->ScreenRect();
            if (OnAnotherStorePage(control.GetObject(), rect)) return;
            ++checked;
            const std::string name = control.GetObject().Parent()->Name() + "/" + control.GetObject().Name();
            EXPECT_TRUE(Inside(rect, safe)) << name << " leaves the safe area: " << rect.min.x << "," << rect.min.y
                                            << " to " << rect.max.x << "," << rect.max.y;
            EXPECT_FALSE(Overlap(rect, bannerRect)) << name << " lies under the banner";
        };
        std::vector<engine::Button*> buttons;
        std::vector<engine::Text*> texts;
        for (engine::Canvas* root : engine::Canvas::Roots()) {
            buttons.clear();
            texts.clear();
            root->GetObject().GetComponentsInChildren(buttons);
            root->GetObject().GetComponentsInChildren(texts);
            for (const engine::Button* button : buttons) check(*button);
            for (const engine::Text* text : texts) check(*text);
        }
        if (const game::SlotsController* tray = game::LevelController::GetSlotsController()) {
            for (const engine::Ref<engine::UIImage>& slot : tray->slots) {
                if (slot) check(*slot.Get());
            }
        }
        EXPECT_GT(checked, 0);
        if (!view_) return;
        player_.game.Context().loop.SetRenderer(&view_->GetRenderer());
        player_.Frames(1);
        player_.game.Context().loop.SetRenderer(nullptr);
        engine::Image picture;
        ASSERT_TRUE(view_->Read(picture));
        ShadeOutside(picture, safe);
        EXPECT_TRUE(picture.WritePng(folder_ / (page + "-" + Name(size_) + ".png"), true));
    }

private:
    /// The insets darkened, so that a picture shows where the notch and the bars would be.
    static void ShadeOutside(engine::Image& picture, const UiRect& safe) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (float(x) >= safe.min.x && float(x) < safe.max.x && float(y) >= safe.min.y && float(y) < safe.max.y) {
                    continue;
                }
                const engine::Color pixel = picture.GetPixel(x, y);
                picture.SetPixel(x, y, engine::Color(pixel.r * 0.45f, pixel.g * 0.45f, pixel.b * 0.45f, 1.0f));
            }
        }
    }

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

/// A locked tile's floating message, the placeholder rewarded video the coins-for-an-advert button brings,
/// and the ad network's own full-screen page, over the store.
void StoreMessageAndAdverts(Player& player, Screen& screen) {
    std::vector<game::StoreItemUI*> tiles;
    player.Find("UI/UIStore/Panel/PagesArea/Pages")->GetComponentsInChildren(tiles);
    const auto locked = std::find_if(tiles.begin(), tiles.end(), [](const game::StoreItemUI* tile) {
        return tile->ProductRef() && !tile->ProductRef()->IsUnlocked() && tile->GetObject().ActiveInHierarchy();
    });
    ASSERT_NE(locked, tiles.end()) << "a locked tile on the page shown";
    player.TapAt(player.OnScreen(*(*locked)->GetObject().GetComponent<engine::RectTransform>()));
    player.Seconds(0.3f);
    ASSERT_TRUE(game::FloatingMessage::Published()->windowRectTransform->GetObject().ActiveInHierarchy());
    screen.Check("store-message");
    player.Seconds(3.0f);

    ASSERT_TRUE(player.Tap("UI/UIStore/Panel/GetCoins"));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    player.Seconds(0.5f);
    screen.Check("rewarded-video");
    ASSERT_TRUE(player.Tap("AdsDummyCanvas/RewardedVideo/Card/Close"));
    ASSERT_TRUE(player.WaitFor([] { return !Player::Showing("rewardedVideo"); }, 1.0f));

    engine::AdPage& page = engine::AdPage::Open(5.0, [](bool) {});
    player.Seconds(0.5f);
    screen.Check("ad-network-page");
    page.Discard();
    player.Seconds(0.5f);
}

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
    StoreMessageAndAdverts(player, screen);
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

TEST_P(PageLayout, TheFirstLaunchsConsentPageAndHintKeepTheirControlsInside) {
    Player player(1, game::HeadlessGame::Launch::First);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    Screen screen(player, GetParam());
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("consentPanel"); }, 2.0f));
    player.Seconds(0.5f);
    screen.Check("consent");
    ASSERT_TRUE(player.Tap(whole_game::ACCEPT));
    ASSERT_TRUE(player.WaitFor(
        [&] {
            const engine::Object* card = player.Find("UI/Hints/Card");
            return card && card->ActiveInHierarchy();
        },
        5.0f));
    player.Seconds(1.0f);
    screen.Check("hint");
}

// Phones from 9:21 to 3:4, a square, landscape up to 21:9; the five of the pictures first.
INSTANTIATE_TEST_SUITE_P(Shapes, PageLayout,
                         testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1080, 2400}, Size{1536, 2048},
                                         Size{1920, 1080}, Size{900, 2100}, Size{1200, 1200},
                                         Size{2520, 1080}),
                         [](const testing::TestParamInfo<Size>& shape) { return Name(shape.param); });

// A notch of 120 pixels and a home indicator of 80 on phones, and a landscape phone's notch at its side.
INSTANTIATE_TEST_SUITE_P(SafeAreas, PageLayout,
                         testing::Values(Size{1080, 1920, {120, 80, 0, 0}}, Size{1080, 2400, {120, 80, 0, 0}},
                                         Size{540, 960, {60, 40, 0, 0}}, Size{2400, 1080, {0, 60, 120, 120}},
                                         Size{1920, 1080, {0, 40, 160, 0}}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             std::string name = Name(shape.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
