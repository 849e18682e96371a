// The game played from the keyboard as a desktop player would: Space launches the assembled rover from
// whichever page offers the launch, and 1..4 work the part buttons of the run, through the input path a
// window feeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_button.h"
#include "game/scene/headless_game.h"
#include "game/scene/simulation.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"

namespace {

using engine::Key;

class KeyboardPlay : public ::testing::Test {
protected:
    /// The build phase of `level` with `placements` dropped from the tray, so the rover is ready to go:
    /// the page on top (the in-game page, or a menu over the build phase) offers its launch.
    void Assemble(int level, const std::vector<game::Placement>& placements) {
        game.emplace(std::filesystem::path(CR_SOURCE_DIR) / "content", level, 0);
        ASSERT_TRUE(game->Problems().empty()) << game->Problems().front();
        game::Solution solution;
        solution.placements = placements;
        const std::vector<std::string> problems = game::DropParts(solution, *game);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void Stroke(Key key, bool down) {
        game->Context().input.Feed(engine::KeyEvent{key, down, false});
        game->Frames(1);
    }
    void Press(Key key) {
        Stroke(key, true);
        Stroke(key, false);
    }
    static std::optional<std::type_index> CurrentPage() { return game::UIController::currentPage.Get(); }

    std::optional<game::HeadlessGame> game;
};

TEST_F(KeyboardPlay, SpaceLaunchesTheAssembledRoverAndEscapeWithoutABackButtonLeavesItAlone) {
    Assemble(1, {{"wheel", 0}, {"wheel", 1}});
    game::RoverBehavior& rover = *game::LevelController::Rover();
    ASSERT_EQ(rover.parts.size(), 2u);
    const std::optional<std::type_index> page = CurrentPage();
    Press(Key::Escape);
    game->Frames(30);
    EXPECT_FALSE(rover.IsRunning());
    EXPECT_EQ(CurrentPage(), page);

    Press(Key::Space);
    game->Frames(30);
    EXPECT_TRUE(rover.IsRunning());
    EXPECT_GT(rover.GetTransform().Position().x, 0.1f) << "the rover drives off";
}

TEST_F(KeyboardPlay, TheDigitKeysPressAndReleaseThePartButtonsInPanelOrder) {
    Assemble(3, {{"rocket", 3}, {"wings", 4}});
    Press(Key::Enter);
    game::UIGame& page = *game::UIController::GamePage();
    for (int frame = 0; frame < 120 && !page.IsPageDisplayed(); ++frame) game->Frames(1);
    game->Frames(40);  // the panel slides in
    ASSERT_TRUE(game::LevelController::Rover()->IsRunning());
    ASSERT_TRUE(page.IsPageDisplayed());
    const auto& buttons = page.partButtons;
    ASSERT_EQ(buttons[0]->Data()->name, "rocket");
    ASSERT_EQ(buttons[1]->Data()->name, "wings");
    const auto face = [&](std::size_t index) {
        return buttons[index]->button->GetComponent<engine::RectTransform>()->anchoredPosition;
    };
    for (std::size_t index : {0u, 1u}) {
        const Key digit = static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(index));
        Stroke(digit, true);
        EXPECT_TRUE(buttons[index]->button->IsPressed()) << "key " << index + 1;
        EXPECT_EQ(face(index), game::RoverPartButton::PUSHED_FACE_POSITION) << "key " << index + 1;
        Stroke(digit, false);
        EXPECT_FALSE(buttons[index]->button->IsPressed()) << "key " << index + 1;
        EXPECT_EQ(face(index), game::RoverPartButton::RAISED_FACE_POSITION) << "key " << index + 1;
    }

    // Both kinds cool down after a release: a key meanwhile does nothing, and 3 and 4 have no button.
    for (Key digit : {Key::Digit1, Key::Digit3, Key::Digit4}) Stroke(digit, true);
    EXPECT_FALSE(buttons[0]->button->IsPressed());
    EXPECT_EQ(face(0), game::RoverPartButton::RAISED_FACE_POSITION);
}

}  // namespace
