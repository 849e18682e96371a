// The settings column as the main menu builds it: which buttons take a place, the gear ignored while the
// column moves, the immediate fold, the three kinds of unfold, and what each button does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/platform/system_browser.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "game/core/audio/controller.h"
#include "game/flow/game_controller.h"
#include "game/ui/floating_message.h"
#include "game/ui/settings_content.h"
#include "game/ui/settings_panel.h"
#include "game/flow/ghost_store.h"
#include "game/ui/menu_icons.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_main_menu_layout.h"
#include "tests/game/core/published_settings.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

// Drives the settings column on the real main menu page, built from a small JSON text, by calling
// the handlers of the gear and the buttons directly and moving time on in fixed steps. SetUp puts
// the settings, audio and game controller in place; Build then makes the menu and stores its
// panel, which the helpers read, so a test calls Build before any of them. The ads object is
// shared between the test and the game controller, and the tests that need consent set it before
// Build.
constexpr float STEP = 0.05f;
// Indexes into settingsButtonsInfo and ButtonPositions(), so they have to follow the order in
// which the menu lists its buttons.
constexpr int SOUND = 0, VIBRATION = 1, GHOST = 2, CONSENT = 3, LINK = 4;

class ConsentAds : public GameAds {
public:
    bool IsConsentEnabled() const override { return consent; }
    void OpenConsentPanel() override { ++opened; }
    bool consent = false;
    int opened = 0;
};

// Wraps one animation in otherwise fixed content. The positions expected below come from this
// layout: the first button sits at y -150 and each further place is 130 lower.
std::string Content(const std::string& animation) {
    return R"({"animation": )" + animation + R"(,
              "layout": {"xPanelPosition": 0, "yPanelPosition": -150, "elementSpace": 130},
              "links": [{"icon": "star", "url": "https://example.com/rate"}]})";
}

const std::string SCALE = R"({"kind": "scale", "elementDelay": 0.05, "elementMovementDuration": 0.2,
                              "showEasing": "BackOut", "hideEasing": "CubicIn"})";

class SettingsPanelTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        prefs_testing::PublishGameSettings();
        auto audio = std::make_shared<AudioSettings>();
        engine::Tone tone;
        tone.duration = 0.2f;
        // The click needs a clip of its own, since the sound test finds it among the playing
        // sources by comparing clips.
        audio->sounds.buttonSound = engine::RenderTones("click", {tone}, 0.5f);
        std::make_shared<AudioController>()->Init(audio, schedulerObject);
        auto& controller = engine::Object::Create("GameController")
                               ->AddComponent<GameController>(std::make_shared<LevelDatabase>());
        controller.ads = ads;
    }

    /// Builds the menu with its panel from settings content and runs the panel's first frame.
    void Build(const std::string& animation) {
        engine::ContentFile file = engine::ContentFile::Parse("settings.json", Content(animation));
        const std::optional<SettingsContent> content = ReadSettingsContent(file);
        // ASSERT_TRUE returns from the enclosing function, so Build has to stay void and hands the
        // panel over through the member.
        ASSERT_TRUE(content) << file.Errors().front();
        engine::Object* root = engine::Object::Create("UI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        panel = BuildMainMenuPage(*root, typeid(UIGame), *content).settings;
        Step();
    }

    void Step(int count = 1) { Frames(count, STEP); }
    SettingsButtonBase& Button(int index) { return *panel->settingsButtonsInfo.at(index).settingsButton; }
    std::vector<bool> Active() {
        std::vector<bool> active;
        for (const SettingsButtonInfo& info : panel->settingsButtonsInfo) {
            active.push_back(info.settingsButton->GetObject().ActiveSelf());
        }
        return active;
    }
    /// The gear pressed and the unfold or fold run to its end.
    void PressGearAndWait() {
        panel->SettingsButton();
        // Twenty steps of 0.05 s make one second, against 0.2 s for a button's movement or fade
        // and an element delay of 0.05 s.
        Step(20);
    }

    std::shared_ptr<ConsentAds> ads = std::make_shared<ConsentAds>();
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, TheColumnGivesAPlaceOnlyToTheButtonsThatTakePart) {
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "consent asked" : "no consent asked");
        ads->consent = consent;
        Build(SCALE);
        EXPECT_EQ(Active(), std::vector<bool>(5, false)) << "folded from the start";
        // With consent the link has the fifth place, -150 - 4 * 130 = -670. Without it the consent
        // button gives up its place and the link moves up to -150 - 3 * 130 = -540. The vibration
        // button comes before the gap and stays at -280 either way.
        const float linkY = consent ? -670.0f : -540.0f;
        EXPECT_EQ(panel->ButtonPositions()[VIBRATION], engine::Vec2(0.0f, -280.0f));
        EXPECT_EQ(panel->ButtonPositions()[LINK], engine::Vec2(0.0f, linkY));
        EXPECT_EQ(Button(LINK).rectTransform->anchoredPosition, engine::Vec2(0.0f, linkY));
        PressGearAndWait();
        // The consent button stays in the list even when it takes no part, so there are five flags
        // in both rounds and its own is just never switched on.
        EXPECT_EQ(Active(), (std::vector<bool>{true, true, true, consent, true}));
    }
}

