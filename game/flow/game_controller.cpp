/*
 * Moves the game scene from screen to screen through static operations that look up the registered
 * controller at each call. The level number and the coins are read from PrefsSettings every time,
 * not cached here. A run starts with LoadLevel, which resets before it lays out; OnLevelCompleted
 * schedules the complete page, and closing that page leads back to the menu. Delayed steps are
 * owned by the controller's object, which is how ResetLevel finds and ends them.
 */
#include "game/flow/game_controller.h"

#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/prefs/settings.h"
#include "game/core/tween/tween.h"
#include "game/flow/level_controller.h"
#include "game/look/walls_behaviour.h"
#include "game/rover/rover_behavior.h"
#include "game/store/store_controller.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

engine::ContextStatic<engine::Ref<GameController>> instance;

using Key = PrefsSettings::Key;

// Looked up at each use, so the callbacks made in OnCreate work even if the screens are plugged in
// after it; a missing port throws instead of being skipped.
GameScreens& Screens() {
    GameController* controller = GameController::Instance();
    if (!controller || !controller->screens) {
        throw std::logic_error("[GameController] the screens are not plugged in");
    }
    return *controller->screens;
}

void OfferInterstitial() {
    GameController::Ads().RequestInterstitial();
    GameController::Ads().ShowInterstitial();
}

}  // namespace

engine::ContextStatic<SimpleCallback> GameController::OnCoinsChanged;

// A null database is refused here because LoadLevel dereferences it without a check.
GameController::GameController(std::shared_ptr<const game::LevelDatabase> database)
    : engine::Behaviour(engine::TickNone), levelDatabase(std::move(database)) {
    if (!levelDatabase) throw std::invalid_argument("[GameController] needs a level database");
}

// Null before OnCreate has registered a controller and after its OnDestroy; GetLevelDatabase and
// FinishConfetti pass that null on, while Current and Ads throw.
GameController* GameController::Instance() {
    return instance.Get().Get();
}

GameAds& GameController::Ads() {
    GameController* controller = Instance();
    if (!controller || !controller->ads) throw std::logic_error("[GameController] no ads port is plugged in");
    return *controller->ads;
}

GameController& GameController::Current() {
    GameController* controller = Instance();
    if (!controller) throw std::logic_error("[GameController] no GameController exists in the scene");
    return *controller;
}

const game::LevelDatabase* GameController::GetLevelDatabase() {
    GameController* controller = Instance();
    return controller ? controller->levelDatabase.get() : nullptr;
}

engine::Object* GameController::FinishConfetti() {
    GameController* controller = Instance();
    return controller ? controller->finishConfetti.Get() : nullptr;
}

int GameController::CurrentLevelNumber() {
    return PrefsSettings::GetInt(Key::CurrentLevelNumber);
}

void GameController::SetCurrentLevelNumber(int value) {
    PrefsSettings::SetInt(Key::CurrentLevelNumber, value);
}

int GameController::Coins() {
    return PrefsSettings::GetInt(Key::Coins);
}

void GameController::SetCoins(int value) {
    PrefsSettings::SetInt(Key::Coins, value);
    OnCoinsChanged->Invoke();
}

void GameController::AddCoins(int amount) {
    SetCoins(engine::SaturatingAdd(Coins(), amount));
}

void GameController::OnCreate() {
    instance = this;
    // Passes the store's own coin event on, so subscribers need only OnCoinsChanged; OnDestroy
    // needs the token to undo this.
    storeCoinsToken_ = StoreController::OnCoinsChanged().Subscribe([] { OnCoinsChanged->Invoke(); });
    showCompletePage_ = [] {
        OfferInterstitial();
        Screens().HideGame(false);
        Screens().ShowComplete(false);
    };
    showMainMenu_ = [] { Screens().ShowMainMenu(false); };
    showGamePage_ = [] { Screens().ShowGame(false); };
}

