// The coin's spin: one degree per frame from its own turn, whatever the frame time, restarted on every
// hand-out.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "game/core/tween/tween.h"
#include "game/flow/coin_behavior.h"
#include "game/flow/game_controller.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"
#include "tests/game/core/published_settings.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

class CoinBehaviorTest : public flow_testing::FlowFixture {};

TEST_F(CoinBehaviorTest, SpinsItsVisualsOneDegreeAFrameAndWrapsAt360) {
    game::CoinBehavior* coin = game::LevelController::GetPoolsHandler()->GetCoin();
    ASSERT_NE(coin, nullptr);
    engine::Transform* visuals = coin->GetTransform().Find(game::CoinBehavior::VISUALS_CHILD);
    ASSERT_NE(visuals, nullptr);
    EXPECT_FLOAT_EQ(coin->SpinAngle(), 1.0f);  // the routine runs at once up to its first wait
    context.loop.RunFrame(0.5f);               // a long frame still turns by one degree
    Frame();
    EXPECT_FLOAT_EQ(coin->SpinAngle(), 3.0f);
    EXPECT_NEAR(visuals->LocalEulerAngles().y, 3.0f, 1e-3f);
    for (int i = 0; i < 357; ++i) Frame();
    EXPECT_FLOAT_EQ(coin->SpinAngle(), 360.0f);
    Frame();
    EXPECT_FLOAT_EQ(coin->SpinAngle(), 1.0f);

    // Handed out again: it starts over from its own turn about the vertical axis.
    coin->GetObject().SetActive(false);
    coin->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    coin->GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(coin->SpinAngle(), 91.0f);
}

TEST_F(CoinBehaviorTest, InitPutsTheCoinAtItsPlaceAtFullSize) {
    game::CoinBehavior* coin = game::LevelController::GetPoolsHandler()->GetCoin();
    coin->GetTransform().SetLocalScale(engine::Vec3(0.0f));
    coin->Init({3.0f, 4.0f, 0.0f}, 0.5f);
    EXPECT_EQ(coin->GetTransform().Position(), engine::Vec3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(coin->GetTransform().LocalScale(), engine::Vec3(1.0f));
}

TEST_F(CoinBehaviorTest, TheRoverPicksACoinUpOnceAndThePaymentComesBeforeTheShrinkEnds) {
    prefs_testing::PublishGameSettings();
    engine::Object::Create("Tween")->AddComponent<game::Tween>().Init(20, 20, 0, false);
    game::CoinBehavior* coin = game::LevelController::GetPoolsHandler()->GetCoin();
    coin->Init({0.0f, 0.0f, 0.0f}, 0.0f);

    // A rover body dropping through the coin's trigger.
    engine::Object* roverObject = engine::Object::Create("Rover");
    roverObject->SetLayer(static_cast<int>(game::PhysicsLayer::Rover));
    roverObject->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    roverObject->AddComponent<engine::Rigidbody2D>();
    roverObject->AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    roverObject->AddComponent<game::RoverBehavior>();
    int frames = 0;
    while (game::GameController::Coins() == 0 && frames++ < 120) Frame();
    ASSERT_EQ(game::GameController::Coins(), 1) << "the rover never touched the coin";
    EXPECT_TRUE(coin->GetObject().ActiveSelf()) << "paid before the coin has shrunk away";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(coin->GetObject().ActiveSelf());
    EXPECT_EQ(game::GameController::Coins(), 1) << "a coin pays once";

    // Handed out again (the next level): it pays, pops and shrinks away once more.
    coin->GetObject().SetActive(true);
    coin->Init({0.0f, 0.0f, 0.0f}, 0.0f);
    roverObject->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    roverObject->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    frames = 0;
    while (game::GameController::Coins() == 1 && frames++ < 120) Frame();
    ASSERT_EQ(game::GameController::Coins(), 2) << "the rover never touched the coin again";
    Frame();
    EXPECT_GT(coin->GetTransform().LocalScale().x, 1.0f) << "the pop";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(coin->GetObject().ActiveSelf());
    EXPECT_EQ(coin->GetTransform().LocalScale(), engine::Vec3(0.0f));
}

}  // namespace

