// The parts tray: slots and tray objects at level load, the snap points offered per part in hand,
// placing, replacing and taking parts off, and the launch button.

#include <algorithm>

#include "tests/game/rover/assembly_fixture.h"

namespace game {
namespace {

using SlotsControllerTest = AssemblyFixture;

// Looks in the rover's own list instead of asking whether the object is active, because a part
// that was taken off stays active for a while as it shrinks.
bool IsMounted(const RoverBehavior& rover, const RoverPartBehavior* part) {
    return std::find(rover.parts.begin(), rover.parts.end(), part) != rover.parts.end();
}

TEST_F(SlotsControllerTest, FixedPartsMountAtOnceAndTheOthersAppearInTheirSlotsAfterTheLoad) {
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);
    ASSERT_EQ(rover->parts.size(), 1u);
    EXPECT_EQ(rover->parts[0]->SnapPoint(), &Snap(ROOF));
    // Four points less the one the fixed part took on the roof leaves three on offer, and so three
    // visible slots.
    EXPECT_EQ(rover->AvailableSnapPoints().size(), 3u);
    EXPECT_FALSE(IsOffered(ROOF));
    for (int i = 0; i < SLOT_COUNT; ++i) EXPECT_EQ(slotImages[i]->GetObject().ActiveSelf(), i < 3) << i;

    // The two checks pin the spawn between 0.54 s and 0.56 s after InitSlots(), at 0.02 s a step.
    Steps(27);  // 0.54 s
    EXPECT_TRUE(tray->partVisuals.empty());
    Steps(1);
    ASSERT_EQ(tray->partVisuals.size(), 3u);
    const engine::Vec3 cameraPosition = camera->GetTransform().Position();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& visuals = TrayObject(i).GetTransform();
        EXPECT_EQ(visuals.GetObject().Name(), i == ROCKET ? "Rocket Visuals" : "Wheel Visuals");
        const engine::Vec2 pixel = ScreenPoint(visuals.Position());
        EXPECT_NEAR(pixel.x, SlotPixel(i).x, 0.01f);
        EXPECT_NEAR(pixel.y, SlotPixel(i).y, 0.01f);
        // Two units past the near plane, which the camera's rays start from.
        EXPECT_NEAR(visuals.Position().z,
                    cameraPosition.z + camera->NearClipPlane() + 2.0f + camera->NearClipPlane(), 1e-3f);
        // Each object faces along the line from the camera to itself, not along the camera's axis,
        // so those at the sides of the tray are turned a little.
        ExpectVec3Near(visuals.Forward(), glm::normalize(visuals.Position() - cameraPosition));
    }

    tray->HideSlots();  // the launch
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(TrayObject(i).ActiveSelf() || slotImages[i]->GetObject().ActiveSelf());
}

TEST_F(SlotsControllerTest, AReloadOrALaunchBeforeTheSpawnCancelsIt) {
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);
    // Ten steps are 0.2 s, well before the spawn is due, so the first spawn is still pending when
    // the level is laid out again.
    Steps(10);
    rover->ResetRover();
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);
    Steps(60);
    // Three and not six: the spawn from the first InitSlots() was dropped, and only the second one
    // ran.
    EXPECT_EQ(tray->partVisuals.size(), 3u);

    tray->InitSlots(level);
    Steps(10);
    tray->HideSlots();
    Steps(60);
    // The earlier three are gone from the list because InitSlots() cleared it, and the launch
    // stopped their replacements from appearing.
    EXPECT_TRUE(tray->partVisuals.empty());
    for (const engine::UIImage* slot : slotImages) EXPECT_FALSE(slot->GetObject().ActiveSelf());
}

