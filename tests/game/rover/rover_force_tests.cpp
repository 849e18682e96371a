// The rover's force queue and its drain: launch kick, drag, gravity, turning damping, depth and zoom.

#include <glm/gtc/constants.hpp>

#include "game/view/camera_controller.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {
namespace {

class RoverForceTest : public RoverFixture {
protected:
    /// Launches a body without parts, far from anything, and runs the launch step.
    void Launch() {
        MountBody();
        rover->Drive();
        Steps(1);
    }
};

TEST_F(RoverForceTest, FirstStepAppliesTheLaunchKickWithGravityAndDropsWhatWasQueuedBefore) {
    MountBody();
    rover->AddForce({100.0f, 100.0f}, engine::ForceMode::Impulse);
    Steps(1);  // not running: the queue is kept, nothing moves
    EXPECT_EQ(rover->forces.size(), 1u);
    ExpectVec2Near(rover->Rigidbody()->Velocity(), {0.0f, 0.0f});

    rover->Drive();
    Steps(1);
    // Kick 5 on mass 2, and gravity 2 x 9.81 integrated over one step.
    ExpectVec2Near(rover->Rigidbody()->Velocity(), {2.5f, -9.81f * STEP});
    EXPECT_TRUE(rover->forces.empty());
}

TEST_F(RoverForceTest, DragGrowsWithTheSquareOfSpeedAndTheRocketsFactor) {
    Launch();
    for (float factor : {1.0f, 0.3f}) {
        SCOPED_TRACE(factor);
        rover->SetAirResistanceMult(factor);
        rover->Rigidbody()->SetVelocity({10.0f, 0.0f});
        Steps(1);
        // Drag 10 (3 at factor 0.3) against the motion, on mass 2.
        EXPECT_NEAR(rover->Rigidbody()->Velocity().x, 10.0f - 10.0f * factor / ROVER_MASS * STEP, 1e-4f);
        EXPECT_NEAR(CameraController::offsetMultiplier, 1.05f, 2e-3f);
    }
}

TEST_F(RoverForceTest, TurningIsDampedByATenthOfTheAngularVelocity) {
    Launch();
    rover->Rigidbody()->SetAngularVelocity(3.0f);
    Steps(1);
    // Torque -0.3 on the body's box (2.2 x 0.9, mass 2) turning about the centre of mass 0.2 below it.
    const float inertia = ROVER_MASS * (2.2f * 2.2f + 0.9f * 0.9f) / 12.0f + ROVER_MASS * 0.2f * 0.2f;
    const float expected = 3.0f + glm::degrees(-0.3f / inertia * STEP);
    EXPECT_NEAR(rover->Rigidbody()->AngularVelocity(), expected, 1e-3f);
}

TEST_F(RoverForceTest, KeepsTheDepthOfATrackWithinTwoUnits) {
    AddTrack(-5.0f, 5.0f, 0.0f, 0.7f);
    rover->GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    MountBody();
    Steps(1);  // the track joins the physics world
    rover->Drive();
    Steps(1);
    EXPECT_FLOAT_EQ(rover->GetTransform().Position().z, 0.7f);
    EXPECT_NEAR(rover->nearest.y, 0.0f, 1e-5f);

    rover->GetTransform().SetPosition({0.0f, 2.5f, 0.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(rover->GetTransform().Position().z, 0.0f);
}

}  // namespace
}  // namespace game
