// The data files under faults a player's machine (or someone else on it) can arrange: links planted at the
// names the game writes, bad files kept aside again and again, files that exist but cannot be read, and
// writes the disk refuses for a while.
#include "engine/core/data_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/context.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// A test that must leave the victim alone compares its content with this text, so a write through
// a planted link shows up as a difference.
constexpr const char* VICTIM_TEXT = "someone else's file\n";
constexpr const char* GOOD_FILE =
    R"({"entries": {"coins": {"type": "int", "value": 5000}}, "format": "cardboard-rover preferences", "version": 1})";

// A file that is missing or cannot be opened reads as an empty text and not as a failure, so a
// comparison with the expected content still catches it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class DataFilesTest : public ::testing::Test {
protected:
    // The path is worked out from data on each call, so a test that points data at another folder
    // moves this along with it.
    fs::path Prefs() const { return data / engine::Preferences::FILE_NAME; }
    /// A file outside the data folder that a planted link points to.
    fs::path Victim() const { return outside.Path() / "victim.txt"; }
    /// A start of the game on the data folder that saves one change.
    int StartAndSave(int coins) {
        engine::Context context;
        engine::LogCapture log;
        context.preferences.Open(data);
        // The value is read before the change is made, so a call returns what the call before it
        // left on the disk, or -1 when there was nothing usable. The context ends with the
        // function, as it would at the end of a run.
        const int read = context.preferences.GetInt("coins", -1);
        context.preferences.SetInt("coins", coins);
        context.preferences.Flush();
        return read;
    }

    void SetUp() override { WriteText(Victim(), VICTIM_TEXT); }

    // data is set from folder.Path(), so folder has to be declared, and thereby built, before it.
    testing_support::TempFolder folder, outside;
    fs::path data = folder.Path();
};

TEST_F(DataFilesTest, LinksPlantedAtTheTemporaryAndKeptAsideNamesAreNeverWrittenThrough) {
    for (const char* name : {"preferences.json.tmp", "preferences.json.corrupt", "preferences.json.corrupt-1"})
        fs::create_symlink(Victim(), data / name);
    WriteText(Prefs(), "{not json");
    // The bad text must be moved aside before 7 is saved. The names corrupt and corrupt-1 are
    // taken by links, so the copy goes to corrupt-2.
    StartAndSave(7);
    EXPECT_EQ(ReadText(Victim()), VICTIM_TEXT);
    EXPECT_EQ(ReadText(data / "preferences.json.corrupt-2"), "{not json") << "the next free number";
    // symlink_status looks at the name itself; plain exists would follow a link and answer for the
    // victim.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "preferences.json.tmp"))) << "a leftover is removed";
    EXPECT_EQ(StartAndSave(8), 7);

    // The store's record and its copies go the same way.
    engine::Context context;
    const fs::path store = data / "StoreData.dat";
    fs::create_symlink(Victim(), data / "StoreData.dat.corrupt");
    fs::create_symlink(Victim(), data / "StoreData.dat.corrupt-1");
    WriteText(store, "garbage");
    context.dataFiles.Load(store, 1024);
    // KeepCorrupt returns a text that names the copy it made, and this one too has to pass over
    // the two planted links.
    EXPECT_NE(context.dataFiles.KeepCorrupt(store).find("StoreData.dat.corrupt-2"), std::string::npos);
    EXPECT_TRUE(context.dataFiles.Write(store, "record"));
    EXPECT_EQ(ReadText(Victim()), VICTIM_TEXT);
    EXPECT_EQ(ReadText(store), "record");
}

TEST_F(DataFilesTest, AFileThatIsALinkIsReadAndTheSaveReplacesTheLinkNotItsTarget) {
    WriteText(Victim(), GOOD_FILE);
    fs::create_symlink(Victim(), Prefs());
    {
        // The context lives in a block of its own, so this run is over before the files are looked
        // at and the next start begins.
        engine::Context context;
        engine::LogCapture log;
        context.preferences.Open(data);
        EXPECT_EQ(context.preferences.GetInt("coins"), 5000) << "the link is read";
        EXPECT_EQ(log.Count(LogLevel::Warning, Prefs().string() + "\" is a symbolic link"), 1);
        context.preferences.SetInt("coins", 5001);
        context.preferences.Flush();
    }
    EXPECT_EQ(ReadText(Victim()), GOOD_FILE) << "the file the link points to is never written";
    // The name now holds a file of its own with the changed value, which the next start confirms
    // by reading 5001 and not the victim's 5000.
    EXPECT_FALSE(fs::is_symlink(Prefs()));
    EXPECT_EQ(StartAndSave(0), 5001);
}