void GameController::OnStart() {
    WallsBehaviour::Init();
    OnCoinsChanged->Invoke();
}

void GameController::OnDestroy() {
    StoreController::OnCoinsChanged().Unsubscribe(storeCoinsToken_);
    if (instance.Get() == this) instance = nullptr;
}

// The reset has to come before the layout: it returns everything to the pools, and afterwards it
// would take the new level's pieces away again.
void GameController::LoadLevel() {
    ResetLevel();
    const int levelNumber = CurrentLevelNumber();
    LevelController::LoadLevel(Current().levelDatabase->GetLevel(levelNumber));
    Screens().UpdateLevelText(levelNumber);
    Screens().HidePartButtonsImmediately();
    Ads().ShowBanner();
    // The level's new track and the pieces taken from the pools are uploaded now, not at their first draw.
    engine::Context::Current().loop.PrepareRenderer();
}

void GameController::ResetLevel() {
    // The run's pending steps end with it: a complete page due after the finish would otherwise come up
    // over the menu and pay the reward of a level the player left.
    Tween::KillTweensOf(Current().GetObject());
    LevelController::GetPoolsHandler()->ReturnEverythingToPool();
    LevelController::Rover()->ResetRover();
    CameraController::ResetLevel();
    Screens().HidePartButtons();
    Screens().HidePlayButton();
}

void GameController::OnLevelCompleted() {
    AudioController::PlaySound(AudioController::Sounds().winSound, 1.0f, 1.0f);
    // Confetti and finish are both optional: without a finish, the confetti plays where it last
    // stood. It is moved before it is switched on, since switching it on is what starts the burst.
    if (engine::Object* confetti = FinishConfetti()) {
        if (engine::Transform* finish = LevelController::Finish()) {
            confetti->GetTransform().SetPosition(finish->Position());
        }
        confetti->SetActive(true);
    }
    // Advanced before the delay, so a player who leaves before the page appears keeps the win:
    // after level 7 the stored number is already 8 when ResetLevel ends the pending step.
    SetCurrentLevelNumber(engine::SaturatingAdd(CurrentLevelNumber(), 1));
    Screens().HidePartButtons();
    Tween::DelayedCall(COMPLETE_PAGE_DELAY, Current().showCompletePage_)->SetOwner(Current().GetObject());
}

void GameController::OnLevelCompleteClosed() {
    Screens().HideComplete(false);
    Tween::DelayedCall(Screens().CompleteHideDuration(), Current().showMainMenu_)
        ->SetOwner(Current().GetObject());
}

void GameController::SkipLevel() {
    SetCurrentLevelNumber(engine::SaturatingAdd(CurrentLevelNumber(), 1));
    Screens().HideGame(false);
    Screens().ShowMainMenu(false);
}

void GameController::ReturnToMainMenu() {
    OfferInterstitial();
    ReturnToMainMenuPlay1();
}

void GameController::ReturnToMainMenuPlay1() {
    ResetLevel();
    Screens().HideGame(false);
    Screens().ShowMainMenu(false);
}

// Reloads whatever level the stored number names, which is the one just played as long as that run
// was not completed.
void GameController::RetryLevel() {
    LoadLevel();
    // A quick retry comes while the in-game page still animates out from the crash, and a page shown
    // meanwhile is still switched off by its pending hide: end that hide first.
    Screens().HideGame(true);
    Screens().ShowGame(false);
}

void GameController::OnPlayButtonPressed() {
    Screens().HideMainMenu(false);
    LoadLevel();  // first: the reset it makes would end the step below
    // The level is already laid out while the menu hides; only the in-game page waits.
    Tween::DelayedCall(Screens().MainMenuHiddenPageDelay(), Current().showGamePage_)
        ->SetOwner(Current().GetObject());
}

void GameController::ReplayCurrentLevel() {
    OfferInterstitial();
    ReturnToMainMenu();
}

}  // namespace game
