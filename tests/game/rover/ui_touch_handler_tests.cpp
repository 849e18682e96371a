// The drag gestures, fed through Input and the canvas: taking a tray object to a snap point and from
// point to point, dropping it over nothing, tapping a mounted part off and dragging it elsewhere; and the
// gestures that must come to nothing: a part taken again as it leaves, a tray object held while the level
// is laid out again or the rover launched, any touch of the running rover.

#include <algorithm>

#include "tests/game/rover/assembly_fixture.h"

namespace game {
namespace {

using UITouchHandlerTest = AssemblyFixture;

// A spot of the screen with neither tray object nor rover under it.
constexpr engine::Vec2 EMPTY_SKY{270.0f, 900.0f};

TEST_F(UITouchHandlerTest, DraggingFromPointToPointLightsTheOneUnderTheFingerAndReleaseMountsThere) {
    LoadLevel();
    Pointer(engine::PointerPhase::Down, OnTrayObject(FIRST_WHEEL));
    EXPECT_EQ(touch->selected.Get(), &TrayObject(FIRST_WHEEL));
    EXPECT_FALSE(IsOffered(REAR));  // a wheel may not go there

    Pointer(engine::PointerPhase::Move, OnSnap(REAR_WHEEL));
    EXPECT_TRUE(IsGreen(REAR_WHEEL));
    EXPECT_EQ(touch->activeSnap.Get(), &Snap(REAR_WHEEL));

    // Moving onto a second point hands the light over: the point left behind turns red again
    // instead of losing its mark, since it is still on offer to the wheel, and activeSnap follows
    // the finger.
    Pointer(engine::PointerPhase::Move, OnSnap(FRONT_WHEEL));
    EXPECT_FALSE(IsGreen(REAR_WHEEL));
    EXPECT_TRUE(Snap(REAR_WHEEL).isRed);
    EXPECT_TRUE(IsGreen(FRONT_WHEEL));
    EXPECT_EQ(touch->activeSnap.Get(), &Snap(FRONT_WHEEL));

    Pointer(engine::PointerPhase::Up, OnSnap(FRONT_WHEEL));
    // An ASSERT because the at() below throws when the point has no entry.
    ASSERT_EQ(tray->activeSnaps.count(&Snap(FRONT_WHEEL)), 1u);
    EXPECT_EQ(tray->activeSnaps.at(&Snap(FRONT_WHEEL))->SnapPoint(), &Snap(FRONT_WHEEL));
    EXPECT_FALSE(TrayObject(FIRST_WHEEL).ActiveSelf());
    EXPECT_FALSE(touch->selected);
    EXPECT_FALSE(touch->activeSnap);
    EXPECT_FALSE(touch->isMouseDown);
}

TEST_F(UITouchHandlerTest, ADragThatEndsOverNothingSendsTheTrayObjectHome) {
    LoadLevel();
    Drag(EMPTY_SKY, {EMPTY_SKY + engine::Vec2(0.0f, -40.0f)});  // nothing picked: nothing happens
    EXPECT_FALSE(touch->selected);
    EXPECT_FALSE(touch->isMouseDown);

    // The rocket crosses a point it could take before it ends in the sky: leaving the point must
    // put its light out, and having touched it is not enough to mount there.
    Drag(OnTrayObject(ROCKET), {OnSnap(REAR), EMPTY_SKY});
    EXPECT_FALSE(IsGreen(REAR));
    EXPECT_TRUE(tray->activeSnaps.empty());
    for (int id : {REAR_WHEEL, FRONT_WHEEL, REAR}) EXPECT_TRUE(IsOffered(id)) << id;
    // The way home takes time, so the place is compared only after these steps, in screen pixels
    // against the slot's own.
    Steps(26);
    const engine::Vec2 home = ScreenPoint(TrayObject(ROCKET).GetTransform().Position());
    EXPECT_NEAR(home.x, SlotPixel(ROCKET).x, 0.01f);
    EXPECT_NEAR(home.y, SlotPixel(ROCKET).y, 0.01f);
    EXPECT_EQ(rover->parts.size(), 1u);  // only the fan the level placed
}

TEST_F(UITouchHandlerTest, TappingAMountedPartSendsItBackToItsSlot) {
    LoadLevel();
    Drag(OnTrayObject(ROCKET), {OnSnap(REAR)});
    Steps(30);
    // Taken before the tap, which removes the map entry. The reference is to the part itself,
    // whose object is still read after the dismounting.
    RoverPartBehavior& rocket = *tray->activeSnaps.at(&Snap(REAR));

    Tap(OnPart(rocket));
    EXPECT_TRUE(tray->activeSnaps.empty());
    EXPECT_TRUE(std::find(rover->parts.begin(), rover->parts.end(), &rocket) == rover->parts.end());
    EXPECT_TRUE(TrayObject(ROCKET).ActiveSelf());
    // The lists and the tray object change with the tap itself; the part's own object gets these
    // steps before it must be inactive.
    Steps(50);
    EXPECT_FALSE(rocket.GetObject().ActiveSelf());
    const engine::Vec2 home = ScreenPoint(TrayObject(ROCKET).GetTransform().Position());
    EXPECT_NEAR(home.x, SlotPixel(ROCKET).x, 0.01f);
    EXPECT_FALSE(touch->selected);
}

TEST_F(UITouchHandlerTest, DraggingAMountedPartJumpsItsTrayObjectUnderTheFingerThenFollowsAQuarterAtATime) {
    LoadLevel();
    Drag(OnTrayObject(FIRST_WHEEL), {OnSnap(REAR_WHEEL)});
    Steps(30);
    RoverPartBehavior& wheel = *tray->activeSnaps.at(&Snap(REAR_WHEEL));

    Pointer(engine::PointerPhase::Down, OnPart(wheel));
    EXPECT_TRUE(touch->selectetIsPart);
    const engine::Vec2 first = EMPTY_SKY;
    Pointer(engine::PointerPhase::Move, first);
    EXPECT_FALSE(wheel.GetObject().ActiveSelf());
    engine::Transform& visuals = TrayObject(FIRST_WHEEL).GetTransform();
    EXPECT_EQ(touch->selected.Get(), &visuals.GetObject());
    const engine::Vec2 pixel = ScreenPoint(visuals.Position());
    EXPECT_NEAR(pixel.x, first.x, 0.01f);
    EXPECT_NEAR(pixel.y, first.y, 0.01f);

    // A quick move: the object is under the finger at once, not trailing behind.
    const engine::Vec2 second = first + engine::Vec2(-250.0f, 0.0f);
    const engine::Vec3 underFinger = RayPointAtDepthOffset(
        camera->ScreenPointToRay(engine::Vec3(second, 0.0f)), UITouchHandler::DRAG_DEPTH_OFFSET);
    Pointer(engine::PointerPhase::Move, second);
    ExpectVec3Near(visuals.Position(), underFinger);

    Pointer(engine::PointerPhase::Move, OnSnap(FRONT_WHEEL));
    Pointer(engine::PointerPhase::Up, OnSnap(FRONT_WHEEL));
    EXPECT_EQ(tray->activeSnaps.count(&Snap(REAR_WHEEL)), 0u);
    EXPECT_EQ(tray->activeSnaps.count(&Snap(FRONT_WHEEL)), 1u);
    EXPECT_TRUE(IsOffered(REAR_WHEEL) && Snap(REAR_WHEEL).IsActive());
}

TEST_F(UITouchHandlerTest, APartTappedOffCannotBeTakenAgainWhileItShrinksAway) {
    LoadLevel();
    Drag(OnTrayObject(ROCKET), {OnSnap(REAR)});
    Steps(30);
    RoverPartBehavior& rocket = *tray->activeSnaps.at(&Snap(REAR));
    const engine::Vec2 onRocket = OnPart(rocket);
    Tap(onRocket);
    Steps(2);

    // Pressed again a few pixels away and dragged: the leaving part is nobody's to take.
    Pointer(engine::PointerPhase::Down, onRocket + engine::Vec2(4.0f, 3.0f));
    EXPECT_NE(touch->selected.Get(), &rocket.GetObject());
    Pointer(engine::PointerPhase::Move, EMPTY_SKY);
    Pointer(engine::PointerPhase::Up, EMPTY_SKY);
    Steps(60);
    EXPECT_FALSE(rocket.GetObject().ActiveSelf());
    EXPECT_TRUE(TrayObject(ROCKET).ActiveSelf());
    EXPECT_TRUE(tray->activeSnaps.empty());
    EXPECT_TRUE(IsOffered(REAR) && Snap(REAR).IsActive());
    const engine::Vec2 home = ScreenPoint(TrayObject(ROCKET).GetTransform().Position());
    EXPECT_NEAR(home.x, SlotPixel(ROCKET).x, 0.01f);
    EXPECT_NEAR(home.y, SlotPixel(ROCKET).y, 0.01f);
}

TEST_F(UITouchHandlerTest, ATrayObjectHeldWhileTheLevelIsLaidOutAgainIsLetGo) {
    LoadLevel();
    engine::Object& held = TrayObject(ROCKET);
    Pointer(engine::PointerPhase::Down, OnTrayObject(ROCKET));
    Pointer(engine::PointerPhase::Move, OnSnap(REAR));
    ASSERT_EQ(touch->selected.Get(), &held);

    // Another finger opened and closed the store: the level goes back to its pools and is laid out again.
    for (engine::Object* visuals : tray->partVisuals) visuals->SetActive(false);
    rover->ResetRover();
    MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
    tray->InitSlots(level);
    Steps(5);
    Pointer(engine::PointerPhase::Move, OnSnap(REAR));
    Pointer(engine::PointerPhase::Up, OnSnap(REAR));
    EXPECT_FALSE(touch->selected);
    EXPECT_TRUE(tray->activeSnaps.empty());
    EXPECT_EQ(rover->parts.size(), 1u) << "only the fan the level placed";

    Steps(30);
    ASSERT_EQ(tray->partVisuals.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 pixel = ScreenPoint(TrayObject(i).GetTransform().Position());
        EXPECT_NEAR(pixel.x, SlotPixel(i).x, 0.01f) << i;
        EXPECT_NEAR(pixel.y, SlotPixel(i).y, 0.01f) << i;
    }
}

TEST_F(UITouchHandlerTest, ATrayObjectGrabbedWhileItGrowsBackAtTheFingerStaysInHand) {
    LoadLevel();
    Drag(OnTrayObject(FIRST_WHEEL), {OnSnap(REAR_WHEEL)});
    Drag(OnTrayObject(SECOND_WHEEL), {OnSnap(FRONT_WHEEL)});
    Steps(30);
    RoverPartBehavior& rear = *tray->activeSnaps.at(&Snap(REAR_WHEEL));
    RoverPartBehavior& front = *tray->activeSnaps.at(&Snap(FRONT_WHEEL));
    const engine::Vec2 onRear = OnPart(rear);
    Tap(onRear);
    Tap(OnPart(front));  // the tray tracks only the last object it animated
    Steps(15);           // both grow at the finger for 0.4 s

    Pointer(engine::PointerPhase::Down, onRear);
    engine::Object* held = touch->selected.Get();
    ASSERT_TRUE(held == &TrayObject(FIRST_WHEEL) || held == &TrayObject(SECOND_WHEEL));
    Pointer(engine::PointerPhase::Move, EMPTY_SKY);
    for (int i = 0; i < 20; ++i) {
        Pointer(engine::PointerPhase::Move, EMPTY_SKY);
        Steps(1);
    }
    const engine::Vec2 inHand = ScreenPoint(held->GetTransform().Position());
    EXPECT_NEAR(inHand.x, EMPTY_SKY.x, 5.0f) << "not flown home from the hand";
    EXPECT_NEAR(inHand.y, EMPTY_SKY.y, 5.0f);
    Pointer(engine::PointerPhase::Up, EMPTY_SKY);
}

TEST_F(UITouchHandlerTest, OnceTheRoverIsLaunchedNoGestureChangesItOrTheOffer) {
    LoadLevel();
    Drag(OnTrayObject(FIRST_WHEEL), {OnSnap(REAR_WHEEL)});
    Drag(OnTrayObject(SECOND_WHEEL), {OnSnap(FRONT_WHEEL)});
    Steps(30);
    RoverPartBehavior& rear = *tray->activeSnaps.at(&Snap(REAR_WHEEL));
    RoverPartBehavior& front = *tray->activeSnaps.at(&Snap(FRONT_WHEEL));
    const engine::Vec2 onFront = OnPart(front);
    // The rocket in hand, and the front wheel tapped off just before the launch.
    Pointer(engine::PointerPhase::Down, OnTrayObject(ROCKET));
    Pointer(engine::PointerPhase::Move, OnSnap(REAR));
    Tap(onFront);
    const std::vector<RoverPartBehavior*> launched = rover->parts;
    const int buttonsBefore = playButtonShown;
    tray->HideSlots();  // the launch
    rover->Drive();

    Pointer(engine::PointerPhase::Move, OnSnap(REAR));
    Pointer(engine::PointerPhase::Up, OnSnap(REAR));  // dropped on a point after the launch
    Steps(40);                                         // the tapped-off part's tray object would go home
    for (const engine::Vec2& at : {OnPart(rear), EMPTY_SKY}) Tap(at);
    Drag(OnTrayObject(ROCKET), {OnSnap(REAR), EMPTY_SKY});
    Steps(5);

    EXPECT_EQ(rover->parts, launched) << "nothing mounted or taken off during the run";
    EXPECT_EQ(playButtonShown, buttonsBefore) << "the launch button does not come back";
    for (int id : {REAR_WHEEL, FRONT_WHEEL, REAR}) {
        EXPECT_FALSE(IsOffered(id)) << id;
        EXPECT_FALSE(Snap(id).IsActive()) << id;
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TrayObject(i).ActiveSelf()) << i;
    EXPECT_FALSE(touch->selected);
}

}  // namespace
}  // namespace game
