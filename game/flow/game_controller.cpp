#include "game/flow/game_controller.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "game/core/audio/controller.h"
#include "game/core/prefs/settings.h"
#include "game/core/tween/tween.h"
#include "game/flow/level_controller.h"
#include "game/look/walls_behaviour.h"
#include "game/rover/rover_behavior.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

engine::ContextStatic<engine::Ref<GameController>> instance;

using Key = PrefsSettings::Key;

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

GameController::GameController(std::shared_ptr<const game::LevelDatabase> database)
    : engine::Behaviour(engine::TickNone), levelDatabase(std::move(database)) {
    if (!levelDatabase) throw std::invalid_argument("[GameController] needs a level database");
}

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

void GameController::OnCreate() {
    instance = this;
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
    if (instance.Get() == this) instance = nullptr;
}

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
    LevelController::GetPoolsHandler()->ReturnEverythingToPool();
    LevelController::Rover()->ResetRover();
    CameraController::ResetLevel();
    Screens().HidePartButtons();
    Screens().HidePlayButton();
}

void GameController::OnLevelCompleted() {
    AudioController::PlaySound(AudioController::Sounds().winSound, 1.0f, 1.0f);
    if (engine::Object* confetti = FinishConfetti()) {
        if (engine::Transform* finish = LevelController::Finish()) {
            confetti->GetTransform().SetPosition(finish->Position());
        }
        confetti->SetActive(true);
    }
    SetCurrentLevelNumber(CurrentLevelNumber() + 1);
    Screens().HidePartButtons();
    Tween::DelayedCall(COMPLETE_PAGE_DELAY, Current().showCompletePage_);
}

void GameController::OnLevelCompleteClosed() {
    Screens().HideComplete(false);
    Tween::DelayedCall(Screens().CompleteHideDuration(), Current().showMainMenu_);
}

void GameController::SkipLevel() {
    SetCurrentLevelNumber(CurrentLevelNumber() + 1);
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

void GameController::OnPlayButtonPressed() {
    Screens().HideMainMenu(false);
    Tween::DelayedCall(Screens().MainMenuHiddenPageDelay(), Current().showGamePage_);
    LoadLevel();
}

void GameController::ReplayCurrentLevel() {
    OfferInterstitial();
    ReturnToMainMenu();
}

}  // namespace game
