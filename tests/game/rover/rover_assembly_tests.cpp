// Assembling the rover: the body's offered snap points, mounting and taking off parts, the templates.

#include "game/rover/snap_point.h"
#include "game/rover/wheel_part_behavior.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {
namespace {

using RoverAssemblyTest = RoverFixture;

// Keeps the order of the points, so comparing with a list of ids checks the order as well as the
// members.
std::vector<int> Ids(const std::vector<SnapPoint*>& points) {
    std::vector<int> ids;
    for (const SnapPoint* point : points) ids.push_back(point->Id());
    return ids;
}

TEST_F(RoverAssemblyTest, OffersOnlyTheActiveSlotsAndFixedPartsTakeTheirPoint) {
    BodyPartBehavior& body = MountBody({0, 3});
    EXPECT_EQ(Ids(rover->AvailableSnapPoints()), (std::vector<int>{0, 3}));
    // All six points exist on the body whatever the level activates; the four inactive ones have
    // collider and sprite switched off and keep their ids.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const SnapPoint& point = *body.SnapPoints()[static_cast<std::size_t>(i)];
        const bool offered = i == 0 || i == 3;
        EXPECT_EQ(point.Id(), i);
        EXPECT_EQ(point.snapCollider->Enabled(), offered);
        EXPECT_EQ(point.sprite->Enabled(), offered);
    }

    // A permanent part is named by slot number and closes its point in the same call, leaving slot
    // 0 as the one on offer.
    rover->PlacePartPermanent(Part("wheel"), 3);
    EXPECT_EQ(Ids(rover->AvailableSnapPoints()), (std::vector<int>{0}));
    EXPECT_FALSE(body.SnapPoints()[3]->snapCollider->Enabled());
    ASSERT_EQ(rover->wheels.size(), 1u);
    EXPECT_EQ(rover->parts.size(), 1u);
    // A fixed part cannot be picked up again, so its own pick-up collider is off.
    EXPECT_FALSE(rover->wheels[0]->pickableCollidier->Enabled());
}

TEST_F(RoverAssemblyTest, APartRisesOutOfItsPointAndShrinksAwayWhenTakenOff) {
    MountBody();
    const SnapPoint& point = *rover->Body()->SnapPoints()[FRONT_WHEEL];
    auto& wheel = Place<WheelPartBehavior>("wheel", FRONT_WHEEL);
    const engine::Vec3 target = point.GetTransform().Position();
    // The part is checked before any frame has run: it starts 0.2 below its point at scale zero.
    EXPECT_NEAR(wheel.GetTransform().Position().y, target.y - 0.2f, 1e-5f);
    EXPECT_EQ(wheel.GetTransform().LocalScale(), engine::Vec3(0.0f));
    // 8 x 0.05 s = 0.4 s is enough for the rise to end exactly on the point at full size.
    Frames(8, 0.05f);
    EXPECT_NEAR(glm::distance(wheel.GetTransform().Position(), target), 0.0f, 1e-4f);
    EXPECT_NEAR(wheel.GetTransform().LocalScale().x, 1.0f, 1e-5f);

    // With false the part leaves the rover's lists at once, but its object stays active to show
    // the shrink and is off by 9 x 0.05 s = 0.45 s.
    wheel.Disconect(false);
    EXPECT_TRUE(rover->wheels.empty());
    EXPECT_TRUE(rover->parts.empty());
    EXPECT_TRUE(wheel.GetObject().ActiveSelf());
    Frames(9, 0.05f);
    EXPECT_FALSE(wheel.GetObject().ActiveSelf());

    auto& other = Place<WheelPartBehavior>("wheel", REAR_WHEEL);
    // With true there is no shrink: the object is inactive as soon as the call returns.
    other.Disconect(true);
    EXPECT_FALSE(other.GetObject().ActiveSelf());
}

TEST_F(RoverAssemblyTest, AWithdrawnPointHidesItsMarkerOnlyWhenTheShrinkEnds) {
    SnapPoint& point = *MountBody().SnapPoints()[ROOF];
    // Lets the point's opening animation finish, so that the handle saved next belongs to a
    // settled marker.
    Frames(2, 0.25f);
    const auto settled = point.spriteSizeCase;
    point.MakeRed();  // already red: the material only
    // An unchanged handle shows that the repeated call started no new size animation.
    EXPECT_EQ(point.spriteSizeCase, settled);
    EXPECT_EQ(point.sprite->Size(), SnapPoint::RED_SIZE);

    point.DisableCollider();
    // The sprite goes at once, while the shadow and the active state last until the shrink ends
    // within the next quarter second.
    point.SetActive(false);
    EXPECT_FALSE(point.sprite->Enabled());
    EXPECT_TRUE(point.shadowSprite->Enabled());
    EXPECT_TRUE(point.IsActive());
    Frames(1, 0.25f);
    EXPECT_FALSE(point.shadowSprite->Enabled());
    EXPECT_FALSE(point.IsActive());
}

TEST_F(RoverAssemblyTest, EveryTemplateTheContentNamesIsRegistered) {
    // Props are the look's templates; every part file's two names must be the rover's.
    for (const std::string& error : CheckContent(std::filesystem::path(CR_SOURCE_DIR) / "content", &context.templates)) {
        // Errors about other content are passed over, because only the rover's templates are
        // registered in this context.
        EXPECT_EQ(error.find("/parts/"), std::string::npos) << error;
    }
    EXPECT_TRUE(context.templates.Has(std::string(ROVER_TEMPLATE)));

    LevelDatabase unknown;
    auto hovercraft = std::make_shared<RoverPart>();
    hovercraft->name = "hovercraft";
    hovercraft->partObject = "Hovercraft Part";
    unknown.roverParts.push_back(hovercraft);
    // An unknown part object is reported in the returned list, not thrown, and no template is
    // registered under its name.
    const std::vector<std::string> problems = RegisterRoverTemplates(context.templates, unknown);
    // Has to stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("parts/hovercraft.json"), std::string::npos);
    EXPECT_FALSE(context.templates.Has("Hovercraft Part"));
}

}  // namespace
}  // namespace game
