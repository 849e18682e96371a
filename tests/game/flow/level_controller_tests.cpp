// Laying a level out: tracks, the coins between battery toggles, tapes, props and the finish, all drawn
// from the level pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/flow/coin_behavior.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using engine::Vec3;
using game::GroundPoint;

/// A straight piece of track from `from` to `to` with handles a third of the way along, so the curve's
/// parameter runs evenly along it.
std::vector<GroundPoint> Straight(std::initializer_list<Vec3> anchors, std::initializer_list<bool> batteries) {
    // Pairs the two lists by position: each anchor takes the next flag. The iterator moves on
    // without an end check, so there must be at least as many flags as anchors.
    std::vector<GroundPoint> points;
    auto battery = batteries.begin();
    for (const Vec3& anchor : anchors) points.push_back({anchor, {}, {}, *battery++});
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Handles are stored relative to their own point. For anchors (0,0,0) and (6,6,0) the
        // first point gets a rightKey of (2,2,0) and the second a leftKey of (-2,-2,0). Control
        // points at exact thirds reduce the cubic to a straight, even line, so t = 0.5 is the
        // middle of the piece.
        const Vec3 third = (points[i + 1].position - points[i].position) / 3.0f;
        points[i].rightKey = third;
        points[i + 1].leftKey = -third;
    }
    return points;
}

// The track's offset of (1, 2, 0) is part of what the tests expect: ActiveCoinXs takes the 1 off
// again and the tape positions include both numbers, so they change together.
game::Level LevelWith(std::vector<GroundPoint> points) {
    game::Level level;
    game::CardboardSave track;
    track.position = {1.0f, 2.0f, 0.0f};
    track.points = std::move(points);
    level.cardboards.push_back(track);
    return level;
}

class LevelControllerTest : public flow_testing::FlowFixture {
protected:
    /// The x of every coin that is switched on, relative to the track's position, in order.
    std::vector<float> ActiveCoinXs() const {
        // Coins are looked for among the world's roots, and a pooled coin stays there while
        // switched off. Without the ActiveInHierarchy test, coins left over from a larger level
        // would be counted too.
        std::vector<float> xs;
        for (engine::Object* root : context.world.Roots()) {
            if (root->GetComponent<game::CoinBehavior>() && root->ActiveInHierarchy()) {
                xs.push_back(root->GetTransform().Position().x - 1.0f);
            }
        }
        // Sorting frees the comparisons from the order in which the world lists its roots.
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

// 7.9 units at one coin per two is 3.95, cut down to 3 coins at 0, 2.63 and 5.27. The spacing is a
// third of the length rather than exactly two units, and the end at 7.9 stays empty. The last
// point starts no segment, so its flag must make no difference.
TEST_F(LevelControllerTest, ASegmentGetsOneCoinPerTwoUnitsFromItsStartButNotAtItsEnd) {
    for (const bool secondFlag : {false, true}) {
        SCOPED_TRACE(secondFlag ? "battery on both points" : "battery on the first point");
        const game::Level level = LevelWith(Straight({{0, 0, 0}, {7.9f, 0, 0}}, {true, secondFlag}));
        // Puts away the coins of the previous pass, which would otherwise still be active and be
        // counted again.
        game::LevelController::GetPoolsHandler()->ReturnEverythingToPool();
        game::LevelController::LoadLevel(level);
        const std::vector<float> xs = ActiveCoinXs();
        // Stops the test on a wrong count, because the loop below indexes three entries.
        ASSERT_EQ(xs.size(), 3u);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(xs[j], 7.9f * static_cast<float>(j) / 3.0f, 1e-3f);
    }
}

// A flag toggles the coins rather than describing its own segment: the first point turns them on,
// the second leaves them on and the third turns them off. So 0 to 4 and 4 to 8 get two coins each,
// and 8 to 12 gets none.
TEST_F(LevelControllerTest, APointsFlagSwitchesCoinsForItsOwnSegmentAndTheOnesAfter) {
    const game::Level level =
        LevelWith(Straight({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {true, false, true, false}));
    game::LevelController::LoadLevel(level);
    const std::vector<float> xs = ActiveCoinXs();
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 2.0f, 4.0f, 6.0f}));
}