TEST_F(SlotsControllerTest, APartInHandIsOfferedOnlyItsAllowedPointsUntilItGoesHome) {
    LoadLevel();
    const int offeredIds[] = {REAR_WHEEL, FRONT_WHEEL, REAR};
    struct Case {
        int trayIndex;
        bool offered[3];  // per offeredIds
    };
    // A wheel may go on either wheel point but not on the rear one, and the rocket only on the
    // rear, so the two rows are exact opposites.
    for (const Case& c : {Case{FIRST_WHEEL, {true, true, false}}, Case{ROCKET, {false, false, true}}}) {
        SCOPED_TRACE(c.trayIndex);
        engine::Object& visuals = TrayObject(c.trayIndex);
        tray->GetFromSlot(visuals);
        Steps(26);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(IsOffered(offeredIds[i]), c.offered[i]) << offeredIds[i];
            EXPECT_EQ(Snap(offeredIds[i]).sprite->Enabled(), c.offered[i]) << offeredIds[i];
        }
        EXPECT_NEAR(visuals.GetTransform().LocalScale().x, SlotsController::PICKED_SCALE, 1e-4f);

        // Moves the object away from its slot, so the checks after the return prove that it flew
        // back and had not just stayed there.
        visuals.GetTransform().SetPosition({0.0f, 1.0f, -5.0f});
        tray->ReturnToSlots(visuals);
        // All the points are offered again as soon as the part is let go, before it has reached
        // its slot.
        for (int id : offeredIds) EXPECT_TRUE(IsOffered(id) && Snap(id).IsActive()) << id;
        Steps(26);
        const engine::Vec2 pixel = ScreenPoint(visuals.GetTransform().Position());
        EXPECT_NEAR(pixel.x, SlotPixel(c.trayIndex).x, 0.01f);
        EXPECT_NEAR(pixel.y, SlotPixel(c.trayIndex).y, 0.01f);
        EXPECT_NEAR(visuals.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    }
    EXPECT_EQ(playButtonShown, 0);
}

TEST_F(SlotsControllerTest, TheIndicatorWearsTheStatesColourRedOfferedGreenUnderTheFingerGrayWithdrawn) {
    LoadLevel();
    const auto tint = [this](int id) { return Snap(id).sprite->GetColor(); };
    EXPECT_EQ(tint(REAR), Snap(REAR).redColor);
    // Were two of these colours equal, the comparisons below could pass without any change of
    // state.
    EXPECT_NE(Snap(REAR).redColor, Snap(REAR).greenColor);
    EXPECT_NE(Snap(REAR).redColor, Snap(REAR).grayColor);
    tray->GetFromSlot(TrayObject(ROCKET));
    Steps(30);
    EXPECT_EQ(tint(REAR_WHEEL), Snap(REAR_WHEEL).grayColor) << "not offered for the rocket";
    tray->ActivateSnap(Snap(REAR));
    EXPECT_EQ(tint(REAR), Snap(REAR).greenColor);
    Steps(15);
    EXPECT_NEAR(Snap(REAR).sprite->Size().x, SnapPoint::GREEN_SIZE.x, 1e-4f);
    // Leaving the point puts it back to red and not gray, since it is still offered for the rocket
    // in hand.
    tray->DisactivateSnap(Snap(REAR));
    EXPECT_EQ(tint(REAR), Snap(REAR).redColor);
}

