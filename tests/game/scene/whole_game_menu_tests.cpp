// What the main menu leads to, tapped as a player taps it: the store (a random skin bought, an owned one
// chosen, coins for an advert, the way back) and the settings column (sound, vibration, consent).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/vibrator.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/core/audio/controller.h"
#include "game/flow/level_controller.h"
#include "game/look/wall_materials.h"
#include "game/look/walls_behaviour.h"
#include "game/rover/rover_behavior.h"
#include "game/store/store_controller.h"
#include "game/ui/floating_message.h"
#include "game/ui/store_item_ui.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using game::StoreController;
using game::UIController;
using whole_game::Player;

// Adds each product's unlocked flag as 0 or 1, over the whole database whatever the kind of
// product. Callers compare the count before and after a purchase, so its absolute value does not
// matter.
int UnlockedSkins() {
    int unlocked = 0;
    for (const auto& product : StoreController::Database().Products()) unlocked += product->IsUnlocked();
    return unlocked;
}

/// Whether every wall wears the material of skin `id`.
bool WallsWear(std::int32_t id) {
    // The cast gives null for an id whose product is of another kind, which then counts as not
    // worn.
    const auto* skin = dynamic_cast<const game::EnvironmentSkinProduct*>(StoreController::GetProduct(id));
    const game::WallsBehaviour* walls = game::WallsBehaviour::Instance();
    // An empty wall list has to be refused here, because all_of over an empty range is true and
    // the check would pass with no walls at all.
    if (!skin || !walls || walls->wallRenderers.empty()) return false;
    return std::all_of(walls->wallRenderers.begin(), walls->wallRenderers.end(), [&](const auto& wall) {
        return wall && wall->GetMaterial() == game::look::WallMaterialFor(*skin);
    });
}

// One visit to the store, with each step building on the last, so the order matters. The coins go
// from 1000 to 700 with the purchase, stay there through the taps on an owned and a locked tile,
// and reach 850 with the advert.
TEST(WholeGameMenu, TheStoreSellsARandomSkinForItsPriceSelectsAnOwnedTilePaysForAnAdvertAndClosesLate) {
    Player player;
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    game::GameController::SetCoins(1000);
    const std::int32_t firstSkin = StoreController::SelectedEnvironmentSkinId();
    ASSERT_TRUE(WallsWear(firstSkin));
    const int unlocked = UnlockedSkins();
    player.Seconds(1.0f);

    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Store"));
    ASSERT_TRUE(player.WaitFor(Player::Displayed<game::UIStore>, 2.0f));
    player.Seconds(0.7f);  // the panel slides up and settles
    const game::UIStore& store = *UIController::GetPage<game::UIStore>();
    EXPECT_EQ(store.coinsText->text, "1000");
    EXPECT_EQ(store.unlockRandomPriceText->text, "300");

    ASSERT_TRUE(player.Tap("UI/UIStore/Panel/UnlockRandom"));
    player.Seconds(1.0f);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), firstSkin) << "the roulette is still running";
    // The selection changes only when the roulette ends, so a new selected id is the sign that the
    // purchase went through. Count, coins and walls are checked after it.
    ASSERT_TRUE(player.WaitFor([&] { return StoreController::SelectedEnvironmentSkinId() != firstSkin; }, 5.0f));
    const std::int32_t bought = StoreController::SelectedEnvironmentSkinId();
    EXPECT_EQ(UnlockedSkins(), unlocked + 1);
    EXPECT_EQ(Player::Coins(), 700);
    EXPECT_TRUE(WallsWear(bought));
    // Another second would bring to light a second charge or a late change to the counter.
    player.Seconds(1.0f);
    EXPECT_EQ(Player::Coins(), 700) << "bought once";
    EXPECT_EQ(store.coinsText->text, "700");

    std::vector<game::StoreItemUI*> tiles;
    player.Find("UI/UIStore/Panel/PagesArea/Pages")->GetComponentsInChildren(tiles);
    // A tile may have no product, so the reference is tested before its id is read.
    const auto first = std::find_if(tiles.begin(), tiles.end(), [&](const game::StoreItemUI* tile) {
        return tile->ProductRef() && tile->ProductRef()->id == firstSkin;
    });
    ASSERT_NE(first, tiles.end()) << "the first skin's tile is on the page shown";
    player.TapAt(player.OnScreen(*(*first)->GetObject().GetComponent<engine::RectTransform>()));
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), firstSkin);
    EXPECT_TRUE(WallsWear(firstSkin));

    // A locked tile answers a tap: its lock shakes and a message says what unlocks it.
    const auto locked = std::find_if(tiles.begin(), tiles.end(), [](const game::StoreItemUI* tile) {
        // Tiles on pages not shown are in the list too; the tap can only land on one that is
        // active in the hierarchy.
        return tile->ProductRef() && !tile->ProductRef()->IsUnlocked() && tile->GetObject().ActiveInHierarchy();
    });
    ASSERT_NE(locked, tiles.end()) << "a locked tile on the page shown";
    player.TapAt(player.OnScreen(*(*locked)->GetObject().GetComponent<engine::RectTransform>()));
    // Three frames are enough to catch the lock away from its resting place; half a second later
    // it must be back at exactly 0.
    player.Frames(3);
    EXPECT_NE((*locked)->lockBadge->anchoredPosition.x, 0.0f) << "the lock shakes";
    const game::FloatingMessage& message = *game::FloatingMessage::Published();
    EXPECT_TRUE(message.windowRectTransform->GetObject().ActiveInHierarchy());
    EXPECT_EQ(message.floatingText->text, std::string(game::StoreItemUI::LOCKED_MESSAGE_START) + "300 coins");
    player.Seconds(0.5f);
    EXPECT_EQ((*locked)->lockBadge->anchoredPosition.x, 0.0f) << "and settles back";

    ASSERT_TRUE(player.Tap("UI/UIStore/Panel/GetCoins"));
    ASSERT_TRUE(player.WaitFor([] { return Player::Showing("rewardedVideo"); }, 1.0f));
    ASSERT_TRUE(player.Tap(whole_game::GET_REWARD));
    // 700 left after the purchase plus 150 for the advert. The exact sum also shows that neither
    // choosing the owned skin nor tapping the locked one cost anything.
    ASSERT_TRUE(player.WaitFor([] { return Player::Coins() == 850; }, 1.0f)) << Player::Coins();
    // The paid coins fly into the counter.
    const engine::Object& counter = *player.Find("UI/UIStore/Coins");
    // Counts the counter's direct children by name prefix, and only active ones, so a coin that
    // exists but is switched off does not pass for one in flight.
    const auto flying = [&counter] {
        int count = 0;
        for (const engine::Transform* child : counter.GetTransform().Children()) {
            count += child->GetObject().ActiveSelf() && child->GetObject().Name().starts_with("Flying coin");
        }
        return count;
    };
    EXPECT_TRUE(player.WaitFor([&] { return flying() > 0; }, 2.0f)) << "no coins flew to the counter";

    ASSERT_TRUE(player.Tap("UI/UIStore/Close"));
    // Together these waits bracket the closing: the menu is still absent 0.45 s after the tap,
    // present at 0.55 s, and the store is gone by 0.75 s. A change to the timing of either page's
    // movement shows up here.
    player.Seconds(0.45f);
    EXPECT_FALSE(Player::Displayed<game::UIMainMenu>());
    player.Seconds(0.1f);
    EXPECT_TRUE(Player::Displayed<game::UIMainMenu>());
    EXPECT_EQ(UIController::GetPage<game::UIMainMenu>()->coinsAmountsText->text, "850");
    player.Seconds(0.2f);
    EXPECT_FALSE(Player::Displayed<game::UIStore>()) << "slid away";
}