TEST_F(SettingsPanelTest, TheGearIsIgnoredWhileTheColumnUnfoldsAndFoldsItOnceItHasUnfolded) {
    Build(SCALE);
    panel->SettingsButton();
    // Only 0.05 s into a movement of 0.2 s, so the second press falls within the unfold. Had it
    // counted, the column would not end up unfolded below.
    Step();
    panel->SettingsButton();  // too quick: ignored
    EXPECT_TRUE(panel->IsAnimationActive());
    Step(20);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    // BackOut overshoots its target on the way, so a scale of exactly 1 shows that the button has
    // come to rest.
    EXPECT_EQ(Button(LINK).GetTransform().LocalScale(), engine::Vec3(1.0f));
    PressGearAndWait();
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    EXPECT_EQ(Active(), std::vector<bool>(5, false));
}

TEST_F(SettingsPanelTest, HidingThePanelAtOnceSwitchesEveryButtonOffEvenWhileTheColumnUnfolds) {
    Build(SCALE);
    SettingsPanel::ShowPanel(true);
    // The first round hides a column that is fully unfolded, the second one that is a single step
    // into its unfold.
    for (const int stepsIntoTheUnfold : {20, 1}) {
        panel->SettingsButton();
        Step(stepsIntoTheUnfold);
        SettingsPanel::HidePanel(true);
        EXPECT_EQ(Active(), std::vector<bool>(5, false));
        EXPECT_FALSE(SettingsPanel::IsPanelActive());
        // Gives a leftover part of the unfold a full second in which to switch a button on again.
        Step(20);
        EXPECT_EQ(Active(), std::vector<bool>(5, false)) << "the stopped unfold brings nothing back";
        EXPECT_FALSE(panel->IsActiveSettingsButton());
        EXPECT_FALSE(panel->IsAnimationActive());
        SettingsPanel::ShowPanel(true);
    }
}

TEST_F(SettingsPanelTest, EachKindBringsTheButtonsToRestAndTakesThemAway) {
    const struct {
        const char* animation;
        // One number stands for each kind's progress: alpha for fade, x for position, scale for
        // scale. The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        float (*measure)(SettingsButtonBase&);
        float shown, hidden;
    } kinds[] = {
        {R"({"kind": "fade", "elementFadeDuration": 0.2, "showEasing": "Linear", "hideEasing": "Linear"})",
         [](SettingsButtonBase& b) { return b.GetObject().GetComponent<engine::CanvasGroup>()->alpha; }, 1.0f, 0.0f},
        {R"({"kind": "position", "elementMovementDuration": 0.2, "offsetPosition": 300,
             "showEasing": "SineOut", "hideEasing": "SineIn"})",
         [](SettingsButtonBase& b) { return b.rectTransform->anchoredPosition.x; }, 0.0f, 300.0f},
        {SCALE.c_str(), [](SettingsButtonBase& b) { return b.GetTransform().LocalScale().x; }, 1.0f, 0.0f},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.animation);
        Build(kind.animation);
        panel->SettingsButton();
        // Read before any frame has run, so the press itself must put the button at its starting
        // value; otherwise it would flash at rest for a frame.
        EXPECT_EQ(kind.measure(Button(SOUND)), kind.hidden) << "starts from the far end";
        Step(20);
        EXPECT_EQ(kind.measure(Button(SOUND)), kind.shown);
        EXPECT_EQ(kind.measure(Button(LINK)), kind.shown);
        PressGearAndWait();
        EXPECT_EQ(kind.measure(Button(SOUND)), kind.hidden);
        EXPECT_FALSE(Button(SOUND).GetObject().ActiveSelf());
    }
}