TEST_F(SlotsControllerTest, FillingTheLastPointShowsTheLaunchButtonAndAReplacedPartFliesHome) {
    LoadLevel();
    tray->PlacePart(TrayObject(FIRST_WHEEL), Snap(REAR_WHEEL));
    // The map is keyed by the address of the snap point and holds the part mounted there, so at()
    // throws if nothing was placed.
    RoverPartBehavior* first = tray->activeSnaps.at(&Snap(REAR_WHEEL));
    // The tray object is hidden, not destroyed, so it can come back when its part is replaced or
    // taken off.
    EXPECT_FALSE(TrayObject(FIRST_WHEEL).ActiveSelf());
    EXPECT_TRUE(IsMounted(*rover, first));
    EXPECT_EQ(first->SnapPoint(), &Snap(REAR_WHEEL));
    EXPECT_FALSE(Snap(REAR_WHEEL).IsActive());
    Steps(30);
    // With the second wheel in hand the occupied point is a target again, its marker still hidden.
    tray->GetFromSlot(TrayObject(SECOND_WHEEL));
    EXPECT_TRUE(IsOffered(REAR_WHEEL));
    EXPECT_FALSE(Snap(REAR_WHEEL).IsActive());

    // The second wheel dropped on the first one's point: the first wheel's tray object starts where the
    // second was dropped and flies home.
    const engine::Vec3 dropped{0.3f, -0.4f, -5.0f};
    TrayObject(SECOND_WHEEL).GetTransform().SetPosition(dropped);
    tray->PlacePart(TrayObject(SECOND_WHEEL), Snap(REAR_WHEEL));
    EXPECT_FALSE(IsMounted(*rover, first));
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    ASSERT_TRUE(TrayObject(FIRST_WHEEL).ActiveSelf());
    ExpectVec3Near(TrayObject(FIRST_WHEEL).GetTransform().Position(), dropped);
    // Both parts are wheels, so only the pointer shows that the second one has taken the place of
    // the first.
    EXPECT_NE(tray->activeSnaps.at(&Snap(REAR_WHEEL)), first);
    EXPECT_EQ(tray->activeSnaps.size(), 1u);
    Steps(26);
    const engine::Vec2 home = ScreenPoint(TrayObject(FIRST_WHEEL).GetTransform().Position());
    EXPECT_NEAR(home.x, SlotPixel(FIRST_WHEEL).x, 0.01f);

    // With both wheel points filled the rear is still free, so the button stays hidden until the
    // rocket completes the set.
    tray->PlacePart(TrayObject(FIRST_WHEEL), Snap(FRONT_WHEEL));
    EXPECT_EQ(playButtonShown, 0);
    tray->PlacePart(TrayObject(ROCKET), Snap(REAR));
    EXPECT_EQ(playButtonShown, 1);
    EXPECT_EQ(rover->parts.size(), 4u);  // the fixed fan and the three placed parts

    // Taking one off again asks for nothing more: the button stays as it is.
    Steps(30);
    tray->RemovePart(*tray->activeSnaps.at(&Snap(REAR)), SlotPixel(0));
    Steps(50);
    EXPECT_EQ(playButtonShown, 1);
}

TEST_F(SlotsControllerTest, TheSameLevelAgainBringsBackTheLaunchedRoverAndAnotherLevelStartsBare) {
    LoadLevel();
    // The wheels go on crosswise, the second tray wheel in front and the first one at the rear, so
    // the restored layout does not simply follow tray order.
    tray->PlacePart(TrayObject(SECOND_WHEEL), Snap(FRONT_WHEEL));
    tray->PlacePart(TrayObject(FIRST_WHEEL), Snap(REAR_WHEEL));
    tray->PlacePart(TrayObject(ROCKET), Snap(REAR));
    ASSERT_EQ(playButtonShown, 1);
    // The launch comes before the reset, as in play: the layout to bring back must be taken while
    // the parts are still mounted.
    tray->HideSlots();  // the launch
    rover->ResetRover();
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);

    // At once, with no wait for the tray to fly in: one tap launches the same rover.
    EXPECT_EQ(playButtonShown, 2);
    ASSERT_EQ(tray->activeSnaps.size(), 3u);
    EXPECT_EQ(tray->activeSnaps.at(&Snap(REAR))->Data()->name, "rocket");
    EXPECT_EQ(tray->activeSnaps.at(&Snap(REAR_WHEEL))->Data()->name, "wheel");
    EXPECT_EQ(tray->activeSnaps.at(&Snap(FRONT_WHEEL))->Data()->name, "wheel");
    EXPECT_EQ(rover->parts.size(), 4u);
    // The restored parts already stand on the rover, so their tray objects exist at once but stay
    // hidden.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TrayObject(i).ActiveSelf()) << i;
    Steps(60);
    EXPECT_EQ(tray->partVisuals.size(), 3u) << "no second spawn";

    // A launch with only the rocket on comes back with only the rocket; the wheels wait in the tray.
    tray->RemovePart(*tray->activeSnaps.at(&Snap(REAR_WHEEL)), SlotPixel(0));
    tray->RemovePart(*tray->activeSnaps.at(&Snap(FRONT_WHEEL)), SlotPixel(1));
    Steps(60);
    tray->HideSlots();
    rover->ResetRover();
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);
    ASSERT_EQ(tray->activeSnaps.size(), 1u);
    EXPECT_TRUE(tray->activeSnaps.contains(&Snap(REAR)));
    // Still 2 from before: with two wheel points empty, the restored rover is not complete and the
    // button is not shown again.
    EXPECT_EQ(playButtonShown, 2);
    EXPECT_EQ(std::count_if(tray->partVisuals.begin(), tray->partVisuals.end(),
                            [](const engine::Object* visuals) { return visuals->ActiveSelf(); }),
              2);

    // Another level's parts, even of the same kinds, start from an empty rover.
    const std::vector<RoverPartData> otherLevel = level;
    tray->HideSlots();
    rover->ResetRover();
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(otherLevel);
    EXPECT_TRUE(tray->activeSnaps.empty());
    EXPECT_EQ(rover->parts.size(), 1u) << "the fixed fan only";
    EXPECT_TRUE(tray->partVisuals.empty()) << "the tray flies in as for a new level";
}

