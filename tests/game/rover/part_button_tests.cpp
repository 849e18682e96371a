// The part control buttons: toggles flip at each press, momentary buttons press while held and lock for
// their kind's cooldown after the release, and one button drives every part of its kind in mount order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween/tween.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_part_button.h"

namespace game {
namespace {

/// A part that writes what its button did to it into a shared log.
class LoggingPart : public RoverPartBehavior {
public:
    LoggingPart(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnButtonPressed() override { log_.push_back(name_ + " pressed"); }
    void OnButtonReleased() override { log_.push_back(name_ + " released"); }
    void OnButtonClick() override { log_.push_back(name_ + " click"); }

private:
    std::string name_;
    // Both parts append to the fixture's one list, so a test can check the order across parts as
    // well as what each part heard.
    std::vector<std::string>& log_;
};

// Wires a RoverPartButton by hand from bare objects: a base image under a face that carries the
// shadow, the pointer button, the fill and the icon. Input goes in through the pointer button, and
// results are read from the face, the shadow, the fill and the log the parts write. The
// constructor wires but never calls Init, so each test picks its own part kind first.
class PartButtonTest : public testing::Test {
protected:
    // Four frames make one second. A quarter is exact in binary, so the sums carry no rounding
    // into the fill checks.
    static constexpr float FRAME = 0.25f;

    PartButtonTest() {
        engine::Object::Create("Initialiser")->AddComponent<Tween>().Init(50, 0, 0, false);
        engine::Object* cell = engine::Object::Create("PartButton");
        cell->AddComponent<engine::RectTransform>();
        button = &cell->AddComponent<RoverPartButton>();
        engine::Object* base = engine::Object::Create("ToggleBottom", cell);
        button->toggleBottomImage = &base->AddComponent<engine::UIImage>();
        engine::Object* faceObject = engine::Object::Create("Face", cell);
        face = &faceObject->AddComponent<engine::RectTransform>();
        faceObject->AddComponent<engine::UIImage>();
        shadow = &faceObject->AddComponent<engine::Shadow>();
        button->buttonShadow = shadow;
        pointerButton = &faceObject->AddComponent<engine::Button>();
        button->button = pointerButton;
        progress = &engine::Object::Create("Cooldown", faceObject)->AddComponent<engine::UIImage>();
        button->progressImage = progress;
        button->iconImage = &engine::Object::Create("Icon", faceObject)->AddComponent<engine::UIImage>();
        // The behaviour hears the button from when it is enabled; the button is wired after it was added.
        button->SetEnabled(false);
        button->SetEnabled(true);
        // The order here is the mount order the tests expect: parts[0] writes "first" and parts[1]
        // writes "second".
        for (const char* name : {"first", "second"}) {
            parts.push_back(&engine::Object::Create(name)->AddComponent<LoggingPart>(name, log));
        }
    }

