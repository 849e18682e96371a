// The build phase of level 1 played with the mouse under the main menu, through the same input path a window
// feeds: drag each wheel from the tray onto a snap point, the launch is ready, press the menu's play button,
// and the rover runs with the in-game page in; a part in hand stays under the finger and the menu's buttons
// make way for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/scene/headless_game.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_main_menu.h"
#include "game/view/camera_controller.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;

class MouseAssemblyTest : public ::testing::Test {
protected:
    MouseAssemblyTest() : game(std::filesystem::path(CR_SOURCE_DIR) / "content", 1, 0) {}

    void Pointer(PointerPhase phase, const Vec2& at) {
        game.Context().input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, phase, at});
        game.Frames(1);
    }
    void Drag(const Vec2& from, const Vec2& to) {
        Pointer(PointerPhase::Down, from);
        for (int step = 1; step <= 10; ++step) Pointer(PointerPhase::Move, from + (to - from) * (step / 10.0f));
        Pointer(PointerPhase::Up, to);
    }
    Vec2 OnScreen(const engine::Transform& transform) {
        const engine::Vec3 point = game::CameraController::MainCamera()->WorldToScreenPoint(transform.Position());
        return {point.x, point.y};
    }

    game::HeadlessGame game;
};

TEST_F(MouseAssemblyTest, DraggingBothWheelsOnUnderTheMenuAndPressingPlayStartsTheRun) {
    ASSERT_TRUE(game.Problems().empty()) << game.Problems().front();
    game::SlotsController& tray = *game::LevelController::GetSlotsController();
    game::RoverBehavior& rover = *game::LevelController::Rover();
    game::UIGame& page = *game::UIController::GamePage();
    ASSERT_EQ(tray.partVisuals.size(), 2u);
    EXPECT_FALSE(page.playButton->ActiveSelf());
    EXPECT_TRUE(game.Context().world.Find("Backdrop")) << "the tray's strip holds its slots";

    game.Frames(30);  // a moment for the tray to settle, as a player takes
    for (int snapId : {0, 1}) {
        game::SnapPoint* snap = nullptr;
        for (game::SnapPoint* point : rover.AvailableSnapPoints()) {
            if (point->Id() == snapId) snap = point;
        }
        ASSERT_NE(snap, nullptr);
        Drag(OnScreen(tray.partVisuals[static_cast<std::size_t>(snapId)]->GetTransform()), OnScreen(snap->GetTransform()));
        game.Frames(40);  // the part rises onto its point
    }
    ASSERT_EQ(rover.parts.size(), 2u);
    EXPECT_TRUE(page.playButton->ActiveSelf()) << "every offered point holds a part";

    const game::UIMainMenu& menu = *game::UIController::GetPage<game::UIMainMenu>();
    const engine::UiRect play = menu.playButtonRect->ScreenRect();
    Pointer(PointerPhase::Down, play.Center());
    Pointer(PointerPhase::Up, play.Center());
    game.Frames(40);
    EXPECT_TRUE(rover.IsRunning());
    EXPECT_GT(rover.GetTransform().Position().x, 0.1f) << "the rover drives off";
    EXPECT_TRUE(page.IsPageDisplayed());
    EXPECT_FALSE(menu.IsPageDisplayed());
    EXPECT_FALSE(game.Context().world.Find("Backdrop")) << "no empty tray strip along the bottom of a run";
}

TEST_F(MouseAssemblyTest, APartInHandStaysUnderTheFingerAndTheMenusButtonsMakeWayForIt) {
    ASSERT_TRUE(game.Problems().empty()) << game.Problems().front();
    game.Frames(30);
    game::SlotsController& tray = *game::LevelController::GetSlotsController();
    const engine::Transform& wheel = tray.partVisuals.front()->GetTransform();
    const game::UIMainMenu& menu = *game::UIController::GetPage<game::UIMainMenu>();
    const auto* playGroup = menu.playButtonRect->GetObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(playGroup, nullptr);
    EXPECT_EQ(playGroup->alpha, 1.0f);

    // One quick sweep over the play button, a frame per event.
    const Vec2 from = OnScreen(wheel);
    const Vec2 over = menu.playButtonRect->ScreenRect().Center();
    Pointer(PointerPhase::Down, from);
    Pointer(PointerPhase::Move, from + (over - from) * 0.5f);
    Pointer(PointerPhase::Move, over);
    const Vec2 shown = OnScreen(wheel);
    EXPECT_NEAR(shown.x, over.x, 1.0f) << "under the finger, not trailing";
    EXPECT_NEAR(shown.y, over.y, 1.0f);
    game.Frames(20);
    EXPECT_LT(playGroup->alpha, 0.5f) << "the play button makes way for the part in hand";
    Pointer(PointerPhase::Up, over);
    game.Frames(20);
    EXPECT_EQ(playGroup->alpha, 1.0f);
}

}  // namespace
