// A whole run: driving on a track, the crash on the floor (once) and the game over a second later, the
// finish, the reset.

#include "engine/physics/collider_2d.h"
#include "game/rover/wheel_part_behavior.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {
namespace {

/// Counts the floor triggers the rover's own object hears.
class FloorProbe : public engine::Behaviour {
public:
    int entries = 0;

protected:
    // The crash test reads this count to prove that at least two colliders entered the floor.
    // Without that, a single OnCrashed could simply mean that only one contact ever arrived.
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (PhysicsHelper::CompareLayer(other.GetObject(), PhysicsLayer::Floor)) ++entries;
    }
};

class RoverRunTest : public RoverFixture {
protected:
    // Puts both wheels on the bare body, so tests that use this may index rover->wheels. Tests
    // that call only MountBody() have no wheels to look at.
    void MountWheels() {
        MountBody();
        Place<WheelPartBehavior>("wheel", REAR_WHEEL);
        Place<WheelPartBehavior>("wheel", FRONT_WHEEL);
    }
};

TEST_F(RoverRunTest, RestsOnATrackAndDrivesAlongIt) {
    AddTrack(-5.0f, 80.0f, -1.2f, 0.6f);
    MountWheels();
    // One step before the launch lets the track join the physics world, so the rover has ground
    // under it from its first driven step.
    Steps(1);
    rover->Drive();
    Steps(150);
    const engine::Vec3 position = rover->GetTransform().Position();
    EXPECT_GT(position.x, 5.0f);
    EXPECT_GT(position.y, -1.2f + 0.4f);  // on its wheels, not through the track
    EXPECT_LT(position.y, 0.2f);
    EXPECT_FLOAT_EQ(position.z, 0.6f);
    const float tilt = rover->Rigidbody()->Rotation();
    // The remainder folds whole turns away and gives a tilt between -180 and 180. A rotation of
    // 350 becomes -10 and passes, while a plain comparison with 15 would reject it.
    EXPECT_LT(std::abs(std::remainder(tilt, 360.0f)), 15.0f);
    for (WheelPartBehavior* wheel : rover->wheels) {
        EXPECT_TRUE(wheel->colliderRef->IsTouchingLayers(PhysicsHelper::GetLayerMask(PhysicsLayer::Ground)));
    }
}

/// A floor trigger three units under the rover.
void AddFloor() {
    // The box is one unit high and centred at y -3, so its top lies at -2.5 and the rover has to
    // fall before it touches. As a trigger it reports the entry without holding anything up.
    engine::Object* floor = engine::Object::Create("Floor");
    floor->SetLayer(static_cast<int>(PhysicsLayer::Floor));
    floor->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    auto& trigger = floor->AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({40.0f, 1.0f});
    trigger.SetTrigger(true);
}

TEST_F(RoverRunTest, CrashesOnceWhenSeveralCollidersReachTheFloorInOneStep) {
    AddFloor();
    MountWheels();
    // A second collider on the rover's body, reaching the floor in the same step as the body's.
    engine::Object* bumper = engine::Object::Create("Bumper", &rover->GetObject());
    bumper->SetLayer(static_cast<int>(PhysicsLayer::Rover));
    bumper->AddComponent<engine::BoxCollider2D>().SetSize({2.2f, 0.9f});
    auto& probe = rover->GetObject().AddComponent<FloorProbe>();
    int crashes = 0;
    rover->OnCrashed.Subscribe([&crashes] { ++crashes; });
    Steps(1);
    rover->Drive();
    // The loop stops at the first crash. The cap of 100 steps turns a crash that never comes into
    // a failed expectation instead of an endless test.
    for (int i = 0; i < 100 && crashes == 0; ++i) Steps(1);
    // These extra steps leave room for a late contact to raise a second crash before the count is
    // checked.
    Steps(5);

    EXPECT_GE(probe.entries, 2);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(rover->IsCrashed());
    // A crash hands the motion over: the rover's own rigidbody stops and the body part's rigidbody
    // takes its place. The body's collider, the wheel's renderer and its joint are switched off as
    // well.
    EXPECT_FALSE(rover->Rigidbody()->Simulated());
    EXPECT_TRUE(rover->Body()->Rigidbody()->Simulated());
    EXPECT_FALSE(rover->Body()->roverCollider->Enabled());
    EXPECT_FALSE(rover->wheels[0]->rendererRef->Enabled());
    EXPECT_FALSE(rover->wheels[0]->wheelJoint->IsConnected());

    engine::Object* finish = engine::Object::Create("Finish");
    // A crashed run can no longer be won, so Finish() turns the point down and returns false.
    EXPECT_FALSE(rover->Finish(finish->GetTransform()));

    // The next level takes the same body from its pool: it must carry the rover again.
    BodyPartBehavior* body = rover->Body();
    rover->ResetRover();
    rover->SetBody(body, &Part("body"), {0, 1});
    EXPECT_TRUE(body->roverCollider->Enabled());
    EXPECT_FALSE(body->Rigidbody()->Simulated());
    EXPECT_FALSE(rover->IsCrashed());
    EXPECT_FALSE(rover->IsRunning());
}

// One row of the stall table: how the rover is set up, and whether that run has to end as a crash.
struct StallCase {
    const char* name;
    bool wheels;
    bool upsideDown;
    float restSpeed;  ///< 0: never at rest, so only the roof can end the run
    bool ends;
};

class RoverStall : public RoverRunTest, public ::testing::WithParamInterface<StallCase> {};

