// The floating message: it pops, waits and fades on unscaled time; a second message starts over; a tap
// fades it out in 0.3 s; before start-up it only logs.

#include "game/ui/floating_message.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "game/ui/keyboard_cover.h"
#include "tests/game/ads/ads_fixture.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// Runs on a fine 0.05 s step, because the phases of a message are too short for the quarter-second
// frames of the base fixture.
class FloatingMessageTest : public ads_testing::AdsFixture {
protected:
    void SetUp() override {
        Start(ads_testing::DummySettings());
        // Set after start-up, so only the message itself runs with scaled time standing still. An
        // animation on scaled time would never advance, and the tests here would fail.
        context.time.SetTimeScale(0.0f);  // a paused game still shows its messages
        message = FloatingMessage::Published();
        ASSERT_NE(message, nullptr);
    }
    // Hides the base version, which steps by a quarter second. Tap still runs one frame of the
    // base length, so timings that include a tap must add 0.25 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(STEP);
    }
    bool Shown() const { return message->windowRectTransform->GetObject().ActiveSelf(); }
    float Scale() const { return message->windowRectTransform->GetTransform().LocalScale().x; }
    float Opacity() const { return message->windowCanvasGroup->alpha; }

    static constexpr float STEP = 0.05f;
    FloatingMessage* message = nullptr;
};

// The phases end at 0.4, 0.5, 1.3 and 2.3 s. The checks at 0.2, 0.8, 1.8 and 2.5 s therefore fall
// inside the pop, the wait and the fade, and after the end.
TEST_F(FloatingMessageTest, PopsSettlesWaitsAndFadesOutWithEveryDurationTimesTheFactor) {
    // With a factor of 2: the pop takes 0.4 s, the settle 0.1 s, the wait 0.8 s and the fade 1 s.
    FloatingMessage::ShowMessage("Hello", 2.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(message->floatingText->text, "Hello");
    Frames(4);  // 0.2 s
    EXPECT_GT(Scale(), 0.5f);
    EXPECT_LT(Scale(), 1.1f);
    Frames(12);  // 0.8 s
    // An exact comparison: the settle has to finish on 1 itself, not merely close to it.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Opacity(), 1.0f);
    Frames(20);  // 1.8 s
    EXPECT_GT(Opacity(), 0.0f);
    EXPECT_LT(Opacity(), 1.0f);
    EXPECT_TRUE(Shown());
    Frames(14);  // 2.5 s
    EXPECT_FALSE(Shown());
    const engine::Vec2 background = message->panelImage->GetComponent<engine::RectTransform>()->sizeDelta;
    EXPECT_GT(background.x, message->panelPadding.x) << "the background was fitted to the short text";
    EXPECT_LT(background.x, 400.0f);
}

// With a factor of 1 the fade runs from 0.65 s to 1.15 s. The second message starts at 0.9 s, and
// 18 frames later the first would have been over for 0.65 s, while the second is still fading.
// Eight more frames bring the second to 1.3 s, past its own end.
TEST_F(FloatingMessageTest, ASecondMessageDuringTheFadeReplacesTheTextAndStartsOver) {
    FloatingMessage::ShowMessage("First", 1.0f);
    Frames(18);  // 0.9 s: fading
    ASSERT_LT(Opacity(), 1.0f);
    FloatingMessage::ShowMessage("Second", 1.0f);
    EXPECT_EQ(message->floatingText->text, "Second");
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Opacity(), 1.0f);
    Frames(18);
    EXPECT_TRUE(Shown()) << "the first message's fade no longer ends it";
    Frames(8);
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingMessageTest, ATapDuringTheWaitFadesItOutInAThirdOfASecond) {
    FloatingMessage::ShowMessage("Tap me", 1.0f);
    Frames(8);    // 0.4 s: waiting
    Tap("Text");  // a 0.25 s frame
    // The tap's frame has used 0.25 s of the 0.3 s fade, so the window must still be there.
    EXPECT_TRUE(Shown());
    Frames(2);  // 0.35 s after the tap; untouched, the message would show until 1.15 s
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingMessageTest, WhileShownItTakesTheKeyboardWhoseEscapeDismissesItAsATapDoes) {
    EXPECT_EQ(KeyboardCover::Topmost(), nullptr);
    FloatingMessage::ShowMessage("Escape me", 1.0f);
    Frames(8);  // 0.4 s: waiting
    KeyboardCover* cover = KeyboardCover::Topmost();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(&cover->GetObject(), &message->windowRectTransform->GetObject());
    ASSERT_NE(cover->backButton.Get(), nullptr);
    // A press, a release and a click in the order a real tap gives them, sent straight to the
    // button, so no frame passes before the count below.
    cover->backButton->OnPointerDown({});
    cover->backButton->OnPointerUp({});
    cover->backButton->OnPointerClick({});
    Frames(7);  // 0.35 s
    EXPECT_FALSE(Shown());
    EXPECT_EQ(KeyboardCover::Topmost(), nullptr) << "the keys go back to the pages";
}

TEST_F(FloatingMessageTest, TellsOnceThatProgressCannotBeSavedAndOnceThatItIsSavedAgain) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "record.dat";
    std::filesystem::create_directory(file);  // nothing can be renamed over a folder
    EXPECT_FALSE(context.dataFiles.Write(file, "1"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(message->floatingText->text, FloatingMessage::SAVE_FAILED_MESSAGE);
    // Four seconds, enough for the notice to run out, so that a window seen after the second
    // failure could only be a new one.
    Frames(80);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(context.dataFiles.Write(file, "2"));
    EXPECT_FALSE(Shown()) << "once";
    std::filesystem::remove(file);
    // Write is not called again: the failed record is retried while frames run. The wait is
    // counted in frames, so the step length does not matter.
    Frames(engine::DataFiles::RETRY_FRAMES);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(message->floatingText->text, FloatingMessage::SAVED_AGAIN_MESSAGE);
}

// Uses no fixture, so no start-up has run and no message object is published. The text must still
// reach the log, next to the error.
TEST(FloatingMessageWithoutStartUp, LogsTheMessageAndTheErrorAndShowsNothing) {
    engine::Context context;
    engine::LogCapture log;
    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Floating Message]: Network error. Please try again later"),
              1);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add "
                  "Floating Message module to Project Init Settings."),
        1);
}

}  // namespace
}  // namespace game
