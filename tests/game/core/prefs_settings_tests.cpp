/*
 * Checks typed game settings that live in a preferences store under names such as settings_Coins:
 * their defaults, write-through, reload after a restart, type errors, and the reading of their
 * definitions from JSON. An asset holds the definitions and values; Init loads the stored values
 * and publishes the asset, after which the static getters and setters work on it and the setters
 * also write to the current context's store. A context must therefore exist before Init, and
 * destroying it withdraws the published asset, so a restart needs a new Init. ReadPrefsSettings
 * builds such an asset from a content file, or returns null and leaves its messages in the file.
 */
#include "game/core/prefs/settings.h"
#include "game/core/prefs/settings_content.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using Key = PrefsSettings::Key;
using FieldType = PrefsSettings::FieldType;

/// The game's definitions: vibration on, full volume, no coins, level 1.
std::shared_ptr<PrefsSettings> GameAsset() {
    auto asset = std::make_shared<PrefsSettings>();
    auto& s = asset->settings;
    // The last number of each entry is an index into the list for that entry's type, not into one
    // common list. Coins and CurrentLevelNumber are both Int, so they take intSettings[0] and
    // intSettings[1], while Vibration and Volume each start at 0 in their own lists.
    s.settingInfos = {{Key::Vibration, FieldType::Bool, 0},
                      {Key::Volume, FieldType::Float, 0},
                      {Key::Coins, FieldType::Int, 0},
                      {Key::CurrentLevelNumber, FieldType::Int, 1}};
    // The first value of a pair is the default, the second is the current value that Init fills
    // in. They differ for vibration, volume and level, so a getter that returned the second one
    // unfilled would fail the first-run test.
    s.boolSettings = {{true, false}};
    s.floatSettings = {{1.0f, 0.0f}};
    s.intSettings = {{0, 0}, {1, 0}};
    return asset;
}

// Keeps one data folder for the whole test while the context on it can be replaced, so that what
// one run stores is there for the next.
class PrefsSettingsTest : public ::testing::Test {
protected:
    /// A fresh process on the same data folder.
    std::unique_ptr<engine::Context> Restart() {
        // The old context must be gone before the new one opens the same folder. On the call from
        // SetUp there is none yet and the reset does nothing.
        context.reset();
        auto fresh = std::make_unique<engine::Context>();
        fresh->log.SetEchoToStderr(false);
        fresh->preferences.Open(folder.Path());
        return fresh;
    }
    void SetUp() override { context = Restart(); }

    // Declared before the context, so it is destroyed after it and the folder outlasts the store
    // opened on it.
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Context> context;
};

TEST_F(PrefsSettingsTest, FirstRunGivesDefaultsAndWritesNothing) {
    // The pointer returned here dies with this statement, and the getters below still work because
    // the published asset is kept alive by its own share.
    GameAsset()->Init();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 1.0f);
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 0);
    EXPECT_EQ(PrefsSettings::GetInt(Key::CurrentLevelNumber), 1);
    // HasKey asks the store, not the definitions: a setting can have a readable value and still
    // have no key.
    for (Key key : {Key::Vibration, Key::Volume, Key::Coins, Key::CurrentLevelNumber}) {
        EXPECT_FALSE(PrefsSettings::HasKey(key)) << PrefsSettings::KeyName(key);
    }
    EXPECT_TRUE(context->preferences.Entries().empty());
}

TEST_F(PrefsSettingsTest, ValuesWrittenThroughSurviveARestart) {
    GameAsset()->Init();
    PrefsSettings::SetInt(Key::Coins, 25);
    PrefsSettings::SetBool(Key::Vibration, false);
    PrefsSettings::SetFloat(Key::Volume, 0.25f);
    PrefsSettings::SetInt(Key::CurrentLevelNumber, 7);
    // Read from the store directly to pin down the stored form: int and float keep their own
    // types, while a bool becomes the text "True" or "False".
    EXPECT_EQ(context->preferences.TryGetInt("settings_Coins"), 25);
    EXPECT_EQ(context->preferences.TryGetString("settings_Vibration"), "False");
    EXPECT_EQ(context->preferences.TryGetFloat("settings_Volume"), 0.25f);

    context = Restart();
    // With the old asset withdrawn, the values read below can only have come from the folder.
    EXPECT_EQ(PrefsSettings::Published(), nullptr);
    GameAsset()->Init();
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 25);
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.25f);
    EXPECT_EQ(PrefsSettings::GetInt(Key::CurrentLevelNumber), 7);
    EXPECT_TRUE(PrefsSettings::HasKey(Key::Coins));
}

