// Boosters: the fan's kick cooldown, push and spin, and a propeller that shows; the rocket's burn with its
// flame and roar and its coasting window; the wings.

#include <cmath>

#include "game/core/audio/controller_settings.h"
#include "game/rover/fan_booster_behavior.h"
#include "game/rover/rocket_booster_behavior.h"
#include "game/rover/rocket_exhaust.h"
#include "game/rover/wings_booster_behavior.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {
namespace {

class BoosterTest : public RoverFixture {
protected:
    void SetUp() override {
        RoverFixture::SetUp();
        MountBody();
    }
    /// Runs quarter-second frames until the scene clock reads `seconds`.
    void RunUntil(double seconds) {
        while (context.time.SceneTime() < seconds) context.loop.RunFrame(0.25f);
    }
    engine::Vec2 ForcePoint(int slot) const {
        const engine::Vec3 at = rover->Body()->SnapPoints()[static_cast<std::size_t>(slot)]->ForcePoint().Position();
        return {at.x, at.y};
    }
};

TEST_F(BoosterTest, FanKicksOnlyOnceTheCooldownSinceTheLastKickIsOver) {
    auto& fan = Place<FanBoosterBehavior>("fan", BACK_TOP);
    struct Press {
        double time;
        bool kicks;
    };
    // No kick yet means the last one was at 0: 1.0 is not past 0 + 1.5; after the kick at 1.75, 3.25 is not
    // past 1.75 + 1.5 either.
    for (const Press& press : {Press{1.0, false}, Press{1.75, true}, Press{3.25, false}, Press{3.5, true}}) {
        SCOPED_TRACE(press.time);
        RunUntil(press.time);
        rover->forces.clear();
        fan.OnButtonPressed();
        fan.OnButtonReleased();
        const std::vector<ForceData> kicks = Queued(engine::ForceMode::Impulse);
        ASSERT_EQ(kicks.size(), press.kicks ? 1u : 0u);
        if (!press.kicks) continue;
        // The back-top point turns the fan so that its up is the rover's forward.
        ExpectVec2Near(kicks[0].force, {part_defaults::FAN_IMPULSE, 0.0f});
        ExpectVec2Near(kicks[0].position, ForcePoint(BACK_TOP));
    }
}

TEST_F(BoosterTest, HeldFanPushesAndSpinsUpThenSpinsDown) {
    auto& fan = Place<FanBoosterBehavior>("fan", BACK_TOP);
    fan.OnButtonPressed();
    rover->forces.clear();
    Steps(1);
    const std::vector<ForceData> pushes = Queued(engine::ForceMode::Force);
    ASSERT_EQ(pushes.size(), 1u);
    ExpectVec2Near(pushes[0].force, {part_defaults::FAN_FORCE, 0.0f});
    EXPECT_NEAR(fan.fanSpeed, 1.8f, 1e-4f);  // 180 x (0.5 x 0.02)
    EXPECT_TRUE(fan.trails[0]->Emitting());

    fan.OnButtonReleased();
    rover->forces.clear();
    Steps(1);
    EXPECT_TRUE(rover->forces.empty());
    EXPECT_NEAR(fan.fanSpeed, 1.8f * (1.0f - 0.1f * STEP), 1e-5f);
    EXPECT_FALSE(fan.trails[0]->Emitting());
}

TEST_F(BoosterTest, RocketBurnsTwoSecondsThenCoastsWithLessAirResistanceForOne) {
    auto& rocket = Place<RocketBoosterBehavior>("rocket", REAR);
    rocket.OnButtonPressed();
    const std::vector<ForceData> kicks = Queued(engine::ForceMode::Impulse);
    ASSERT_EQ(kicks.size(), 1u);
    // The rear point turns the rocket round, so its -x is the rover's forward.
    ExpectVec2Near(kicks[0].force, {part_defaults::ROCKET_IMPULSE, 0.0f});
    ExpectVec2Near(kicks[0].position, ForcePoint(REAR));

    struct Moment {
        double time;
        bool burning;
        float airResistance;
    };
    for (const Moment& m : {Moment{1.75, true, 1.0f}, Moment{2.0, false, 0.3f}, Moment{2.5, false, 0.3f},
                            Moment{3.0, false, 1.0f}}) {
        SCOPED_TRACE(m.time);
        rover->forces.clear();
        RunUntil(m.time);
        EXPECT_EQ(rocket.IsActive(), m.burning);
        EXPECT_FLOAT_EQ(rover->AirResistanceMult(), m.airResistance);
        // The flame burns with the thrust; a frame after the burn it is out.
        if (m.time != 2.0) {
            EXPECT_EQ(rocket.flame->Level(), m.burning ? 1.0f : 0.0f);
        }
        // Thrust every physics step of the burn, none once it is over.
        EXPECT_EQ(Queued(engine::ForceMode::Force).empty(), !m.burning && m.time > 2.0);
    }
}

TEST(RocketRoar, TheShippedRoarLastsAsLongAsTheBurn) {
    engine::Context context;
    engine::ContentFile file = engine::ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/audio.json");
    const std::shared_ptr<AudioSettings> settings = ReadAudioSettings(file);
    ASSERT_TRUE(settings) << (file.HasErrors() ? file.Errors().front() : "");
    ASSERT_TRUE(settings->Sounds().rocketSound);
    EXPECT_NEAR(settings->Sounds().rocketSound->Length(), RocketBoosterBehavior::BURN_DURATION, 0.05f);
}

TEST_F(BoosterTest, AMountedFansPropellerFacesTheCameraRatherThanEdgeOn) {
    auto& fan = Place<FanBoosterBehavior>("fan", BACK_TOP);
    Steps(30);  // risen onto its point
    // The blades turn about their z; seen edge-on, that axis would lie in the level's plane.
    const engine::Vec3 axis = fan.fan->GetTransform().Forward();
    EXPECT_GT(std::abs(axis.z), 0.5f) << axis.x << ", " << axis.y << ", " << axis.z;
    // It still blows along its own up, in the plane.
    fan.OnButtonPressed();
    rover->forces.clear();
    Steps(1);
    ASSERT_EQ(Queued(engine::ForceMode::Force).size(), 1u);
    EXPECT_NEAR(Queued(engine::ForceMode::Force)[0].force.y, 0.0f, 1e-4f);
}

TEST_F(BoosterTest, RocketSwitchedOffWhileCoastingGivesTheAirResistanceBackAtOnce) {
    auto& rocket = Place<RocketBoosterBehavior>("rocket", REAR);
    rocket.OnButtonPressed();
    RunUntil(2.25);
    ASSERT_FLOAT_EQ(rover->AirResistanceMult(), 0.3f);
    rocket.GetObject().SetActive(false);
    EXPECT_FLOAT_EQ(rover->AirResistanceMult(), 1.0f);
}

TEST_F(BoosterTest, WingsKickAndPushDuringTheDownStrokeAndLiftWhileFlapping) {
    auto& wings = Place<WingsBoosterBehavior>("wings", ROOF);
    wings.OnButtonPressed();
    wings.StartWingDown();
    // The roof point turns the wings over: up is (0, -1), right (-1, 0).
    const float diagonal = part_defaults::WINGS_IMPULSE / std::sqrt(2.0f);
    ASSERT_EQ(Queued(engine::ForceMode::Impulse).size(), 1u);
    ExpectVec2Near(Queued(engine::ForceMode::Impulse)[0].force, {diagonal, diagonal});

    rover->forces.clear();
    Steps(1);
    const float length = std::sqrt(0.25f * 0.25f + 1.0f);
    ASSERT_EQ(rover->forces.size(), 2u);
    ExpectVec2Near(rover->forces[0].force, engine::Vec2(0.25f, 1.0f) / length * part_defaults::WINGS_FORCE);
    ExpectVec2Near(rover->forces[1].force, WingsBoosterBehavior::LIFT);

    wings.EndWingDown();
    rover->forces.clear();
    Steps(1);
    ASSERT_EQ(rover->forces.size(), 1u);
    ExpectVec2Near(rover->forces[0].force, WingsBoosterBehavior::LIFT);
}

TEST_F(BoosterTest, TheFlapAnimationCallsTheWingsThroughOneFlap) {
    auto& wings = Place<WingsBoosterBehavior>("wings", ROOF);
    wings.OnButtonPressed();
    rover->forces.clear();
    Frames(10, 0.1f);
    EXPECT_FALSE(wings.IsActive());
    EXPECT_FALSE(wings.IsForceActive());
    EXPECT_EQ(Queued(engine::ForceMode::Impulse).size(), 1u);
    EXPECT_GT(Queued(engine::ForceMode::Force).size(), 0u);
}

}  // namespace
}  // namespace game