TEST_F(LevelControllerTest, CoinsStandOnTheTracksNormalAndASmallerLevelLeavesTheRestSwitchedOff) {
    const game::Level sloped = LevelWith(Straight({{0, 0, 0}, {6, 6, 0}}, {true, false}));
    game::LevelController::LoadLevel(sloped);
    std::vector<engine::Object*> coins;
    for (engine::Object* root : context.world.Roots()) {
        if (root->GetComponent<game::CoinBehavior>()) coins.push_back(root);
    }
    // The track runs along (1,1), and a quarter turn to the left gives its normal, (-1,1) scaled
    // to length 1.
    const Vec3 normal = glm::normalize(Vec3(-1.0f, 1.0f, 0.0f));
    int placed = 0;
    for (engine::Object* coin : coins) {
        if (!coin->ActiveInHierarchy()) continue;
        ++placed;
        const Vec3 up = coin->GetTransform().Rotation() * Vec3(0.0f, 1.0f, 0.0f);
        // Both vectors have length 1, so their dot product reaches 1 only when the coin's up
        // direction is the normal itself.
        EXPECT_NEAR(glm::dot(up, normal), 1.0f, 1e-3f);
    }
    EXPECT_EQ(placed, 4);  // 8.49 units of track

    game::LevelController::GetPoolsHandler()->ReturnEverythingToPool();
    // 4.5 units give 2.25, so two coins, fewer than the four already made. The totals compared
    // below include the coins that are switched off.
    game::LevelController::LoadLevel(LevelWith(Straight({{0, 0, 0}, {4.5f, 0, 0}}, {true, false})));
    EXPECT_EQ(ActiveCoinXs().size(), 2u);
    EXPECT_EQ(coins.size(), static_cast<std::size_t>(
                                std::count_if(context.world.Roots().begin(), context.world.Roots().end(),
                                              [](engine::Object* root) {
                                                  return root->GetComponent<game::CoinBehavior>() != nullptr;
                                              })))
        << "the second level drew from the pool without making coins";
}

TEST_F(LevelControllerTest, TapesPropsAndTheFinishArePlacedAndPropsAreReArmedEachTime) {
    game::Level level = LevelWith(Straight({{0, 0, 0}, {1, 0, 0}}, {false, false}));
    level.cardboards[0].startTape = true;
    level.cardboards[0].endTape = true;
    level.itemSaves = {{game::Item::CupPyramid, {5, -1, 2}, {0, 30, 0}}, {game::Item::Shelf, {9, 0, 3}, {}}};
    level.finishPosition = {20, -3, 0};
    game::LevelController::LoadLevel(level);

    std::vector<Vec3> tapes;
    flow_testing::CountingProp* pyramid = nullptr;
    for (engine::Object* root : context.world.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (root->Name().starts_with("Tape")) tapes.push_back(root->GetTransform().Position());
        // Keeps the last active root that has a CountingProp. The position check further down ties
        // it to the first saved item, at (5,-1,2).
        if (auto* prop = root->GetComponent<flow_testing::CountingProp>()) pyramid = prop;
    }
    ASSERT_EQ(tapes.size(), 2u);
    // Each tape stands at the track's position plus its first or last point: (1,2,0) + (1,0,0)
    // gives (2,2,0) for the end. Reading them by index relies on the start tape coming first among
    // the roots.
    EXPECT_EQ(tapes[0], Vec3(1, 2, 0));
    EXPECT_EQ(tapes[1], Vec3(2, 2, 0));
    ASSERT_NE(pyramid, nullptr);
    EXPECT_EQ(pyramid->GetTransform().Position(), Vec3(5, -1, 2));
    EXPECT_NEAR(pyramid->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(pyramid->inits, 1);
    EXPECT_EQ(finish->GetTransform().Position(), Vec3(20, -3, 0));
    ASSERT_EQ(game::LevelController::Instance()->grounds.size(), 1u);

    game::LevelController::GetPoolsHandler()->ReturnEverythingToPool();
    EXPECT_FALSE(pyramid->GetObject().ActiveInHierarchy());
    game::LevelController::LoadLevel(level);
    // The pointer from the first load is still used here, so this passes only if the pool hands
    // out the same object again and initialises it a second time.
    EXPECT_EQ(pyramid->inits, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