    // Through the button's own pointer handling, as a finger would.
    void Press() { pointerButton->OnPointerDown({}); }
    // Sends the click after the up even when the up has just started a cooldown. The lock tests
    // need this, since they check that such a click does not reach the parts.
    void Release() {
        pointerButton->OnPointerUp({});
        pointerButton->OnPointerClick({});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.loop.RunFrame(FRAME);
    }
    // Hands over the entries and leaves the log empty, so each check sees only what happened since
    // the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Built before the constructor's body runs, so a context already exists when the first object
    // is created there.
    engine::Context context;
    engine::LogCapture logCapture;
    RoverPartButton* button = nullptr;
    engine::Button* pointerButton = nullptr;
    engine::RectTransform* face = nullptr;
    engine::Shadow* shadow = nullptr;
    engine::UIImage* progress = nullptr;
    std::vector<std::string> log;
    std::vector<RoverPartBehavior*> parts;
};

// Shows that a toggle's state outlives the finger: it changes once per tap and stays until the
// next one. After Init it is off, with its face raised, whereas a fresh momentary button rests
// pushed in.
TEST_F(PartButtonTest, AToggleFlipsAtEachPressAndIgnoresReleasesAndClicks) {
    RoverPart wings;
    wings.isToggle = true;
    wings.additionalColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    button->Init(wings, {parts[0]});
    EXPECT_TRUE(button->toggleBottomImage->Enabled());
    EXPECT_EQ(button->toggleBottomImage->color, wings.additionalColor);
    EXPECT_EQ(face->anchoredPosition, RoverPartButton::RAISED_FACE_POSITION);

    // Three taps, so the last row shows that a toggle can be switched on again after off. Each
    // round compares the whole log with a single entry, so an extra call from the pointer's up or
    // click would fail it.
    const std::vector<std::pair<bool, std::string>> expected{
        {true, "first pressed"}, {false, "first released"}, {true, "first pressed"}};
    for (const auto& [on, entry] : expected) {
        Press();
        Release();
        EXPECT_EQ(button->IsPressed(), on);
        EXPECT_EQ(TakeLog(), std::vector<std::string>{entry});
        // Pushed in without its shadow while on, raised with it while off.
        EXPECT_EQ(shadow->enabled, !on);
        EXPECT_EQ(face->anchoredPosition,
                  on ? RoverPartButton::PUSHED_FACE_POSITION : RoverPartButton::RAISED_FACE_POSITION);
    }
}

// Follows one two-second lock from start to end with both parts on the button: the release starts
// it, half of it is run, a tap is tried in the middle, then the rest is run and a new press has to
// work.
TEST_F(PartButtonTest, ACooldownLocksTheButtonFromTheReleaseAndItsFillRunsDown) {
    RoverPart fan;
    fan.hasCooldown = true;
    fan.cooldownTime = 2.0f;
    fan.additionalColor = engine::Color(0.9f, 0.5f, 0.2f, 1.0f);
    button->Init(fan, parts);
    EXPECT_FALSE(button->toggleBottomImage->Enabled());
    EXPECT_FALSE(progress->Enabled());
    // The same colour of the part kind tints the fill here and the base image under a toggle.
    EXPECT_EQ(progress->color, fan.additionalColor);
    EXPECT_EQ(face->anchoredPosition, RoverPartButton::PUSHED_FACE_POSITION)
        << "a fresh button rests pushed in";
    EXPECT_EQ(button->partCount, 2);

    Press();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first pressed", "second pressed"})) << "in mount order";
    Release();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first released", "second released"}))
        << "the lock starts at the release, so the click that follows it is not heard";
    EXPECT_EQ(face->anchoredPosition, RoverPartButton::RAISED_FACE_POSITION);
    EXPECT_TRUE(progress->Enabled());
    // No frame has run since the release, so the whole lock is still left.
    EXPECT_FLOAT_EQ(progress->fillAmount, 1.0f);

    Frames(4);  // 1 s of the 2 s lock
    // The fill is the share of the lock still to run: 1 - 1 s / 2 s = 0.5.
    EXPECT_FLOAT_EQ(progress->fillAmount, 0.5f);
    Press();
    Release();
    EXPECT_TRUE(TakeLog().empty()) << "presses and releases during the lock do nothing";

    // Brings the time since the first release to 2 s. Had the tap in the middle restarted the
    // lock, a second of it would remain and the fill would still show.
    Frames(4);
    EXPECT_FALSE(progress->Enabled()) << "the fill indicator is gone once the lock ends";
    EXPECT_TRUE(pointerButton->Enabled());
    Press();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first pressed", "second pressed"}));
}

// The same button object is given to Init twice, the second time in the middle of a lock. Init has
// to drop the running lock at once, and nothing left of it may end the lock that the new run
// starts.
TEST_F(PartButtonTest, ANextRunsButtonCarriesNoCooldownOfTheRunLeftMidLock) {
    RoverPart fan;
    fan.hasCooldown = true;
    fan.cooldownTime = 2.0f;
    button->Init(fan, parts);
    Press();
    Release();
    Frames(2);  // restart half a second into the lock: the next run's buttons are handed out
    // Throws away the first run's entries so that the next check sees the new press alone.
    TakeLog();
    button->Init(fan, parts);
    EXPECT_TRUE(pointerButton->Enabled());
    EXPECT_FALSE(progress->Enabled());
    Press();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first pressed", "second pressed"}));
    Release();
    // Six frames are 1.5 s. With the 0.5 s before the second Init that makes 2 s since the first
    // release, when the old lock would have ended, while the new lock still has 0.5 s to go.
    Frames(6);  // past the old lock's end, inside the new one's
    EXPECT_TRUE(progress->Enabled()) << "the new lock is not cut short by the old one's end";
    EXPECT_FALSE(pointerButton->Enabled());
}

// The part kind keeps its default settings, so it is neither a toggle nor on a cooldown. Only the
// second part is handed over, and "first" must not turn up in the log.
TEST_F(PartButtonTest, AMomentaryButtonWithoutCooldownWorksAtOnceAgain) {
    RoverPart rocket;
    button->Init(rocket, {parts[1]});
    // No frame runs between the rounds, so the second press comes with no time passed since the
    // first release.
    for (int round = 0; round < 2; ++round) {
        Press();
        EXPECT_FALSE(shadow->enabled);
        Release();
        EXPECT_TRUE(shadow->enabled);
    }
    // Without a lock the click after each release does reach the part, unlike in the cooldown
    // test.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"second pressed", "second released", "second click",
                                                   "second pressed", "second released", "second click"}));
    EXPECT_FALSE(progress->Enabled());
}

}  // namespace
}  // namespace game
