// The ads settings file and the shipped start-up file: every problem of ads.json is one line naming the
// file, the JSON path and the problem; init.json starts the ads and the floating message with the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/ads/ads_data.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_startup.h"
#include "game/ads/gdpr_panel.h"
#include "game/core/startup/initialiser.h"
#include "game/core/startup/initialiser_content.h"
#include "game/core/prefs/settings.h"
#include "game/core/startup/scene_loader.h"
#include "game/ads/ads_settings_override.h"
#include "game/core/tween/tween.h"
#include "game/ui/floating_message.h"

namespace game {
namespace {

// CR_SOURCE_DIR comes from the build, so these tests read the shipped files in the source tree
// whatever folder they are run from. Editing those files can therefore change a result here
// without any code changing.
const std::filesystem::path CONTENT = std::filesystem::path(CR_SOURCE_DIR) / "content";

TEST(AdsContentTest, TheShippedSettingsServeEveryKindFromThePlaceholderAndAskForConsent) {
    engine::Context context;
    engine::ContentFile file = engine::ContentFile::Load(CONTENT / "ads.json");
    const auto settings = ReadAdsData(file);
    // A null result has to come with at least one error line. The streamed text is evaluated only
    // when the assertion fails, so front() is not called on the empty list of a successful read.
    ASSERT_NE(settings, nullptr) << file.Errors().front();
    EXPECT_EQ(settings->BannerType(), AdvertisingModules::Dummy);
    EXPECT_EQ(settings->InterstitialType(), AdvertisingModules::Dummy);
    EXPECT_EQ(settings->RewardedVideoType(), AdvertisingModules::Dummy);
    EXPECT_TRUE(settings->IsGDPREnabled());
    // Strictly positive, because a delay of zero means no spacing between interstitials.
    EXPECT_GT(settings->InterstitialShowingDelay(), 0.0f);
}

TEST(AdsContentTest, TheAdMobVariantServesEveryKindThroughAdMobOnTheSampleUnits) {
    engine::Context context;
    engine::ContentFile file = engine::ContentFile::Load(CONTENT / "ads-admob.json");
    const auto settings = ReadAdsData(file);
    ASSERT_NE(settings, nullptr) << file.Errors().front();
    EXPECT_EQ(settings->BannerType(), AdvertisingModules::AdMob);
    EXPECT_EQ(settings->InterstitialType(), AdvertisingModules::AdMob);
    EXPECT_EQ(settings->RewardedVideoType(), AdvertisingModules::AdMob);
    // Compared with the constant rather than a copied literal, so putting another unit in the
    // variant file fails here.
    EXPECT_EQ(settings->AdMobSettings().androidInterstitialID, AdMobData::ANDROID_INTERSTITIAL_TEST_ID);
    EXPECT_GT(settings->AdMobSettings().testNetwork.loadLatency, 0.0);
}

// Each row holds the option text, the scripts it should give and the start of the expected
// refusal, where an empty refusal means the text is accepted. "banner=" is accepted and must leave
// an entry with an empty script, which map equality tells apart from having no banner entry at
// all.
TEST(AdsContentTest, CommandLineFailureScriptsAreReadPerKindOrRefusedWithTheReason) {
    using engine::AdKind;
    const std::tuple<const char*, std::map<AdKind, std::string>, const char*> cases[] = {
        {"interstitial=xxo,rewarded=x", {{AdKind::Interstitial, "xxo"}, {AdKind::Rewarded, "x"}}, ""},
        {"banner=", {{AdKind::Banner, ""}}, ""},
        {"video=x", {}, "'video=x' is not KIND=SCRIPT"},
        {"interstitial", {}, "'interstitial' is not KIND=SCRIPT"},
        {"rewarded=xo2", {}, "'xo2' is not a script"},
    };
    for (const auto& [text, expected, problem] : cases) {
        // A new map for each row, so scripts parsed from one text cannot satisfy or spoil the
        // comparison of the next.
        std::map<AdKind, std::string> failures;
        const std::string answer = ParseAdFailures(text, failures);
        EXPECT_TRUE(answer.starts_with(problem)) << text << ": " << answer;
        // The prefix check above cannot catch an unexpected refusal, since every string starts
        // with an empty one. Comparing emptiness closes that gap: if "banner=" were refused, the
        // prefix check would still pass, but false would not equal true here.
        EXPECT_EQ(answer.empty(), std::string(problem).empty()) << text;
        // The map is compared only for accepted texts, so the empty maps in the refused rows are
        // placeholders and promise nothing about what a refusal leaves behind.
        if (answer.empty()) {
            EXPECT_EQ(failures, expected) << text;
        }
    }
}

TEST(AdsContentTest, EachProblemIsOneLineNamingThePath) {
    // The fields the rows share, without braces and without bannerType, so that each row can add
    // its own. Two rows cut it by searching for a field name, which makes the field order matter:
    // moving "isGDPREnabled" or "privacyLink" changes what those rows contain.
    const std::string valid =
        R"("interstitialType": "Dummy", "rewardedVideoType": "Dummy", "interstitialShowingDelay": 30,
           "isGDPREnabled": true, "privacyLink": "https://a.example/p", "termsOfUseLink": "https://a.example/t")";
    // The row with the delay of -1 keeps only the part of the shared text from "isGDPREnabled" on,
    // because the part before it already sets the delay to 30 and the key would appear twice. The
    // ftp row keeps the part before "privacyLink", trailing comma included, and then writes both
    // links itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bannerType": 7, )" + valid + "}", "ads.json: bannerType: expected a string, found 7"},
        {R"({"bannerType": "Dummy", "dummyContainer": {"bannerPosition": "Left"}, )" + valid + "}",
         "ads.json: dummyContainer.bannerPosition: expected one of \"Bottom\", \"Top\""},
        {R"({"bannerType": "Dummy", "interstitialShowingDelay": -1, )" +
             valid.substr(valid.find("\"isGDPR")) + "}",
         "ads.json: interstitialShowingDelay:"},
        {R"({"bannerType": "Dummy", )" + valid.substr(0, valid.find("\"privacyLink")) +
             R"("privacyLink": "ftp://a.example/p", "termsOfUseLink": "https://a.example/t"})",
         "ads.json: privacyLink: expected an http or https address"},
        {R"({"bannerType": "Dummy", "systemLog": true, )" + valid + "}",
         "ads.json: systemLog: unknown field"},
        {R"({"bannerType": "Dummy"})", "ads.json: isGDPREnabled: required field is missing"},
        {R"({"bannerType": "AdMob", "adMobContainer": {"testNetwork": {"failures": )"
         R"({"interstitial": "xx1"}}}, )" + valid + "}",
         "ads.json: adMobContainer.testNetwork.failures.interstitial: expected a script of 'x'"},
        {R"({"bannerType": "AdMob", "adMobContainer": {"bannerType": "Huge"}, )" + valid + "}",
         "ads.json: adMobContainer.bannerType: expected one of \"Banner\""},
    };
    for (const auto& [text, expected] : cases) {
        engine::Context context;
        engine::ContentFile file = engine::ContentFile::Parse("ads.json", text);
        EXPECT_EQ(ReadAdsData(file), nullptr) << text;
        ASSERT_FALSE(file.Errors().empty()) << text;
        // Any line may match, not just the first, because a row can have more than one problem:
        // the one holding only bannerType lacks several fields, yet names just isGDPREnabled.
        bool found = false;
        for (const std::string& line : file.Errors()) found = found || line.starts_with(expected);
        EXPECT_TRUE(found) << "no line starts with: " << expected
                           << "\nfirst line: " << file.Errors().front();
    }
}

