/*
 * Checks that preferences survive being written to a folder and read back, and that bad files, bad
 * entries and failed writes cost as little as possible. Most tests open a store on a temporary
 * folder, change it, let a frame's end or Flush write it, then look at the file or at a second
 * context opened on the same folder. Log captures are created before Open so that they also count
 * what opening reports. The number ranges are checked on the parser directly, without a folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fstream>

#include "engine/core/context.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::LogLevel;

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// text also proves that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Preferences, SurviveAFreshContextWithTheirTypes) {
    testing_support::TempFolder folder;
    {
        engine::Context context;
        context.preferences.Open(folder.Path());
        context.preferences.SetInt("coins", 25);
        context.preferences.SetFloat("volume", 0.3f);
        context.preferences.SetString("flag", "True");
        // Values the file's text must escape or keep exactly.
        context.preferences.SetString("quote \"and\" \\ back", "line\nbreak\ttab \"q\" \\ caf\u00e9");
        // A third has no exact binary or short decimal form, so the exact comparison below fails
        // if the file keeps too few digits.
        context.preferences.SetFloat("third", 1.0f / 3.0f);
        context.preferences.SetInt("lowest", INT32_MIN);
        context.loop.RunFrame(0.01f);
        EXPECT_FALSE(context.preferences.HasPendingChanges()) << "written by the end of the frame";
    }
    engine::Context context;
    context.preferences.Open(folder.Path());
    EXPECT_EQ(context.preferences.GetInt("coins"), 25);
    EXPECT_EQ(context.preferences.GetFloat("volume"), 0.3f);
    EXPECT_EQ(context.preferences.GetString("flag"), "True");
    EXPECT_EQ(context.preferences.GetString("quote \"and\" \\ back"), "line\nbreak\ttab \"q\" \\ caf\u00e9");
    EXPECT_EQ(context.preferences.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(context.preferences.GetInt("lowest"), INT32_MIN);
    EXPECT_FALSE(context.preferences.TryGetFloat("coins")) << "an int entry is not a float entry";
    // An entry of another type counts as absent for this getter, so the caller's default comes
    // back rather than 25 converted.
    EXPECT_EQ(context.preferences.GetFloat("coins", 7.0f), 7.0f);
    context.preferences.DeleteKey("coins");
    EXPECT_FALSE(context.preferences.HasKey("coins"));
}

TEST(Preferences, ACorruptFileIsKeptAsideWithOneWarningAndTheStoreStartsEmpty) {
    // In turn: JSON cut off in the middle, valid JSON whose root is not an object, and bytes that
    // are not JSON at all.
    const char* damaged[] = {"{\"entries\": {\"coins\": {\"type\": \"int\", \"val", "[1, 2]", "\x01\x02garbage"};
    for (const char* text : damaged) {
        testing_support::TempFolder folder;
        const auto file = folder.Path() / engine::Preferences::FILE_NAME;
        std::ofstream(file) << text;
        engine::Context context;
        engine::LogCapture capture;
        context.preferences.Open(folder.Path());
        EXPECT_TRUE(context.preferences.Entries().empty());
        EXPECT_EQ(capture.Count(LogLevel::Warning, file.string()), 1) << text;
        EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), text);
        context.preferences.SetInt("coins", 1);
        context.preferences.Flush();
        EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), text) << "the kept copy is never overwritten by a save";
    }
}

TEST(Preferences, AMalformedEntryIsDroppedAloneAndTheOriginalIsKept) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / engine::Preferences::FILE_NAME;
    // Valid JSON throughout; only the second value contradicts its declared type, so the damage is
    // confined to one entry.
    const std::string text =
        R"({"entries": {"good": {"type": "int", "value": 3}, "bad": {"type": "int", "value": "three"}}})";
    std::ofstream(file) << text;
    engine::Context context;
    engine::LogCapture capture;
    context.preferences.Open(folder.Path());
    EXPECT_EQ(context.preferences.GetInt("good"), 3);
    EXPECT_FALSE(context.preferences.HasKey("bad"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "entries.bad"), 1);
    EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), text);
}

// A float past the float range used to be read as an infinity, which the file cannot hold (the fuzzer's
// find), and an int past the int64 range wrapped round to a small number.
TEST(Preferences, ANumberOutsideItsTypesRangeIsDropped) {
    // An empty read means the entry must be dropped. The largest float is about 3.40282347e38, so
    // that text is kept while -3.4028236e38 already rounds to minus infinity. For int, 2147483648
    // is one past the top of the 32-bit range, and -2147483648 is exactly its bottom.
    const struct {
        const char* entry;
        std::optional<engine::Preferences::Value> read;
    } cases[] = {
        {R"({"type": "float", "value": 1e39})", std::nullopt},
        {R"({"type": "float", "value": -3.4028236e38})", std::nullopt},
        {R"({"type": "float", "value": 3.40282347e38})", 3.40282347e38f},
        {R"({"type": "int", "value": 18446744073709551615})", std::nullopt},
        {R"({"type": "int", "value": 2147483648})", std::nullopt},
        {R"({"type": "int", "value": -2147483648})", INT32_MIN},
    };
    for (const auto& test : cases) {
        const auto file =
            engine::Preferences::ParseFile(std::string(R"({"entries": {"n": )") + test.entry + "}}");
        ASSERT_TRUE(file) << test.entry;
        if (test.read) {
            EXPECT_EQ(file->entries, (engine::Preferences::EntryMap{{"n", *test.read}})) << test.entry;
            std::string written;
            engine::Preferences::AppendFile(written, file->entries);
            // Writing the kept value and parsing it again must give the same entries, so the
            // limits survive a save as well as a load.
            EXPECT_EQ(engine::Preferences::ParseFile(written)->entries, file->entries) << written;
        } else {
            EXPECT_TRUE(file->entries.empty()) << test.entry;
            EXPECT_EQ(file->dropped, std::vector<std::string>{"n"}) << test.entry;
        }
    }
}

TEST(Preferences, AnUnwritableFolderGivesOneErrorAndKeepsChangesInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write into a read-only folder";
    testing_support::TempFolder folder;
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    engine::Context context;
    engine::LogCapture capture;
    context.preferences.Open(folder.Path());
    // Each frame has a fresh change to write and fails again, yet the error may be logged just
    // once; the last value set is 2.
    for (int i = 0; i < 3; ++i) {
        context.preferences.SetInt("coins", i);
        context.loop.RunFrame(0.01f);
    }
    EXPECT_EQ(context.preferences.GetInt("coins"), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error, folder.Path().string()), 1);
}

TEST(Preferences, AFolderThatIsAFileGivesOneErrorAndKeepsChangesInMemory) {
    // Works as root too: nobody can create a file inside a regular file.
    testing_support::TempFolder folder;
    const auto blocker = folder.Path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    engine::Context context;
    engine::LogCapture capture;
    context.preferences.Open(blocker);
    context.preferences.SetInt("coins", 5);
    context.loop.RunFrame(0.01f);
    context.preferences.SetInt("coins", 6);
    context.loop.RunFrame(0.01f);
    EXPECT_EQ(context.preferences.GetInt("coins"), 6);
    // Counts errors of every kind, so neither the failed open nor the two failed saves may add a
    // second one.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Preferences, AWriteNeverLeavesAHalfFile) {
    testing_support::TempFolder folder;
    engine::Context context;
    context.preferences.Open(folder.Path());
    context.preferences.SetString("long", std::string(100000, 'x'));
    context.preferences.Flush();
    // The temporary file beside the real one must be gone once Flush returns.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.tmp"));
    // A second context has nothing in memory, so the full length can only have come from the file.
    engine::Context reader;
    reader.preferences.Open(folder.Path());
    EXPECT_EQ(reader.preferences.GetString("long").size(), 100000u);
}

}  // namespace
