// Wheels: the drive force only on a track, the suspension following the speed, the spiked wheel's grip,
// and what that grip is for: out on a steep wall it carries the rover over a top that plain wheels roll back from.

#include <cmath>
#include <optional>

#include "engine/physics/collider_2d.h"
#include "game/rover/wheel_part_behavior.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {
namespace {

using WheelTest = RoverFixture;

TEST_F(WheelTest, AWheelOffTheTrackPushesNothingButStillRetunesItsSuspension) {
    struct Case {
        float speed;
        float frequency;
        float dampingRatio;
    };
    MountBody();
    auto& wheel = Place<WheelPartBehavior>("wheel", REAR_WHEEL);
    for (const Case& c : {Case{0.0f, 20.0f, 0.7f}, Case{10.0f, 70.0f, 0.85f}, Case{20.0f, 120.0f, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        rover->Rigidbody()->SetVelocity({0.0f, c.speed});
        wheel.DriveUpdate();
        EXPECT_NEAR(wheel.wheelJoint->Frequency(), c.frequency, 1e-3f);
        EXPECT_NEAR(wheel.wheelJoint->DampingRatio(), c.dampingRatio, 1e-5f);
    }
    EXPECT_TRUE(rover->forces.empty());
}

TEST_F(WheelTest, EveryWheelOnTheTrackPushesTheRoverAlongItsRightDirection) {
    AddTrack(-10.0f, 10.0f, -1.0f);
    MountBody();
    auto& rear = Place<WheelPartBehavior>("wheel", REAR_WHEEL);
    auto& front = Place<WheelPartBehavior>("wheel", FRONT_WHEEL);
    rover->Drive();  // at once: the wheels are still rising into their points
    Steps(40);
    rover->forces.clear();
    rear.DriveUpdate();
    front.DriveUpdate();
    const engine::Vec3 right = rover->GetTransform().Right();
    ASSERT_EQ(rover->forces.size(), 2u);
    for (const ForceData& entry : rover->forces) {
        EXPECT_FALSE(entry.withPosition);
        EXPECT_EQ(entry.mode, engine::ForceMode::Force);
        ExpectVec2Near(entry.force, engine::Vec2(right.x, right.y) * part_defaults::WHEEL_FORCE);
    }
}

TEST_F(WheelTest, HeldSpikesPressTheRoverOntoANearbyTrack) {
    struct Case {
        const char* name;
        bool pressed;
        float groundTop;  // the spiked wheel's part sits at y = -0.45, its radius 0.35 grips within 0.56
        float expectedSpeedChange;
    };
    // At |v|^2 = 40 the grip is 0.5 x 40 + 10 = 30 downwards, on the rover's mass 2 for one step.
    const Case cases[] = {{"held near", true, -0.85f, -30.0f / ROVER_MASS * STEP},
                          {"released", false, -0.85f, 0.0f},
                          {"held far", true, -1.2f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* ground = engine::Object::Create("Ground");
        ground->SetLayer(static_cast<int>(PhysicsLayer::Ground));
        ground->GetTransform().SetPosition({0.0f, c.groundTop - 0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider2D>().SetSize({10.0f, 1.0f});
        MountBody();
        auto& spiked = Place<SpikedWheelsPart>("spiked-wheel", REAR_WHEEL);
        spiked.SettleOnPoint();
        rover->Rigidbody()->SetSimulated(true);  // a body that moves, without the rest of a run
        Steps(1);
        if (c.pressed) spiked.OnButtonPressed();
        const engine::Vec2 velocity{std::sqrt(40.0f), 0.0f};
        rover->Rigidbody()->SetVelocity(velocity);
        spiked.DriveUpdate();
        Steps(1);
        EXPECT_NEAR(rover->Rigidbody()->Velocity().y, c.expectedSpeedChange, 1e-4f);
        EXPECT_NEAR(rover->Rigidbody()->Velocity().x, velocity.x, 1e-4f);

        rover->ResetRover();
        engine::Object::Destroy(ground);
        engine::Object::Destroy(&rover->Body()->GetObject());
        Steps(1);
    }
}

struct ClimbCase {
    const char* name;
    std::optional<float> spikesOutPastX;  ///< the player puts the spikes out once the rover passes this x
    bool overTheTop;
};

void PrintTo(const ClimbCase& c, std::ostream* out) {
    *out << c.name;
}

class SpikedClimbTest : public RoverFixture, public testing::WithParamInterface<ClimbCase> {
protected:
    static constexpr float WALL_TOP_X = 15.0f;

    /// A run down into a valley 4 deep, then a wall rising 5 over 5 whose top rounds off at WALL_TOP_X.
    void AddValleyAndWall() {
        engine::Object* object = engine::Object::Create("Cardboard");
        object->SetLayer(static_cast<int>(PhysicsLayer::Ground));
        object->GetTransform().SetPosition({-4.0f, -1.0f, 0.0f});
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::PolygonCollider2D>();
        auto& track = object->AddComponent<GroundRenderer>(GroundRenderer::Settings{.width = 2.0f, .height = 0.4f});
        track.RecalculateGround({GroundPoint{{0.0f, 0.0f, 0.0f}, {}, {2.0f, 0.0f, 0.0f}},
                                 GroundPoint{{6.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}, {2.667f, 0.0f, 0.0f}},
                                 GroundPoint{{14.0f, -4.0f, 0.0f}, {-2.667f, 0.0f, 0.0f}, {1.667f, 0.0f, 0.0f}},
                                 GroundPoint{{19.0f, 1.0f, 0.0f}, {-1.667f, 0.0f, 0.0f}, {2.333f, 0.0f, 0.0f}},
                                 GroundPoint{{30.0f, 1.0f, 0.0f}, {-2.333f, 0.0f, 0.0f}, {}}});
    }
};

TEST_P(SpikedClimbTest, SpikesOutOnTheWallTakeTheRoverOverTheTopThatPlainWheelsRollBackFrom) {
    const ClimbCase& c = GetParam();
    AddValleyAndWall();
    MountBody();
    Place<WheelPartBehavior>("wheel", REAR_WHEEL);
    auto& front = Place<SpikedWheelsPart>("spiked-wheel", FRONT_WHEEL);
    Steps(30);  // the parts settle onto their points
    rover->Drive();
    float furthest = 0.0f;
    for (int step = 0; step < 500; ++step) {
        const float x = rover->GetTransform().Position().x;
        if (c.spikesOutPastX && !front.IsPressed() && x > *c.spikesOutPastX) front.OnButtonPressed();
        furthest = std::max(furthest, x);
        Steps(1);
    }
    if (c.overTheTop) {
        EXPECT_GT(rover->GetTransform().Position().x, WALL_TOP_X + 3.0f);
    } else {
        EXPECT_LT(furthest, WALL_TOP_X);
        EXPECT_LT(rover->GetTransform().Position().x, WALL_TOP_X - 2.0f);  // rolled back down the wall
    }
}

// Out on the wall the grip keeps the front wheel pushing and tips the nose over the rounded top; out while
// the rover swings through the valley, the same grip brakes it before the wall.
INSTANTIATE_TEST_SUITE_P(Wheels, SpikedClimbTest,
                         testing::Values(ClimbCase{"spikes kept in", std::nullopt, false},
                                         ClimbCase{"spikes out on the wall", 11.0f, true},
                                         ClimbCase{"spikes out in the valley", 6.0f, false}));

}  // namespace
}  // namespace game