// An unknown network name is milder than a value of the wrong type: the number 7 as bannerType
// makes the whole read return null, while "Unity" costs only the interstitials and leaves the
// banner and rewarded choices as written.
TEST(AdsContentTest, ANetworkNoHandlerAnswersToIsOneLoggedErrorAndSwitchesThatKindOff) {
    engine::Context context;
    // Created before the read, since the error is logged while the settings are being read.
    engine::LogCapture capture;
    engine::ContentFile file = engine::ContentFile::Parse(
        "ads.json", R"({"bannerType": "Dummy", "interstitialType": "Unity", "rewardedVideoType": "AdMob",
                       "interstitialShowingDelay": 30, "isGDPREnabled": false,
                       "privacyLink": "https://a.example/p", "termsOfUseLink": "https://a.example/t"})");
    const auto settings = ReadAdsData(file);
    ASSERT_NE(settings, nullptr) << "the game starts without those adverts: " << file.Errors().front();
    EXPECT_EQ(settings->BannerType(), AdvertisingModules::Dummy);
    EXPECT_EQ(settings->InterstitialType(), AdvertisingModules::Disable);
    EXPECT_EQ(settings->RewardedVideoType(), AdvertisingModules::AdMob);
    // Counts lines of every level, so an extra warning or info line fails too. It is an assertion
    // because the checks below index the first line.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              R"(ads.json: interstitialType: no ad network named "Unity" (expected one of "Disable", "Dummy", )"
              R"("AdMob", "OrbitAds", "IronSource"); these adverts are switched off)");
}

