// The coin's spin: one degree per frame from its own turn, whatever the frame time, restarted on every
// hand-out.
#include <gtest/gtest.h>

#include "game/flow/coin_behavior.h"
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

}  // namespace