TEST_F(SettingsPanelTest, SoundOffIsSilentSoundOnClicksAtFullVolumeAndVibrationAndTheGhostSwitchOff) {
    Build(SCALE);
    PressGearAndWait();  // the toggles read their settings on their first frame
    // Returns -1 when no click is playing, which keeps a missing click apart from one played at
    // volume 0.
    const auto clickVolume = [] {
        for (const auto& source : AudioController::Instance()->activeSounds) {
            if (source->IsPlaying() && source->Clip() == AudioController::Sounds().buttonSound) return source->Volume();
        }
        return -1.0f;
    };
    AudioController::ReleaseSounds();
    Button(SOUND).OnClick();
    EXPECT_EQ(AudioController::GetVolume(), 0.0f);
    EXPECT_EQ(clickVolume(), 0.0f) << "the click comes after the volume went";
    // Clears the silent click of the first press, which clickVolume could otherwise find in place
    // of the new one.
    AudioController::ReleaseSounds();
    Button(SOUND).OnClick();
    EXPECT_EQ(AudioController::GetVolume(), 1.0f);
    EXPECT_EQ(clickVolume(), 1.0f);

    Button(VIBRATION).OnClick();
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
    // Icons are compared by address, and the cast to a reference throws std::bad_cast if the
    // button is not a toggle.
    EXPECT_EQ(dynamic_cast<SettingsToggleButton&>(Button(VIBRATION)).imageRef->icon, &engine::icons::VibrationOff);
    EXPECT_TRUE(GhostStore::Shown());
    Button(GHOST).OnClick();
    EXPECT_FALSE(GhostStore::Shown()) << "the ghost of the best run is hidden";
    EXPECT_EQ(dynamic_cast<SettingsToggleButton&>(Button(GHOST)).imageRef->icon, &menu_icons::GhostOff);
}

TEST_F(SettingsPanelTest, TheLinkOpensItsAddressAndTheConsentButtonTheConsentPanel) {
    std::vector<std::string> opened;
    // The launcher is shared by the whole process and this one refers to a local vector, so the
    // previous one is put back before the test ends.
    const auto previous = engine::SystemBrowser::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ads->consent = true;
    Build(SCALE);
    Button(LINK).OnClick();
    Button(CONSENT).OnClick();
    engine::SystemBrowser::SetLauncher(previous);
    // Exactly one address is expected, so the consent button must not go through the browser.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/rate"});
    EXPECT_EQ(ads->opened, 1);
}

TEST_F(SettingsPanelTest, ALinkThatCannotOpenSaysSoInAFloatingMessage) {
    FloatingMessage& message = *BuildFloatingMessageCanvas()->GetComponentInChildren<FloatingMessage>(true);
    message.Init();
    const auto previous = engine::SystemBrowser::SetLauncher([](const std::string&) { return false; });
    Build(SCALE);
    // Shows that the window starts hidden, so its being active later is due to the click.
    EXPECT_FALSE(message.windowRectTransform->GetObject().ActiveSelf());
    Button(LINK).OnClick();
    // Put back before the frames run, so the refusal has to be met inside OnClick itself.
    engine::SystemBrowser::SetLauncher(previous);
    Frames(2);
    EXPECT_TRUE(message.windowRectTransform->GetObject().ActiveSelf());
    EXPECT_EQ(message.floatingText->text, FloatingMessage::LINK_NOT_OPENED_MESSAGE);
}

}  // namespace
}  // namespace game
