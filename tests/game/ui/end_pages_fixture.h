#pragma once
/// The end-of-run pages as the scene builds them, over the smallest game that carries their calls out: the
/// level machinery (pools, a rover, the camera controller) with a reward of 20 coins, a game controller on
/// level 5 with 100 coins whose screens and ads write what they are asked into one list, the coin cloud,
/// and a page controller holding both pages behind a stand-in main menu. Rewarded adverts wait for the
/// test to answer them, on a later frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/tween.h"
#include "game/flow/game_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_complete_layout.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_game_over_layout.h"
#include "game/view/camera_controller.h"
#include "tests/game/core/published_settings.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/ui/stand_in_page.h"

namespace end_pages_testing {

using Calls = std::vector<std::string>;

class RecordingScreens : public game::GameScreens {
public:
    explicit RecordingScreens(Calls& calls) : calls_(calls) {}
    void ShowMainMenu(bool) override { calls_.push_back("show menu"); }
    void HideMainMenu(bool) override { calls_.push_back("hide menu"); }
    void ShowGame(bool) override { calls_.push_back("show game"); }
    void HideGame(bool) override { calls_.push_back("hide game"); }
    void ShowComplete(bool) override { calls_.push_back("show complete"); }
    void HideComplete(bool) override { calls_.push_back("hide complete"); }
    void UpdateLevelText(int) override {}
    void HidePartButtons() override { calls_.push_back("reset"); }
    void HidePartButtonsImmediately() override {}
    void HidePlayButton() override {}
    float CompleteHideDuration() const override { return game::UIComplete::HideDuration; }
    float MainMenuHiddenPageDelay() const override { return 0.55f; }

private:
    Calls& calls_;
};

/// Records the requests; a rewarded video's outcome is what the test hands to Answer.
class WaitingAds : public game::GameAds {
public:
    explicit WaitingAds(Calls& calls) : calls_(calls) {}
    void RequestInterstitial() override { calls_.push_back("request interstitial"); }
    void ShowInterstitial() override { calls_.push_back("show interstitial"); }
    void RequestRewardBasedVideo() override { calls_.push_back("request rewarded"); }
    void ShowRewardBasedVideo(RewardedVideoCallback callback, bool) override {
        calls_.push_back("show rewarded");
        pending_ = std::move(callback);
    }
    bool Waiting() const { return static_cast<bool>(pending_); }
    void Answer(bool hasReward) { std::exchange(pending_, nullptr)(hasReward); }

private:
    Calls& calls_;
    RewardedVideoCallback pending_;
};

using ui_testing::MenuPage;

class EndPagesFixture : public flow_testing::FlowFixture {
protected:
    static constexpr int REWARD = 20;
    static constexpr int START_COINS = 100;
    static constexpr int START_LEVEL = 5;
    static constexpr float NO_THANKS_DELAY = 1.0f;
    // A frame length that adds up exactly in binary floating point.
    static constexpr float STEP = 1.0f / 64.0f;

    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    EndPagesFixture() {
        context.screen.SetSize(WIDTH, HEIGHT);
        prefs_testing::PublishGameSettings();
        engine::Object::Create("Initialiser")->AddComponent<game::Tween>().Init(200, 10, 10, false);
        engine::Object::Create("Main Camera")->AddComponent<game::CameraController>();
        engine::Object* roverObject = engine::Object::Create("Rover");
        roverObject->AddComponent<engine::Rigidbody2D>().SetSimulated(false);
        auto& level = *game::LevelController::Instance();
        level.rover = &roverObject->AddComponent<game::RoverBehavior>();
        level.levelCompleteReward = REWARD;

        auto& controller =
            engine::Object::Create("GameController")->AddComponent<game::GameController>(levels);
        controller.screens = std::make_shared<RecordingScreens>(calls);
        auto waiting = std::make_shared<WaitingAds>(calls);
        ads = waiting.get();
        controller.ads = waiting;

        ui = engine::Object::Create("UI");
        ui->SetActive(false);
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::CanvasScaler>();
        auto& pages = ui->AddComponent<game::UIController>(typeid(MenuPage));
        engine::Object* menuObject = engine::Object::Create("Menu", ui);
        menuObject->AddComponent<engine::RectTransform>().StretchToParent();
        menuObject->AddComponent<engine::Canvas>();
        complete = &game::BuildCompletePage(*ui);
        gameOver = &game::BuildGameOverPage(*ui, NO_THANKS_DELAY);
        game::BuildCoinsCloud(*ui);
        pages.pages = {&menuObject->AddComponent<MenuPage>(), complete, gameOver};
        ui->SetActive(true);
        Frame();  // first frames: the pages are initialised and hidden
        game::GameController::SetCoins(START_COINS);
        game::GameController::SetCurrentLevelNumber(START_LEVEL);
        calls.clear();
    }

    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += STEP) context.loop.RunFrame(STEP);
    }
    /// Runs frames until `done` holds, at most `limit` seconds; answers the seconds it took (or the limit).
    float Until(const std::function<bool()>& done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            context.loop.RunFrame(STEP);
            t += STEP;
        }
        return t;
    }
    Calls Take() { return std::exchange(calls, {}); }

    /// The raised button of a built element (ui_kit puts it on the child "Face").
    static engine::Button& FaceButton(engine::Object& element) {
        return *element.GetTransform().Find("Face")->GetObject().GetComponent<engine::Button>();
    }
    /// A finger's press and release on the middle of the button, through the pointer path.
    void Tap(engine::Button& button) {
        ui->GetComponent<engine::Canvas>()->Layout(WIDTH, HEIGHT);
        const engine::Vec2 at = button.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        for (engine::PointerPhase phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            context.input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, phase, at});
        }
    }

    Calls calls;
    WaitingAds* ads = nullptr;
    engine::Object* ui = nullptr;
    game::UIComplete* complete = nullptr;
    game::UIGameOver* gameOver = nullptr;
};

}  // namespace end_pages_testing
