// The first-time hints met as a new player meets them: the first build's drag and a new part's hint, each
// gone once done or skipped and never shown again, the run's hint on the part's button one at a time, and
// the card clear of every button the player needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_button.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/ui/ui_hints.h"
#include "tests/game/scene/game_player.h"

namespace {

using whole_game::Player;

constexpr const char* SKIP = "UI/Hints/Card/Skip";

const game::UIHints& Hints(Player& player) {
    return *player.Find("UI/Hints")->GetComponent<game::UIHints>();
}

std::string ShownKey(Player& player) {
    const game::Hint* shown = Hints(player).Shown();
    return shown ? shown->key : "(none)";
}

bool Seen(Player& player, const std::string& key) {
    return player.game.Context().preferences.TryGetInt(game::UIHints::PREFERENCE_PREFIX + key) == 1;
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Every button shown under `object` but the hint's own cross whose rectangle meets the card's.
void ButtonsUnderTheCard(Player& player, const engine::Object& object, const engine::UiRect& card,
                         std::vector<std::string>& covered) {
    for (const engine::Transform* child : object.GetTransform().Children()) {
        const engine::Object& element = child->GetObject();
        if (!element.ActiveSelf() || element.Name() == "Hints") continue;
        const auto* rect = element.GetComponent<engine::RectTransform>();
        if (element.GetComponent<engine::Button>() && rect) {
            player.OnScreen(*rect);
            if (Overlap(rect->ScreenRect(), card)) covered.push_back(element.Name());
        }
        ButtonsUnderTheCard(player, element, card, covered);
    }
}

testing::AssertionResult CardClearOfButtons(Player& player) {
    const engine::RectTransform& card = *player.Find("UI/Hints/Card")->GetComponent<engine::RectTransform>();
    player.OnScreen(card);
    std::vector<std::string> covered;
    ButtonsUnderTheCard(player, *player.Find("UI"), card.ScreenRect(), covered);
    if (covered.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the card covers " << covered.front();
}

/// A tray part of kind `part` dragged onto the first free point it may go to.
void DragOn(Player& player, const std::string& part) {
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    for (std::size_t i = 0; i < tray.parts.size(); ++i) {
        if (tray.parts[i]->Part()->name != part || !tray.partVisuals[i]->ActiveSelf()) continue;
        const std::vector<int>& allowed = tray.parts[i]->AlowedSlots();
        for (game::SnapPoint* snap : game::LevelController::Rover()->AvailableSnapPoints()) {
            if (std::find(allowed.begin(), allowed.end(), snap->Id()) == allowed.end()) continue;
            player.Drag(Player::OnScreen(tray.partVisuals[i]->GetTransform()), Player::OnScreen(snap->GetTransform()));
            player.Seconds(0.7f);
            return;
        }
    }
    ADD_FAILURE() << "no " << part << " to drag on";
}

TEST(WholeGameHints, ABuildHintLastsUntilItsGestureIsDoneOrItIsSkippedAndNeverComesBack) {
    Player player(2);  // a wheel, the spiked wheel and the fan, all new
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    ASSERT_EQ(ShownKey(player), "spiked-wheel-build") << "the first that applies, in the content's order";
    EXPECT_TRUE(player.Find("UI/Hints/Hand")->ActiveInHierarchy()) << "the hand shows the drag";
    EXPECT_TRUE(CardClearOfButtons(player));

    ASSERT_TRUE(player.Tap(SKIP));
    EXPECT_TRUE(Seen(player, "spiked-wheel-build"));
    EXPECT_EQ(ShownKey(player), "fan-build");
    DragOn(player, "wheel");
    EXPECT_EQ(ShownKey(player), "fan-build") << "another kind mounted does not do";
    DragOn(player, "fan");
    EXPECT_TRUE(Seen(player, "fan-build"));
    EXPECT_EQ(ShownKey(player), "first-build") << "the wheel and the spikes still wait in the tray";
    EXPECT_FALSE(Seen(player, "first-build"));

    // The level laid out afresh, nothing mounted: only the hint not yet done comes back.
    game::GameController::LoadLevel();
    player.Seconds(1.0f);
    EXPECT_EQ(ShownKey(player), "first-build");
}

TEST(WholeGameHints, ARunHintShowsOnThePartsButtonUntilThePlayerPressesIt) {
    Player player(4);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    const std::vector<std::string> problems = player.Assemble("level-04.json");
    ASSERT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(Seen(player, "fan-build"));
    EXPECT_FALSE(Seen(player, "first-build")) << "the fan was all there was to drag";
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    ASSERT_TRUE(player.WaitFor([&] { return ShownKey(player) == "level-4-fan"; }, 2.0f)) << ShownKey(player);
    player.Seconds(0.3f);
    EXPECT_TRUE(CardClearOfButtons(player));

    // The hand's fingertip taps the fan's button.
    const auto& hand = *player.Find("UI/Hints/Hand")->GetComponent<engine::RectTransform>();
    const game::RoverPartButton* fan = game::ShownPartButton("fan");
    ASSERT_NE(fan, nullptr);
    const auto& button = *fan->GetObject().GetComponent<engine::RectTransform>();
    player.OnScreen(button);
    player.Frames(1);  // the hand follows the button's place as of the last layout
    const engine::Vec2 tip = player.OnScreen(hand) + engine::Vec2(0.0f, 0.43f * hand.ScreenRect().Size().y);
    const engine::UiRect target = button.ScreenRect();
    EXPECT_TRUE(tip.x > target.min.x && tip.x < target.max.x && tip.y > target.min.y && tip.y < target.max.y)
        << tip.x << ", " << tip.y;

    player.game.Context().input.Feed(engine::KeyEvent{engine::Key::Digit1, true, false});
    player.Frames(2);
    player.game.Context().input.Feed(engine::KeyEvent{engine::Key::Digit1, false, false});
    player.Frames(1);
    EXPECT_TRUE(Seen(player, "level-4-fan"));
    EXPECT_EQ(ShownKey(player), "fan") << "one hint at a time, in the content's order";
}

}  // namespace