TEST_P(RoverStall, EndsARunThatCanNoLongerFinishAsACrashAfterTheStallTime) {
    const StallCase& test = GetParam();
    constexpr float SECONDS = 1.0f;
    rover->stall = {.seconds = SECONDS, .restSpeed = test.restSpeed, .roofTilt = 120.0f};
    // The long track keeps road under the rover that drives on its wheels for the whole wait, so
    // that it has no other reason to stop.
    AddTrack(-5.0f, 200.0f, -1.2f);
    if (test.wheels) {
        MountWheels();
    } else {
        MountBody();
    }
    // Half a turn puts the tilt at 180, past the roofTilt of 120 set above.
    if (test.upsideDown) rover->GetTransform().SetRotation(engine::EulerToQuat({0.0f, 0.0f, 180.0f}));
    int crashes = 0;
    rover->OnCrashed.Subscribe([&crashes] { ++crashes; });
    Steps(1);
    rover->Drive();
    // Stops one step short of the stall time, so even a rover that is stuck from the launch on
    // must still be running here.
    Steps(static_cast<int>(SECONDS / STEP) - 1);
    EXPECT_EQ(crashes, 0) << "no run ends before it has been stuck for the stall time";
    // Six more seconds let a falling or sliding body settle first and then stay stuck for the full
    // stall second.
    Steps(static_cast<int>(6.0f / STEP));
    EXPECT_EQ(crashes, test.ends ? 1 : 0);
    EXPECT_EQ(rover->IsCrashed(), test.ends);
    EXPECT_EQ(rover->Body()->roverCollider->Enabled(), !test.ends) << "a stalled run's parts fly apart";
}

// The name of each row becomes the suffix of its test, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Runs, RoverStall,
                         ::testing::Values(StallCase{"BareBodyComesToRest", false, false, 0.2f, true},
                                           StallCase{"OnItsRoof", true, true, 0.0f, true},
                                           StallCase{"DrivingOnItsWheels", true, false, 0.2f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoverRunTest, TheGameOverComesASecondAfterTheCrashWithThePartsFlyingOnUnlessTheRoverIsResetFirst) {
    AddFloor();
    MountWheels();
    int crashes = 0, gameOvers = 0;
    rover->OnCrashed.Subscribe([&crashes] { ++crashes; });
    rover->OnGameOver.Subscribe([&gameOvers] { ++gameOvers; });
    Steps(1);
    rover->Drive();
    for (int i = 0; i < 100 && crashes == 0; ++i) Steps(1);
    ASSERT_EQ(crashes, 1);
    EXPECT_EQ(gameOvers, 0) << "the break-apart plays first";
    // The body's shell was held still on the rover: it carries on falling as the rover fell.
    EXPECT_LT(rover->Body()->Rigidbody()->Velocity().y, -1.0f);
    const int steps = static_cast<int>(RoverBehavior::CRASH_PAGE_DELAY / STEP);
    // The two checks bracket the delay: two steps before its end nothing may have fired, and four
    // steps later, two past the end, the game over must have. The slack absorbs rounding in the
    // step count.
    Steps(steps - 2);
    EXPECT_EQ(gameOvers, 0);
    Steps(4);
    EXPECT_EQ(gameOvers, 1);
    // Waits a whole delay again, long enough for a repeating timer to show itself.
    Steps(steps);
    EXPECT_EQ(gameOvers, 1) << "once";

    // A reset during the break-apart (the home button, a retry) drops the page.
    BodyPartBehavior* body = rover->Body();
    rover->ResetRover();
    rover->SetBody(body, &Part("body"), {0, 1});
    Place<WheelPartBehavior>("wheel", REAR_WHEEL);
    Place<WheelPartBehavior>("wheel", FRONT_WHEEL);
    rover->GetTransform().SetPosition(engine::Vec3(0.0f));
    Steps(1);
    rover->Drive();
    // The counter still holds the first crash, so this waits for it to leave 1.
    for (int i = 0; i < 100 && crashes == 1; ++i) Steps(1);
    ASSERT_EQ(crashes, 2);
    // Ten steps into the break-apart the page is still pending, which is the state the reset has
    // to cancel. The wait of two delays afterwards would reveal a page that survived it.
    Steps(10);
    rover->ResetRover();
    Steps(2 * steps);
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(RoverRunTest, FinishGlidesOntoThePointOnceAndTheResetClearsTheRover) {
    MountWheels();
    rover->Drive();
    Steps(5);
    engine::Object* finish = engine::Object::Create("Finish");
    finish->GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    ASSERT_TRUE(rover->Finish(finish->GetTransform()));
    EXPECT_FALSE(rover->IsRunning());
    EXPECT_FALSE(rover->Rigidbody()->Simulated());
    EXPECT_FALSE(rover->wheels[0]->Rigidbody()->Simulated());
    // The first call has already ended the run, so a second one is refused even with the same
    // point.
    EXPECT_FALSE(rover->Finish(finish->GetTransform()));
    Steps(27);
    EXPECT_NEAR(glm::distance(rover->GetTransform().Position(), engine::Vec3(3.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);

    // Copied before the reset because ResetRover() empties rover->parts. The part objects are only
    // deactivated, so the copied pointers can still be read afterwards.
    std::vector<RoverPartBehavior*> mounted = rover->parts;
    rover->ResetRover();
    EXPECT_TRUE(rover->parts.empty());
    EXPECT_TRUE(rover->wheels.empty());
    for (RoverPartBehavior* part : mounted) EXPECT_FALSE(part->GetObject().ActiveSelf());
    EXPECT_EQ(rover->GetTransform().Position(), engine::Vec3(0.0f));
}

}  // namespace
}  // namespace game