TEST_F(PrefsSettingsTest, BoolTextIsReadWithoutRegardToCase) {
    const std::pair<const char*, bool> cases[] = {{"True", true},   {"true", true},   {"TRUE", true},
                                                  {"False", false}, {"false", false}, {"fAlSe", false}};
    for (const auto& [text, expected] : cases) {
        context->preferences.SetString("settings_Vibration", text);
        // Each pass publishes a new asset on the same context, and its Init reads the text that
        // was just stored.
        GameAsset()->Init();
        EXPECT_EQ(PrefsSettings::GetBool(Key::Vibration), expected) << text;
    }
    // Any case is accepted on reading, but writing gives one spelling: the "fAlSe" left by the
    // last pass is replaced by "True".
    PrefsSettings::SetBool(Key::Vibration, true);
    EXPECT_EQ(context->preferences.TryGetString("settings_Vibration"), "True");
}

TEST_F(PrefsSettingsTest, WrongTypeRaisesTheErrorAndChangesNothing) {
    GameAsset()->Init();
    PrefsSettings::SetInt(Key::Coins, 40);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        PrefsSettings::GetFloat(Key::Coins);
        FAIL() << "no error";
    } catch (const IncorrectSettingsType& error) {
        EXPECT_STREQ(error.what(), "Incorrect settings type");
    }
    // 3.0f would fit an int without loss and is still refused; the setters do not convert between
    // types.
    EXPECT_THROW(PrefsSettings::SetFloat(Key::Coins, 3.0f), IncorrectSettingsType);
    EXPECT_THROW(PrefsSettings::SetBool(Key::Volume, true), IncorrectSettingsType);
    EXPECT_THROW(PrefsSettings::GetString(Key::Vibration), IncorrectSettingsType);
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 40);
    EXPECT_EQ(context->preferences.TryGetInt("settings_Coins"), 40);
    // Volume was never set in this test, so a refused write that still reached the store would
    // show up here as a key.
    EXPECT_FALSE(PrefsSettings::HasKey(Key::Volume));
}

TEST_F(PrefsSettingsTest, StoredEntryOfTheWrongFormOrOutOfRangeStartsFromTheDefault) {
    struct Case {
        const char* entry;
        engine::Preferences::Value stored;
    };
    // Three kinds of bad entry: text that is no bool ("maybe"); a value stored as another type,
    // even one that could be converted, such as the int 1 or the text "0.5" for Volume; and the
    // right type out of range, with Coins below 0, Volume outside 0 to 1 and the level below 1.
    // The last number is the smallest 32-bit int, written as a subtraction because 2147483648
    // alone does not fit an int.
    const Case cases[] = {{"settings_Vibration", std::string("maybe")},
                          {"settings_Vibration", 1},
                          {"settings_Volume", 1},
                          {"settings_Volume", std::string("0.5")},
                          {"settings_Coins", 2.5f},
                          {"settings_Coins", std::string("12")},
                          {"settings_Coins", -5},
                          {"settings_Volume", 1.5f},
                          {"settings_Volume", -0.25f},
                          {"settings_CurrentLevelNumber", 0},
                          {"settings_CurrentLevelNumber", -2147483647 - 1}};
    for (const Case& c : cases) {
        context = Restart();
        // The folder is shared by all the cases, so entries left by the previous one have to go
        // first.
        context->preferences.DeleteAll();
        // A valid neighbour that must survive the bad entry. In the two level cases the visit
        // below overwrites this 4 with the bad value.
        context->preferences.SetInt("settings_CurrentLevelNumber", 4);
        // Picks the setter by the exact type held in the variant, since the stored type is itself
        // what several cases test.
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::int32_t>) context->preferences.SetInt(c.entry, value);
                if constexpr (std::is_same_v<V, float>) context->preferences.SetFloat(c.entry, value);
                if constexpr (std::is_same_v<V, std::string>) context->preferences.SetString(c.entry, value);
            },
            c.stored);
        // Capturing starts after the store is prepared, so the counts cover Init alone.
        engine::LogCapture capture;
        GameAsset()->Init();
        // Together the two counts say that there is exactly one warning and that it names the bad
        // entry.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1) << c.entry;
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, c.entry), 1) << c.entry;
        EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
        EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 1.0f);
        EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 0);
        if (std::string_view(c.entry) == "settings_CurrentLevelNumber")
            EXPECT_EQ(PrefsSettings::GetInt(Key::CurrentLevelNumber), 1);
        else
            EXPECT_EQ(PrefsSettings::GetInt(Key::CurrentLevelNumber), 4) << "a good entry beside it still loads";
    }
}

