#pragma once
/// GameController: the spine of the game scene. It keeps the player's progress (the current level number
/// and the coin balance, both preference settings), lays the current level out, and carries out the
/// transitions between screens when a level is started, completed, skipped or abandoned. It has no state
/// machine: every transition is a static operation that the screens, the finish or the main menu call.
///
/// The screens and the ads layer sit above the level flow; the controller reaches them through the two
/// ports the scene assembly plugs in before its first frame: `screens` (required) and `ads` (without an
/// ads layer the default does nothing).
///
/// Every delayed step is a delayed call on the per-frame tween list in scaled time, owned by the
/// controller's object; ResetLevel (home, restart, every level load) ends those still pending, so a step
/// of a run never lands after the player left it. Nothing guards a transition against a second call while
/// its delayed step is pending, so callers call each transition once per run (the finish does so, see
/// FinishBehavior).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/tween/callback.h"
#include "game/flow/game_ads.h"
#include "game/flow/game_screens.h"
#include "game/level/level_database.h"

namespace game {

/// A parameterless callback with multicast subscription.
using SimpleCallback = engine::Event<>;

class GameController : public engine::Behaviour {
public:
    /// Between the finish and the interstitial with the level-complete page.
    static constexpr float COMPLETE_PAGE_DELAY = 0.5f;

    explicit GameController(std::shared_ptr<const game::LevelDatabase> database);

    std::shared_ptr<const game::LevelDatabase> levelDatabase;
    /// Placed at the finish and switched on at each completion; it must switch itself off again (for
    /// instance with a DelayedObjectDisabler).
    engine::Ref<engine::Object> finishConfetti;
    std::shared_ptr<GameScreens> screens;
    std::shared_ptr<GameAds> ads = std::make_shared<GameAds>();

    /// Raised at every set of the coin balance, at every store purchase and once on the controller's first
    /// frame.
    static engine::ContextStatic<SimpleCallback> OnCoinsChanged;

    static GameController* Instance();
    static const game::LevelDatabase* GetLevelDatabase();
    static engine::Object* FinishConfetti();
    /// The ads port of the scene's controller (throws std::logic_error when there is no controller).
    static GameAds& Ads();

    static int CurrentLevelNumber();
    static void SetCurrentLevelNumber(int value);
    static int Coins();
    /// Stores the balance and raises OnCoinsChanged, also when the value is unchanged.
    static void SetCoins(int value);
    /// Pays `amount` into the balance, which stops at the largest int rather than wrapping round.
    static void AddCoins(int amount);

    /// Resets, then lays out the level the current number maps to, labels it and asks for a banner.
    static void LoadLevel();
    /// The run's pending steps ended, every level object back to its pool; rover, camera and the in-game
    /// buttons back to the start.
    static void ResetLevel();
    /// Win sound and confetti, the level number advanced and stored at once, the part buttons away; the
    /// interstitial and the level-complete page COMPLETE_PAGE_DELAY later.
    static void OnLevelCompleted();
    /// Hides the level-complete page and shows the main menu once it has hidden.
    static void OnLevelCompleteClosed();
    /// The level number advanced; back to the main menu (its next LoadLevel resets the level).
    static void SkipLevel();
    /// An interstitial, then reset and back to the main menu.
    static void ReturnToMainMenu();
    /// Reset and back to the main menu, without an interstitial.
    static void ReturnToMainMenuPlay1();
    /// The same level again at once, without the menu: reloaded (the tray puts the last launch's parts
    /// back, so the launch button is there) and the in-game page shown.
    static void RetryLevel();
    /// Hides the main menu, loads the level at once and shows the in-game page after the menu's hide delay.
    static void OnPlayButtonPressed();
    /// An interstitial, then ReturnToMainMenu (which asks for its own).
    static void ReplayCurrentLevel();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static GameController& Current();

    // Made once and reused by every transition that delays a step.
    TweenCallback showCompletePage_;
    TweenCallback showMainMenu_;
    TweenCallback showGamePage_;
    engine::Event<>::Token storeCoinsToken_ = 0;
};

}  // namespace game