TEST_F(DataFilesTest, EachBadStartKeepsItsOwnCopyUpToABoundThatKeepsTheEarliest) {
    // Two starts more than there are numbers, so the last number has to be reused twice.
    const int starts = engine::DataFiles::KEPT_COPIES + 2;
    for (int i = 1; i <= starts; ++i) {
        // The save of the start before left a good file here; this spoils it again, with a text
        // that tells the starts apart.
        WriteText(Prefs(), "bad " + std::to_string(i));
        StartAndSave(i);
    }
    // With a bound of 5, for example, starts 1 to 4 would stay in copies 1 to 4, while copy 5
    // would be replaced by starts 6 and 7 and end as "bad 7".
    for (int n = 1; n < engine::DataFiles::KEPT_COPIES; ++n)
        EXPECT_EQ(ReadText(data / ("preferences.json.corrupt-" + std::to_string(n))), "bad " + std::to_string(n));
    EXPECT_EQ(ReadText(data / ("preferences.json.corrupt-" + std::to_string(engine::DataFiles::KEPT_COPIES))),
              "bad " + std::to_string(starts))
        << "the last copy holds the latest";
    EXPECT_FALSE(fs::exists(data / ("preferences.json.corrupt-" + std::to_string(starts))));
}

TEST_F(DataFilesTest, AFileThatExistsButCannotBeReadIsNamedKeptAsideAndNeverWrittenOver) {
    // make puts the obstacle at the path it is given, and reason is the part of the warning that
    // must explain it.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "it is a folder"},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
        {"a huge file", [](const fs::path& p) { WriteText(p, std::string(2 * 1024 * 1024, ' ')); },
         "larger than the 1 MB"},
        {"a file nobody may read",
         [](const fs::path& p) {
             // The text has to be written before the permissions are taken away, as the file
             // cannot be opened for writing afterwards.
             WriteText(p, GOOD_FILE);
             fs::permissions(p, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        if (std::string(test.reason) == "Permission denied" && ::geteuid() == 0) continue;  // root reads all
        // Each case gets a new folder, so no file kept aside by the case before can take the first
        // number. It is declared ahead of the context and so outlives it, including what the
        // context writes when it ends.
        testing_support::TempFolder scratch;
        data = scratch.Path();
        test.make(Prefs());
        engine::Context context;
        engine::LogCapture log;
        context.preferences.Open(data);
        // An assertion and not an expectation, because the checks below take the first line
        // without asking whether there is one.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(Prefs().string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(test.reason), std::string::npos) << log.Lines()[0].text;
        EXPECT_TRUE(fs::exists(fs::symlink_status(data / "preferences.json.unreadable-1"))) << "kept aside";
        context.preferences.SetInt("coins", 3);
        context.preferences.Flush();
        // A regular file at the name shows that the save went through once the obstacle had been
        // moved aside.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Prefs())));
    }
}

TEST_F(DataFilesTest, AnUnreadableFileThatCannotBeMovedAsideIsNotWrittenOverUntilItIs) {
    // Every kept-aside name taken and the last a folder with something in it: the FIFO cannot go there.
    for (int n = 1; n <= engine::DataFiles::KEPT_COPIES; ++n)
        fs::create_directories(data / ("preferences.json.unreadable-" + std::to_string(n)) / "x");
    // The FIFO stands for a preferences file that exists but cannot be read, in a folder where it
    // has nowhere to go.
    ASSERT_EQ(::mkfifo(Prefs().c_str(), 0600), 0);
    engine::Context context;
    engine::LogCapture log;
    context.preferences.Open(data);
    EXPECT_EQ(log.Count(LogLevel::Warning, "nothing is written over it"), 1);
    context.preferences.SetInt("coins", 3);
    context.preferences.Flush();
    // The save was asked for and held back: the FIFO is still there, and Saving() answers false as
    // long as the change has not reached the disk.
    EXPECT_TRUE(fs::is_fifo(Prefs()));
    EXPECT_FALSE(context.dataFiles.Saving());
    // Freeing the last number is enough, as it is the one that gets reused when all are taken.
    fs::remove_all(data / ("preferences.json.unreadable-" + std::to_string(engine::DataFiles::KEPT_COPIES)));
    // No frame is run in this test, so the retry has to be asked for. This one call moves the FIFO
    // aside and then writes the waiting change.
    context.dataFiles.RetryFailed(true);
    EXPECT_TRUE(context.dataFiles.Saving());
    EXPECT_TRUE(fs::is_fifo(data / ("preferences.json.unreadable-" + std::to_string(engine::DataFiles::KEPT_COPIES))));
    EXPECT_TRUE(fs::is_regular_file(Prefs()));
}

// A folder there blocked every later save (with a message naming the data folder), a FIFO hung the save.
TEST_F(DataFilesTest, AFolderOrAFifoAtTheOldTemporaryNameBlocksNoSave) {
    fs::create_directory(data / "preferences.json.tmp");
    StartAndSave(4);
    // Reading 4 shows that the first save worked with the folder in its way; in the same manner
    // the 6 read at the end vouches for the save made beside the FIFO.
    EXPECT_EQ(StartAndSave(5), 4);
    // remove accepts a name that is already gone, but mkfifo fails on one that is taken, so the
    // name has to be cleared first.
    fs::remove(data / "preferences.json.tmp");
    ASSERT_EQ(::mkfifo((data / "preferences.json.tmp").c_str(), 0600), 0);
    EXPECT_EQ(StartAndSave(6), 5);
    EXPECT_EQ(StartAndSave(7), 6);
}

TEST_F(DataFilesTest, AFailedWriteIsWrittenAgainUntilItWorksAndSayingSoOnceEachWay) {
    engine::Context context;
    engine::LogCapture log;
    std::vector<bool> told;
    context.dataFiles.OnSavingChanged().Subscribe([&](bool saving) { told.push_back(saving); });
    context.preferences.Open(data);
    // Nothing can be renamed over a folder: the disk refuses every write until it goes.
    fs::create_directory(Prefs());
    // Three changes, each with a frame of its own and none flushed by hand: all of them fail, and
    // only the last value, 3, matters later.
    for (int coins = 1; coins <= 3; ++coins) {
        context.preferences.SetInt("coins", coins);
        context.loop.RunFrame(0.01f);
    }
    // Twice the retry interval, so that at least one retry fails as well and would show if it were
    // announced or logged again.
    for (int frame = 0; frame < engine::DataFiles::RETRY_FRAMES * 2; ++frame) context.loop.RunFrame(0.01f);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(log.Count(LogLevel::Error, Prefs().string()), 1) << "one line, not one a frame";
    fs::remove(Prefs());
    // One full interval is enough for a retry to fall due after the folder has gone, wherever the
    // count stood.
    for (int frame = 0; frame < engine::DataFiles::RETRY_FRAMES; ++frame) context.loop.RunFrame(0.01f);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // The first context is still alive here, so the 3 must have come from the retry and not from a
    // write at its end.
    EXPECT_EQ(StartAndSave(0), 3) << "the last change is on the disk without another save";
}

TEST_F(DataFilesTest, TheEndOfTheRunWritesWhatFailed) {
    {
        engine::Context context;
        context.preferences.Open(data);
        context.preferences.SetInt("coins", 5000);
        context.preferences.Flush();
        // The good file with 5000 steps aside for a folder, which makes the second flush fail.
        // Both are then put back, and since no frame runs, only the end of the context can still
        // write 5163.
        fs::rename(Prefs(), data / "kept");
        fs::create_directory(Prefs());
        context.preferences.SetInt("coins", 5163);
        context.preferences.Flush();
        fs::remove(Prefs());
        fs::rename(data / "kept", Prefs());
    }
    EXPECT_EQ(StartAndSave(0), 5163);
}

// With HOME unset the data folder was ./data wherever the game was started, and a relative XDG_DATA_HOME
// was taken relative to it too.
TEST(DataFolder, IsTheAbsoluteXdgFolderElseTheHomeFolderFromTheEnvironmentOrTheUserDatabase) {
    const passwd* user = ::getpwuid(::getuid());
    // The entry is used on the next line, so a user without one has to end the test here.
    ASSERT_NE(user, nullptr);
    // The path keeps its own copy, since a later lookup may overwrite the entry that getpwuid
    // returned.
    const fs::path userHome = user->pw_dir;
    // A null pointer means that the variable is unset. An absolute XDG folder wins; a relative or
    // empty one is passed over for HOME, and when that is unset or relative too, the folder comes
    // from the user database.
    const struct {
        const char* xdg;
        const char* home;
        fs::path folder;
    } cases[] = {
        {"/x/share", "/h", "/x/share/cardboard-rover"},
        {"relative/share", "/h", "/h/.local/share/cardboard-rover"},
        {"", "/h", "/h/.local/share/cardboard-rover"},
        {nullptr, nullptr, userHome / ".local/share/cardboard-rover"},
        {"relative", "also-relative", userHome / ".local/share/cardboard-rover"},
    };
    const auto set = [](const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    };
    // The value is copied into a string because the pointer from getenv may no longer hold after
    // setenv. An unset variable stays distinct from an empty one.
    const auto saved = [](const char* name) { return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt; };
    // The environment belongs to the whole process, so both variables are kept here and put back
    // after the loop for the tests that follow.
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const auto& test : cases) {
        set("XDG_DATA_HOME", test.xdg);
        set("HOME", test.home);
        // An expectation lets the loop go on after a mismatch, so the variables are still restored
        // at the end.
        EXPECT_EQ(engine::Paths::DefaultDataFolder(), test.folder)
            << (test.xdg ? test.xdg : "(unset)") << ", " << (test.home ? test.home : "(unset)");
    }
    set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