TEST_F(SlotsControllerTest, ATappedPartShrinksWhileItsTrayObjectGrowsAtTheFingerThenGoesHome) {
    LoadLevel();
    tray->PlacePart(TrayObject(ROCKET), Snap(REAR));
    Steps(30);
    RoverPartBehavior& rocket = *tray->activeSnaps.at(&Snap(REAR));
    const engine::Vec2 finger{300.0f, 500.0f};
    tray->RemovePart(rocket, finger);

    engine::Object& visuals = TrayObject(ROCKET);
    EXPECT_TRUE(visuals.ActiveSelf());
    const engine::Vec2 pixel = ScreenPoint(visuals.GetTransform().Position());
    EXPECT_NEAR(pixel.x, finger.x, 0.01f);
    EXPECT_NEAR(pixel.y, finger.y, 0.01f);
    // The tray object starts at scale zero under the finger and grows there, while the mounted
    // part shrinks on the rover at the same time.
    EXPECT_EQ(visuals.GetTransform().LocalScale(), engine::Vec3(0.0f));
    EXPECT_TRUE(tray->activeSnaps.empty());
    EXPECT_FALSE(IsMounted(*rover, &rocket));
    EXPECT_TRUE(rocket.GetObject().ActiveSelf());  // still shrinking on the rover
    EXPECT_TRUE(IsOffered(REAR) && Snap(REAR).IsActive());

    Steps(21);  // 0.42 s
    EXPECT_FALSE(rocket.GetObject().ActiveSelf());
    // After 0.42 s the object is larger than its resting size of 1. It shrinks back to 1 during
    // the flight home, which the next 26 steps cover.
    EXPECT_GT(visuals.GetTransform().LocalScale().x, 1.15f);
    Steps(26);
    const engine::Vec2 home = ScreenPoint(visuals.GetTransform().Position());
    EXPECT_NEAR(home.x, SlotPixel(ROCKET).x, 0.01f);
    EXPECT_NEAR(home.y, SlotPixel(ROCKET).y, 0.01f);
    EXPECT_NEAR(visuals.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(SlotsControllerTest, APartTheLevelPlacedHasNoTrayObjectAndStaysMounted) {
    LoadLevel();
    // The level's fixed fan is the only part mounted after the load, so it sits at index 0.
    RoverPartBehavior& fan = *rover->parts.at(0);
    // With no tray object to swap to, the call returns the part's own object, so the caller gets a
    // valid reference either way and the part is not taken off.
    EXPECT_EQ(&tray->SwapToVisuals(fan, true), &fan.GetObject());
    EXPECT_TRUE(IsMounted(*rover, &fan));
    EXPECT_EQ(fan.SnapPoint(), &Snap(ROOF));
    // The swap must not touch the tray either: the three objects there belong to other parts.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TrayObject(i).ActiveSelf());
}

}  // namespace
}  // namespace game
