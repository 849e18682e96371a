// Pointer dispatch: which element gets a press, groups that block or pass input, pages that are off, and
// the press / release / click / drag sequences of buttons and drag handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Writes "<name> <call>" for every pointer call it hears.
class Recorder : public Behaviour, public PointerHandler {
public:
    Recorder(std::vector<std::string>& log, bool drags) : log_(log), drags_(drags) {}
    void OnPointerDown(const UiPointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const UiPointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const UiPointerEvent& event) override { Note("click", event); }
    void OnDrag(const UiPointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const UiPointerEvent& event) override { Note("end", event); }
    bool TakesDrag() const override { return drags_; }
    // Overwritten by each call, so after a whole gesture it holds the event of the final callback,
    // such as the end of a drag.
    UiPointerEvent last;

private:
    void Note(const char* call, const UiPointerEvent& event) {
        log_.push_back(GetObject().Name() + " " + call);
        last = event;
    }
    std::vector<std::string>& log_;
    bool drags_;
};

// One portrait screen with one canvas. No frame is run: events are handled as they are fed, so a
// test can check the log straight after a tap.
class PointerDispatch : public ::testing::Test {
protected:
    // Without a CanvasScaler one canvas unit is one pixel here, so the tests use the same numbers
    // for element rectangles and for touches.
    PointerDispatch() {
        context.screen.SetSize(1080, 1920);
        root = Object::Create("Canvas");
        canvas = &root->AddComponent<Canvas>();
    }

    /// A catching image at (x, y) bottom-left, w x h, under `parent`.
    Object* Element(const char* name, Object* parent, float x, float y, float w, float h) {
        Object* object = Object::Create(name, parent);
        // The position counts from the parent's bottom-left corner, so a nested element's place on
        // the screen is the sum of its own offset and those of its parents.
        object->AddComponent<RectTransform>().Place({0, 0}, {x, y}, {w, h});
        object->AddComponent<UIImage>();
        return object;
    }
    Recorder& Record(Object* object, bool drags = false) {
        return object->AddComponent<Recorder>(log, drags);
    }

    void Pointer(PointerPhase phase, float x, float y) { context.input.Feed(PointerEvent{0, phase, {x, y}}); }
    void Tap(float x, float y) {
        Pointer(PointerPhase::Down, x, y);
        Pointer(PointerPhase::Up, x, y);
    }

    Context context;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
    // Destroyed before the context, being declared after it. Recorders may therefore write only on
    // pointer calls; one that also wrote while being disabled or destroyed would need a log
    // declared ahead of the context.
    std::vector<std::string> log;
};

TEST_F(PointerDispatch, ThePressGoesToTheTopmostCatchingElementAndBubblesToItsHandler) {
    Object* back = Element("Back", root, 0, 0, 500, 500);
    Record(back);
    Object* front = Element("Front", root, 100, 100, 200, 200);  // later sibling: on top
    Record(front);
    // Covers 120 to 170 on both axes, 20 in from Front's corner at 100. Taps at 150 and at 130
    // both land on it and climb to Front's recorder.
    Object* icon = Element("Icon", front, 20, 20, 50, 50);   // no handler: its parent hears it
    Object* label = Element("Label", root, 0, 0, 500, 500);  // on top of all, but catches nothing
    label->GetComponent<UIImage>()->raycastTarget = false;
    (void)icon;

    Tap(150, 150);
    Tap(400, 400);
    Tap(130, 130);  // on the icon
    Tap(800, 800);  // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"Front down", "Front up", "Front click", "Back down", "Back up",
                                             "Back click", "Front down", "Front up", "Front click"}));
}

TEST_F(PointerDispatch, HigherSortOrderCanvasesLieOnTopWhateverTheirCreationOrder) {
    // The canvas made first has order 3 against the overlay's 5, so the first tap goes to Over.
    // Lowering the overlay to 1 puts Under on top for the second.
    canvas->sortOrder = 3;
    Record(Element("Under", root, 0, 0, 500, 500));
    Object* overlay = Object::Create("Overlay");
    auto& overlayCanvas = overlay->AddComponent<Canvas>(5);
    Record(Element("Over", overlay, 0, 0, 500, 500));
    Tap(10, 10);
    overlayCanvas.sortOrder = 1;  // orders are read at each press
    Tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"Over down", "Over up", "Over click", "Under down", "Under up",
                                             "Under click"}));
}

TEST_F(PointerDispatch, GroupsPassOrBlockInputAndDisabledPagesCatchNothing) {
    // Lies beneath the page and also covers (50, 50), so its recorder shows whether a tap got
    // through the page or was stopped there.
    Record(Element("Back", root, 0, 0, 500, 500));
    Object* page = Object::Create("Page", root);
    page->AddComponent<RectTransform>().StretchToParent();
    auto& pageCanvas = page->AddComponent<Canvas>();
    auto& group = page->AddComponent<CanvasGroup>();
    Object* buttonObject = Element("Button", page, 0, 0, 200, 200);
    auto& button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });

    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    group.interactable = false;  // still catches the press, so the panel beneath hears nothing
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());
    group.interactable = true;
    Pointer(PointerPhase::Down, 50, 50);
    // The button must be interactable when the press ends as well as when it begins, or there is
    // no click.
    group.interactable = false;  // locked during the press (its advert asked for by another finger, say)
    Pointer(PointerPhase::Up, 50, 50);
    EXPECT_EQ(clicks, 1) << "a press begun before the lock clicks no more";
    group.interactable = true;
    group.blocksRaycasts = false;  // as if the page were not there
    Tap(50, 50);
    // Put back before the canvas is turned off, so that the disabled canvas alone accounts for the
    // second set of calls on Back.
    group.blocksRaycasts = true;
    pageCanvas.SetEnabled(false);  // a hidden page
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Back down", "Back up", "Back click", "Back down", "Back up",
                                             "Back click"}));
}