// The last row drops the final letter of AdsManagerInitModule but expects the name of a different
// module. The error must therefore list the known names, and repeating the misspelt one would not
// be enough.
TEST(AdsContentTest, ModuleEntriesNameRegisteredTemplatesAndTheirSettingsFile) {
    engine::Context context;
    // Has to come before the parsing, because the rows are judged against the registered modules
    // and templates.
    RegisterAdsStartup();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"initModules": [{"module": "AdsManagerInitModule", "settings": "ads.json", "dummyCanvas": "Nope"}]})",
         "init.json: initModules[0].dummyCanvas: no template named \"Nope\" is registered"},
        {R"({"initModules": [{"module": "AdsManagerInitModule", "settings": "missing.json"}]})",
         "missing.json"},
        {R"({"initModules": [{"module": "FloatingMessageInitModule", "canvas": "Nope"}]})",
         "init.json: initModules[0].canvas: no template named \"Nope\" is registered"},
        {R"({"initModules": [{"module": "AdsManagerInitModul"}]})", "\"FloatingMessageInitModule\""},
    };
    for (const auto& [text, expected] : cases) {
        engine::ContentFile file = engine::ContentFile::Parse("init.json", text);
        // The problems are gathered in this list rather than read from the init.json object, since
        // a row can fail on a second file, such as the missing settings file.
        std::vector<std::string> errors;
        EXPECT_EQ(ReadStartupContent(file, CONTENT, errors).initSettings, nullptr) << text;
        bool found = false;
        // Searches inside the line instead of at its start, because the module name expected by
        // the last row is only part of a longer message.
        for (const std::string& line : errors) found = found || line.find(expected) != std::string::npos;
        EXPECT_TRUE(found) << "no line holds: " << expected
                           << "\nfirst line: " << (errors.empty() ? "" : errors.front());
    }
}

TEST(AdsContentTest, TheShippedStartUpBringsEveryServiceUpAndLoadsTheGameSceneBehindTheFade) {
    engine::Context context;
    // Opened before registration, so that the check at the end covers warnings and errors from the
    // whole start-up.
    engine::LogCapture capture;
    context.screen.SetSize(1080, 1920);
    context.scenes.Register("Game", [] { engine::Object::Create("Level"); });
    RegisterAdsStartup();
    const std::vector<std::string> errors = RegisterFirstScene(CONTENT);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Registering has only made the scene known by name. Loading it is what creates the start-up
    // object that the checks below look at.
    ASSERT_TRUE(context.scenes.LoadNow(FIRST_SCENE_NAME));

    engine::Object* startup = Initialiser::InitialiserObject();
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(Tween::Instance(), startup->GetComponent<Tween>());
    EXPECT_EQ(SceneLoader::Instance(), startup->GetComponent<SceneLoader>());
    ASSERT_NE(PrefsSettings::Published(), nullptr);
    EXPECT_EQ(PrefsSettings::GetInt(PrefsSettings::Key::CurrentLevelNumber), 1);
    EXPECT_EQ(context.screen.TargetFrameRate(), 60);
    // Checked before any frame has run, so this is what the loader reports at once. That the scene
    // is really active is checked after the frames below.
    EXPECT_EQ(SceneLoader::CurrentScene(), "Game");
    ASSERT_NE(SceneLoader::Instance()->FadePanelImage(), nullptr);
    EXPECT_TRUE(SceneLoader::Instance()->FadePanelImage()->GetObject().ActiveSelf());

    // Sixty frames of a sixtieth make one second, in which the scene change finishes and the
    // modules have come up.
    for (int frame = 0; frame < 60; ++frame) context.loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "Game");
    EXPECT_NE(context.world.Find("Level"), nullptr);
    EXPECT_TRUE(AdsManager::IsInitialized());
    ASSERT_NE(AdsManager::DummyController(), nullptr);
    EXPECT_TRUE(AdsManager::DummyController()->GetObject().GetTransform().IsChildOf(
        Initialiser::InitialiserObject()->GetTransform()))
        << "the placeholder canvas survives scene loads with the start-up object";
    ASSERT_NE(FloatingMessage::Published(), nullptr);
    EXPECT_TRUE(GDPRPanel::IsPanelOpened()) << "a first launch asks for consent";
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
