// The consent panel: it opens by itself only on a first launch with consent asked, its answers are
// stored under "GDPR_STATE", and its links reach the browser only when they are web addresses.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/system_browser.h"
#include "game/ads/ads_manager.h"
#include "game/ads/gdpr_panel.h"
#include "tests/game/ads/ads_fixture.h"

namespace game {
namespace {

using ads_testing::AdsFixture;
using ads_testing::DummySettings;

// An empty storedAnswer means that nothing is written to the preferences before start-up. That
// differs from 0, which is a stored refusal: the refusal keeps the panel closed, while the empty
// state lets it open when consent is asked.
struct LaunchCase {
    bool consentAsked;
    std::optional<int> storedAnswer;
    bool opens;
};

class ConsentPanelOnLaunch : public AdsFixture, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(ConsentPanelOnLaunch, OpensOnlyWhenAskedAndNotYetAnswered) {
    const LaunchCase& test = GetParam();
    // The condition tests whether an answer is present, not its value, so a refusal of 0 is
    // written too. It has to be written before Start, because the check for opening the panel is
    // over by the time Start returns.
    if (test.storedAnswer) context.preferences.SetInt(AdsManager::GDPR_PREF_NAME, *test.storedAnswer);
    auto settings = DummySettings();
    settings->isGDPREnabled = test.consentAsked;
    Start(settings);
    EXPECT_EQ(GDPRPanel::IsPanelOpened(), test.opens);
    // The network is held back exactly while the question is open. With consent asked and no
    // answer the panel opens and the Dummy module is not initialised; in the other three cases it
    // is initialised by the end of Start.
    EXPECT_EQ(AdsManager::IsModuleInititalized(AdvertisingModules::Dummy), !test.opens);
}

INSTANTIATE_TEST_SUITE_P(Launches, ConsentPanelOnLaunch,
                         ::testing::Values(LaunchCase{true, std::nullopt, true}, LaunchCase{true, 0, false},
                                           LaunchCase{true, 1, false},
                                           LaunchCase{false, std::nullopt, false}));

class ConsentPanelTest : public AdsFixture {
protected:
    // The launcher records each address instead of starting a real browser, and returns true to
    // report a successful launch. It captures this, so it may stay installed only as long as the
    // fixture lives.
    ConsentPanelTest() {
        previous = engine::SystemBrowser::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The destructor body runs before the members are destroyed, so the recording launcher is
    // replaced while the vector it writes to still exists.
    ~ConsentPanelTest() override { engine::SystemBrowser::SetLauncher(previous); }

    void StartAsked(const std::string& privacyLink = "https://example.com/privacy") {
        auto settings = DummySettings();
        settings->isGDPREnabled = true;
        settings->privacyLink = privacyLink;
        settings->termsOfUseLink = "https://example.com/terms";
        Start(settings);
        // A failed ASSERT in a helper ends the helper, not the test that called it, so the calling
        // test would run on into its first Tap.
        ASSERT_TRUE(GDPRPanel::IsPanelOpened());
    }

    engine::SystemBrowser::Launcher previous;
    std::vector<std::string> opened;
};

TEST_F(ConsentPanelTest, EachAnswerIsStoredAndClosesThePanelAndTheSettingsCanOpenItAgain) {
    StartAsked();
    Tap("Decline");
    EXPECT_EQ(context.preferences.TryGetInt("GDPR_STATE"), std::optional<int>(0));
    EXPECT_FALSE(AdsManager::GetGDPRState());
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());

    // OpenWindow shows the panel although an answer is already stored; the stored answer only
    // stops the opening at launch. The second answer then overwrites the first, taking the
    // preference from 0 to 1.
    GDPRPanel::OpenWindow();
    ASSERT_TRUE(GDPRPanel::IsPanelOpened());
    Tap("Accept");
    EXPECT_EQ(context.preferences.TryGetInt("GDPR_STATE"), std::optional<int>(1));
    EXPECT_TRUE(AdsManager::GetGDPRState());
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
}

TEST_F(ConsentPanelTest, TheLinksOpenTheirAddressesInTheBrowser) {
    StartAsked();
    Tap("Privacy");
    Tap("Terms");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    EXPECT_TRUE(GDPRPanel::IsPanelOpened()) << "reading the terms is no answer";
}

TEST_F(ConsentPanelTest, ALinkThatIsNoWebAddressIsNotOpenedAndWarnsOnce) {
    StartAsked("file:///etc/passwd");
    Tap("Privacy");
    // The refused address must leave the recorded list empty and appear in a single warning, so a
    // change that logs at two levels of the call would fail here.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "file:///etc/passwd"), 1);
}

}  // namespace
}  // namespace game