TEST_F(PrefsSettingsTest, RemoveKeyKeepsTheValueUntilTheNextLoadAndSaveWritesItBack) {
    // Kept in a variable here because Save and Load are called on the asset itself.
    auto asset = GameAsset();
    asset->Init();
    PrefsSettings::SetInt(Key::Coins, 90);
    PrefsSettings::RemoveKey(Key::Coins);
    EXPECT_FALSE(PrefsSettings::HasKey(Key::Coins));
    // RemoveKey clears only the stored entry; the value in memory stays at 90.
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 90);
    asset->Save();  // writes every value back, the removed one included
    EXPECT_EQ(context->preferences.TryGetInt("settings_Coins"), 90);
    EXPECT_EQ(context->preferences.TryGetString("settings_Vibration"), "True");
    PrefsSettings::RemoveKey(Key::Coins);
    // With the entry removed again, Load finds nothing stored and puts the default 0 in place of
    // the 90 in memory.
    asset->Load();
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 0);
}

TEST_F(PrefsSettingsTest, TextFormedTypesRoundTripThroughTheStore) {
    // The game's keys use only Bool, Float and Int; an asset may give any key any type.
    auto makeAsset = [] {
        auto asset = std::make_shared<PrefsSettings>();
        auto& s = asset->settings;
        s.settingInfos = {{Key::Vibration, FieldType::Long, 0},
                          {Key::Volume, FieldType::Double, 0},
                          {Key::Coins, FieldType::String, 0},
                          {Key::CurrentLevelNumber, FieldType::DateTime, 0}};
        // Every type has its own list, so the four entries above can all use index 0.
        s.longSettings = {{-1, 0}};
        s.doubleSettings = {{0.5, 0}};
        s.stringSettings = {{"none", ""}};
        s.dateTimeSettings = {{"", ""}};
        return asset;
    };
    makeAsset()->Init();
    EXPECT_EQ(PrefsSettings::GetLong(Key::Vibration), -1);
    // A leap day with one-digit minutes and seconds, so the stored text also shows the zero
    // padding in "23:05:09".
    const auto moment = std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) + std::chrono::hours(23) +
                        std::chrono::minutes(5) + std::chrono::seconds(9);
    // This is 2^53 + 1, which a double cannot hold: a detour through double would come back as
    // 9007199254740992.
    PrefsSettings::SetLong(Key::Vibration, 9007199254740993LL);
    PrefsSettings::SetDouble(Key::Volume, 0.1);
    PrefsSettings::SetString(Key::Coins, "a b");
    PrefsSettings::SetDateTime(Key::CurrentLevelNumber, moment);
    EXPECT_EQ(context->preferences.TryGetString("settings_Vibration"), "9007199254740993");
    EXPECT_EQ(context->preferences.TryGetString("settings_CurrentLevelNumber"), "2024-02-29 23:05:09");

    context = Restart();
    makeAsset()->Init();
    EXPECT_EQ(PrefsSettings::GetLong(Key::Vibration), 9007199254740993LL);
    // Compared exactly, so the stored text must carry enough digits to give back the same double.
    EXPECT_EQ(PrefsSettings::GetDouble(Key::Volume), 0.1);
    EXPECT_EQ(PrefsSettings::GetString(Key::Coins), "a b");
    EXPECT_EQ(PrefsSettings::GetDateTime(Key::CurrentLevelNumber), moment);

    // The text has the right form but names a day that does not exist. The getter then gives
    // nullopt and does not roll over into March.
    PrefsSettings::SetDateTime(Key::CurrentLevelNumber, std::string("2024-02-30 00:00:00"));
    EXPECT_EQ(PrefsSettings::GetDateTime(Key::CurrentLevelNumber), std::nullopt);
}