TEST_F(PointerDispatch, ButtonPressReleaseAndClickIncludingADragThatLeavesIt) {
    auto& button = Element("Button", root, 100, 100, 200, 100)->AddComponent<Button>();
    // Element adds the image before the button is added, and the button has already taken it as
    // its target graphic. The tint is kept to check that releasing restores it.
    const Color faceTint = button.targetGraphic->stateTint;
    std::vector<std::string> calls;
    button.onPress.Subscribe([&] { calls.push_back("press"); });
    button.onRelease.Subscribe([&] { calls.push_back("release"); });
    button.onClick.Subscribe([&] { calls.push_back("click"); });

    Pointer(PointerPhase::Down, 150, 150);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.targetGraphic->stateTint, button.pressedTint);  // the pressed look
    // Still inside the button, which spans 100 to 300 across and 100 to 200 up, so the release
    // counts as a click.
    Pointer(PointerPhase::Move, 160, 150);
    Pointer(PointerPhase::Up, 160, 150);
    EXPECT_EQ(button.targetGraphic->stateTint, faceTint);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "click"}));

    calls.clear();
    Pointer(PointerPhase::Down, 150, 150);
    Pointer(PointerPhase::Move, 600, 600);  // dragged off the button
    // The button that took the press still hears the release, wherever the pointer is by then, but
    // a click needs the pointer to end on it.
    Pointer(PointerPhase::Up, 600, 600);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));

    calls.clear();
    button.SetInteractable(false);
    Tap(150, 150);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button.targetGraphic->stateTint, button.disabledTint);

    // The list needs no clearing here, since the tap on the disabled button added nothing to it.
    button.SetInteractable(true);
    Pointer(PointerPhase::Down, 150, 150);
    Pointer(PointerPhase::Cancel, 150, 150);  // the window lost focus: released, never clicked
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

TEST_F(PointerDispatch, DragsGoToTheDragHandlerAndEndWithTheRelease) {
    Object* strip = Element("Strip", root, 0, 0, 1080, 600);
    Record(strip, true);
    Object* item = Element("Item", strip, 100, 100, 200, 200);  // a button-like handler inside the strip
    Record(item);

    Pointer(PointerPhase::Down, 150, 150);
    Pointer(PointerPhase::Move, 155, 150);  // under the drag threshold
    // Now 100 pixels from the press, which starts the drag. Item hears its release at this moment
    // and loses its click, and Strip gets this move and the next as drags.
    Pointer(PointerPhase::Move, 250, 150);
    Pointer(PointerPhase::Move, 300, 150);
    Pointer(PointerPhase::Up, 300, 150);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Item down", "Item up", "Strip drag", "Strip drag", "Strip end"}));

    log.clear();
    // Starts at y 600, where the strip ends, so the press at 650 meets this element alone. As it
    // takes the drag itself, the press is not taken away from it: up and click still come on
    // release, followed by the end of the drag.
    Object* handle = Element("Handle", root, 600, 600, 200, 200);  // takes both press and drag
    Recorder& both = Record(handle, true);
    Pointer(PointerPhase::Down, 650, 650);
    Pointer(PointerPhase::Move, 700, 650);
    Pointer(PointerPhase::Up, 700, 650);
    EXPECT_EQ(log, (std::vector<std::string>{"Handle down", "Handle drag", "Handle up", "Handle click",
                                             "Handle end"}));
    // The last event is the end of the drag, with the pointer at (700, 650); the press position
    // stays where the gesture began.
    EXPECT_EQ(both.last.pressPosition, Vec2(650, 650));
    // This canvas has no event camera, so there is nothing to cast a ray from.
    EXPECT_FALSE(both.last.worldRay.has_value());
}

TEST_F(PointerDispatch, AnEventCameraGivesEachEventItsWorldRay) {
    Object* cameraObject = Object::Create("Camera");
    // Unrotated, the camera looks along +z, so a touch in the middle of the screen should give a
    // ray of direction (0, 0, 1).
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    canvas->eventCamera = &cameraObject->AddComponent<Camera>();
    Recorder& recorder = Record(Element("Touch", root, 0, 0, 1080, 1920));
    Pointer(PointerPhase::Down, 540, 960);  // the middle of the screen: straight ahead
    // Must stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(recorder.last.worldRay.has_value());
    EXPECT_NEAR(recorder.last.worldRay->direction.z, 1.0f, 1e-4f);
    EXPECT_NEAR(recorder.last.worldRay->direction.x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