/// The loudest sample the mixer gives over the next tenth of a second.
float Loudness() {
    // Room for 4800 frames of two samples each; Mix is given the frame count, hence the size
    // divided by 2. Each call moves the mixer on, so a sound heard by one call is used up for the
    // next, and some callers drop the result just to clear what is left.
    std::vector<float> out(2 * 4800);
    engine::GetAudio().Mixer().Mix(out.data(), static_cast<int>(out.size() / 2));
    float peak = 0.0f;
    for (float sample : out) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Sound is switched off, on and off again, and vibration off once, so the test enters the final
// run with both off. That run would normally make noise and buzz, which makes its silence worth
// checking.
TEST(WholeGameMenu, TheSettingsColumnSilencesTheGameStopsVibrationAndReopensTheConsentPanel) {
    Player player(1, game::HeadlessGame::Launch::Returning, Player::GameContent(), {}, game::HeadlessGame::Sound::Heard);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    constexpr const char* COLUMN = "UI/UIMainMenu/Settings/Column/";
    const std::string sound = std::string(COLUMN) + "Sound";
    // The same path is tapped successfully once the gear has opened the column, so the refusal
    // here comes from the folding and not from a wrong name.
    EXPECT_FALSE(player.Tap(sound)) << "folded away";
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Settings/Gear"));
    player.Seconds(1.0f);
    Loudness();  // the gear's click: only mixing moves this output on

    ASSERT_TRUE(player.Tap(sound));
    EXPECT_EQ(game::AudioController::GetVolume(), 0.0f);
    EXPECT_EQ(Loudness(), 0.0f) << "switching off makes no click";
    ASSERT_TRUE(player.Tap(std::string(COLUMN) + "Vibration"));
    EXPECT_FALSE(game::AudioController::IsVibrationEnabled());
    EXPECT_EQ(Loudness(), 0.0f) << "a button pressed without sound";
    // The click heard here proves that the silences before it came from the setting and not from a
    // mixer that gives nothing.
    ASSERT_TRUE(player.Tap(sound));
    EXPECT_GT(Loudness(), 0.0f) << "switching on clicks";
    ASSERT_TRUE(player.Tap(sound));
    Loudness();  // what was still sounding of the click

    ASSERT_TRUE(player.Tap(std::string(COLUMN) + "Consent"));
    EXPECT_TRUE(Player::Showing("consentPanel"));
    ASSERT_TRUE(player.Tap(whole_game::ACCEPT));
    EXPECT_FALSE(Player::Showing("consentPanel"));
    EXPECT_EQ(player.game.Context().preferences.TryGetInt(game::AdsManager::GDPR_PREF_NAME), 1);

    // A won run picks up coins, which would buzz, and sounds its win.
    const int vibrations = engine::GetVibrator().Requests();
    // Taken after the baseline of vibration requests, so anything that dragging the parts on asks
    // for is counted as well.
    const std::vector<std::string> problems = player.AssembleLevelOne();
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(player.Tap("UI/UIMainMenu/Play"));
    float loudest = 0.0f;
    // The condition does the listening: each check mixes another stretch and keeps the highest
    // peak, before asking whether level 2 has come up. The last stretch is therefore included, and
    // one audible sample anywhere in the run fails the final check.
    ASSERT_TRUE(player.WaitFor(
        [&] {
            loudest = std::max(loudest, Loudness());
            return game::GameController::CurrentLevelNumber() == 2;
        },
        60.0f));
    EXPECT_GT(Player::Coins(), 0);
    EXPECT_EQ(engine::GetVibrator().Requests(), vibrations);
    EXPECT_EQ(loudest, 0.0f);
}

}  // namespace