TEST(PrefsSettingsContentTest, TheGameFileGivesTheDefaults) {
    engine::Context context;
    // Reads the game's real content file, so a change to the defaults there has to be matched
    // below.
    engine::ContentFile file =
        engine::ContentFile::Load(std::filesystem::path(CR_SOURCE_DIR) / "content/prefs.json");
    std::shared_ptr<PrefsSettings> asset = ReadPrefsSettings(file);
    ASSERT_TRUE(asset) << (file.Errors().empty() ? "" : file.Errors().front());
    asset->Init();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 1.0f);
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), 0);
    EXPECT_EQ(PrefsSettings::GetInt(Key::CurrentLevelNumber), 1);
}

TEST(PrefsSettingsContentTest, MalformedDefinitionsAreNamedOneLineEach) {
    // Three valid entries that follow the one under test, so the fault lies in what is put before
    // them. Used alone, they make the case where Vibration is missing.
    const std::string rest = R"({"key": "Volume", "type": "Float", "default": 1},
                                {"key": "Coins", "type": "Int", "default": 0},
                                {"key": "CurrentLevelNumber", "type": "Int", "default": 1})";
    // Each pair holds the entries and a piece of the first error they must cause. Where Volume
    // defaults to 2 and the level to 0, both are out of range, and the expected text is the one
    // for the earlier entry, settings[1].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"key": "Vibration", "type": "Float", "default": 1}, )" + rest,
         "prefs.json: settings[0].type: Vibration must be Bool: the game reads it as that type"},
        {R"({"key": "Vibrato", "type": "Bool", "default": true}, )" + rest, "settings[0].key"},
        {R"({"key": "Vibration", "type": "Bool", "default": "yes"}, )" + rest, "settings[0].default"},
        {R"({"key": "Vibration", "type": "Bool", "default": true, "defualt": 1}, )" + rest,
         "settings[0].defualt"},
        {R"({"key": "Vibration", "type": "Bool"}, )" + rest,
         "settings[0].default: required field is missing"},
        {rest, "prefs.json: settings: no entry for Vibration"},
        {R"({"key": "Vibration", "type": "Bool", "default": true}, {"key": "Volume", "type": "Float", "default": 2},
            {"key": "Coins", "type": "Int", "default": 0}, {"key": "CurrentLevelNumber", "type": "Int", "default": 0})",
         "settings[1].default"},
        {R"({"key": "Vibration", "type": "Bool", "default": true}, {"key": "Vibration", "type": "Bool", "default": true},
           )" +
             rest,
         "settings[1].key: Vibration is defined twice"},
    };
    for (const auto& [entries, expected] : cases) {
        engine::Context context;
        engine::ContentFile file =
            engine::ContentFile::Parse("prefs.json", R"({"settings": [)" + entries + "]}");
        EXPECT_EQ(ReadPrefsSettings(file), nullptr) << expected;
        ASSERT_FALSE(file.Errors().empty()) << expected;
        // Looks only at the first error, so the order in which the reader checks things matters
        // here.
        EXPECT_NE(file.Errors().front().find(expected), std::string::npos) << file.Errors().front();
    }
}

}  // namespace
}  // namespace game
