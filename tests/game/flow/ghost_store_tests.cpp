// The best run of a level as its ghost keeps it: poses between samples, which run is kept, the file it is
// written to and read back from, and what a damaged, foreign or oversized file costs (one warning, no ghost).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "game/flow/ghost_run.h"
#include "game/flow/ghost_store.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using game::GhostRun;
using game::GhostStore;

/// A run of `samples` samples of a body and a wheel moving along x at `speed`, the wheel turning.
GhostRun ARun(bool finished, float time, float distance, std::size_t samples = 3, float speed = 2.0f) {
    // Time and distance are taken as given and not derived from the poses, so the ranking tests
    // can pair them freely.
    GhostRun run;
    run.level = "level-07";
    run.finished = finished;
    run.time = time;
    run.distance = distance;
    run.pieces = {{"body", engine::Quat(1, 0, 0, 0)}, {"wheel", glm::angleAxis(0.5f, engine::Vec3(1, 0, 0))}};
    // Poses lie flat in one list, sample by sample with the body before the wheel, so 3 samples
    // make 6 poses. At the default speed x grows by 0.2 per sample, while the body turns by 10
    // degrees and the wheel by 170.
    for (std::size_t i = 0; i < samples; ++i) {
        const float x = speed * GhostRun::SAMPLE_INTERVAL * static_cast<float>(i);
        run.poses.push_back({{x, 1.0f, 0.5f}, 10.0f * static_cast<float>(i)});
        run.poses.push_back({{x - 0.8f, 0.6f, -0.55f}, 170.0f * static_cast<float>(i)});
    }
    return run;
}

// Only the name is filled in. It has to match the level written by ARun, and it also gives the
// ghost file its name.
game::Level LevelNamed(const char* name = "level-07") {
    game::Level level;
    level.name = name;
    return level;
}

TEST(GhostRun, APoseBetweenTwoSamplesLiesBetweenThemAndTheLastOneIsHeld) {
    const GhostRun run = ARun(false, 0.2f, 0.4f);
    // Half way between the first two samples, which are 0.1 s apart: x lies between 0 and 0.2, the
    // angle between 0 and 10.
    const game::GhostPose half = run.PoseAt(0, 0.05f);
    EXPECT_NEAR(half.position.x, 0.1f, 1e-5f);
    EXPECT_NEAR(half.angle, 5.0f, 1e-4f);
    // 170 to 340 degrees is a turn of 170, not back through -190.
    EXPECT_NEAR(run.PoseAt(1, 0.15f).angle, 255.0f, 1e-3f);
    // Far beyond the end the last sample stays, at x = 2 * 0.2. Three samples span two intervals,
    // hence the length of 0.2 s below.
    EXPECT_NEAR(run.PoseAt(0, 9.0f).position.x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(run.Length(), 0.2f);
    // A turn about z of the piece's rotation at the launch.
    const engine::Quat rotation = run.Rotation(1, {{0, 0, 0}, 90.0f});
    // The turn about z stands on the left, so it is applied after the piece's rotation at the
    // launch. Swapping the factors would turn about the piece's own axis.
    const engine::Quat expected = glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 0, 1)) * run.pieces[1].turn;
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(glm::abs(glm::dot(rotation, expected)), 1.0f, 1e-5f);
}

TEST(GhostRun, AFinishBeatsAnyFallTheQuickerFinishAndTheLongerFallWin) {
    // Finishing outranks both numbers: 30 s over 10 units beats a fall of 90. Two finishes are
    // compared by time and two falls by distance, even when the longer fall was the quicker run.
    // Equal runs do not beat each other, so the kept one stays.
    struct Case {
        GhostRun candidate, kept;
        bool beats;
    } cases[] = {
        {ARun(true, 30.0f, 10.0f), ARun(false, 5.0f, 90.0f), true},
        {ARun(false, 5.0f, 90.0f), ARun(true, 30.0f, 10.0f), false},
        {ARun(true, 8.0f, 30.0f), ARun(true, 9.0f, 30.0f), true},
        {ARun(true, 9.0f, 30.0f), ARun(true, 8.0f, 30.0f), false},
        {ARun(false, 3.0f, 21.0f), ARun(false, 9.0f, 20.0f), true},
        {ARun(false, 9.0f, 20.0f), ARun(false, 3.0f, 21.0f), false},
        {ARun(false, 9.0f, 20.0f), ARun(false, 9.0f, 20.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.candidate.Beats(c.kept), c.beats)
            << c.candidate.finished << " " << c.candidate.time << " s " << c.candidate.distance << " against "
            << c.kept.finished << " " << c.kept.time << " s " << c.kept.distance;
    }
}

TEST(GhostRun, AFileReadsBackAsTheRunItWasWrittenFrom) {
    const GhostRun run = ARun(true, 4.25f, 28.5f, 40);
    std::string problem;
    const std::optional<GhostRun> read = game::DecodeGhost(game::EncodeGhost(run), "level-07", problem);
    // Stops the test when decoding failed, because the lines below dereference the result.
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(read->finished);
    EXPECT_FLOAT_EQ(read->time, 4.25f);
    EXPECT_FLOAT_EQ(read->distance, 28.5f);
    ASSERT_EQ(read->pieces.size(), 2u);
    EXPECT_EQ(read->pieces[1].part, "wheel");
    EXPECT_NEAR(glm::abs(glm::dot(read->pieces[1].turn, run.pieces[1].turn)), 1.0f, 1e-5f);
    ASSERT_EQ(read->SampleCount(), 40u);
    // The times cover the first sample, a point between samples 7 and 8, and the very last sample,
    // 39 * 0.1 = 3.9 s. The comparison allows 1e-3, so the text need not keep every digit.
    for (const float at : {0.0f, 0.73f, 2.0f, 3.9f}) {
        for (std::size_t piece = 0; piece < 2; ++piece) {
            EXPECT_LT(glm::distance(read->PoseAt(piece, at).position, run.PoseAt(piece, at).position), 1e-3f);
            EXPECT_NEAR(read->PoseAt(piece, at).angle, run.PoseAt(piece, at).angle, 1e-3f);
        }
    }
}

TEST(GhostRun, EveryDamagedFieldIsNamedWithItsProblem) {
    const std::string good = game::EncodeGhost(ARun(false, 1.0f, 2.0f));
    // Damages a copy of the good text at the first place where the fragment occurs. A fragment
    // that is not found fails the test, so a change in how the text is written cannot leave a row
    // working on undamaged input.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Most rows stay valid JSON, so that the field check and not the parser has to object. The
    // interval row hands the old number to an extra key "x" for that reason. A row of poses holds
    // x, y, z and angle for each piece, 8 numbers for two pieces; the last case adds a row of the
    // right length, so only its null entry is at fault.
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {good.substr(0, good.size() / 2), "(file): not JSON"},
        {"[1, 2]", "(file): not a JSON object"},
        {replaced("\"format\":1", "\"format\":2"), "format: not 1"},
        {replaced("\"level\":\"level-07\"", "\"level\":\"level-08\""), "level: not \"level-07\""},
        {replaced("\"finished\":false", "\"finished\":0"), "finished: not true or false"},
        {replaced("\"time\":1.0", "\"time\":-1.0"), "time: negative"},
        {replaced("\"distance\":2.0", "\"distance\":\"far\""), "distance: not a number"},
        {replaced("\"interval\":", "\"interval\":2e9,\"x\":"), "interval: not a finite number"},
        {replaced("\"part\":\"wheel\"", "\"part\":\"\""), "pieces[1].part: not a part's name"},
        {replaced("\"turn\":[1.0,0.0,0.0,0.0]", "\"turn\":[2.0,0.0,0.0,0.0]"), "pieces[0].turn: not a rotation"},
        {replaced("\"turn\":[1.0,0.0,0.0,0.0]", "\"turn\":[1.0,0.0]"), "pieces[0].turn: holds 2 entries, not 4"},
        {replaced("[0.0,1.0,0.5,0.0,-0.8,0.6,-0.55,0.0]", "[0.0,1.0,0.5,0.0,-0.8,0.6,-0.55]"),
         "poses[0]: holds 7 entries, not 8"},
        {replaced("\"poses\":[", "\"poses\":[[0,0,0,0,0,0,0,null],"), "poses[0][7]: not a number"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(game::DecodeGhost(c.text, "level-07", problem)) << c.problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem << " where " << c.problem << " was due";
    }
}

class GhostStoreFiles : public testing::Test {
protected:
    GhostStoreFiles() {
        context_.paths.dataFolder = folder_.Path();
        // A static switch that outlives a test. One test below turns it off, so it is set again
        // for each.
        GhostStore::keepOnDisk = true;
        level_ = LevelNamed();
    }
    fs::path File() const { return folder_.Path() / "ghosts" / "level-07.json"; }
    // The folder is created first because a file stream does not do that. The stream is a
    // temporary, so the file is written and closed before the call returns.
    void Plant(const std::string& text) {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }

    // Declared before the context and therefore destroyed after it, so the folder outlasts the
    // context that points at it.
    testing_support::TempFolder folder_;
    engine::Context context_;
    game::Level level_;
};

TEST_F(GhostStoreFiles, TheBestRunIsWrittenReadBackByTheNextGameAndReplacedOnlyByABetterOne) {
    {
        // The inner scope ends this store before the next one opens the folder, as when a game is
        // quit and started again.
        GhostStore store;
        EXPECT_EQ(store.Best(level_), nullptr);
        EXPECT_TRUE(store.Offer(level_, ARun(false, 3.0f, 12.0f)));
        EXPECT_FALSE(store.Offer(level_, ARun(false, 4.0f, 9.0f))) << "a shorter fall";
        ASSERT_NE(store.Best(level_), nullptr);
        EXPECT_FLOAT_EQ(store.Best(level_)->distance, 12.0f);
    }
    ASSERT_TRUE(fs::is_regular_file(File()));
    GhostStore next;  // the next game on the folder
    ASSERT_NE(next.Best(level_), nullptr);
    EXPECT_FLOAT_EQ(next.Best(level_)->distance, 12.0f);
    // Refused against the run read from the file: 9 is shorter than 12.
    EXPECT_FALSE(next.Offer(level_, ARun(false, 4.0f, 9.0f)));
    EXPECT_TRUE(next.Offer(level_, ARun(true, 6.0f, 30.0f)));
    // The previous store is still alive, so this one can find the finish only if the offer itself
    // wrote the file.
    GhostStore third;
    ASSERT_NE(third.Best(level_), nullptr);
    EXPECT_TRUE(third.Best(level_)->finished);
}

TEST_F(GhostStoreFiles, ADamagedForeignOrOversizedFileIsOneWarningNoGhostAndKeptAside) {
    // The oversized text is one byte over the limit and consists of spaces, which is not JSON
    // either; the expected message shows that the size is what gets reported.
    struct Case {
        const char* what;
        std::string text;
        const char* named;
    } cases[] = {
        {"cut short", game::EncodeGhost(ARun(false, 1.0f, 2.0f)).substr(0, 60), "(file): not JSON"},
        {"an unknown part", game::EncodeGhost(ARun(false, 1.0f, 2.0f)), "pieces[0].part: no rover part named \"body\""},
        {"oversized", std::string(GhostStore::MAX_FILE_SIZE + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        // Clears what the previous round left aside, which would otherwise be counted below.
        fs::remove_all(folder_.Path() / "ghosts");
        Plant(c.text);
        game::LevelDatabase database;  // knows no part, so the body of the second case is foreign
        GhostStore store;
        store.SetDatabase(&database);
        engine::LogCapture log;
        EXPECT_EQ(store.Best(level_), nullptr) << c.what;
        // One warning in total, and one match for the file name and for the problem, so the same
        // message must carry both.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level-07.json"), 1) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.named), 1) << c.what;
        EXPECT_FALSE(fs::exists(File())) << c.what << ": moved aside";
        std::size_t kept = 0;
        // The original name is gone by now, so the one file counted here is the bad one under
        // another name.
        for (const auto& entry : fs::directory_iterator(File().parent_path())) kept += entry.is_regular_file();
        EXPECT_EQ(kept, 1u) << c.what << ": the bad file is kept aside, not deleted";
        // The next good run is written in its place.
        EXPECT_TRUE(store.Offer(level_, ARun(false, 1.0f, 2.0f)));
        EXPECT_TRUE(fs::is_regular_file(File())) << c.what;
    }
}

TEST_F(GhostStoreFiles, AGameThatKeepsRunsInMemoryWritesNothing) {
    GhostStore::keepOnDisk = false;
    GhostStore store;
    EXPECT_TRUE(store.Offer(level_, ARun(true, 5.0f, 20.0f)));
    EXPECT_NE(store.Best(level_), nullptr);
    // Not even the folder is created, while the run can still be fetched from the store.
    EXPECT_FALSE(fs::exists(folder_.Path() / "ghosts"));
}

TEST_F(GhostStoreFiles, TheSettingShowsGhostsUntilThePlayerTurnsItOff) {
    // With nothing stored yet the answer is yes. Turning ghosts off is kept in the preferences as
    // 0.
    EXPECT_TRUE(GhostStore::Shown());
    GhostStore::SetShown(false);
    EXPECT_FALSE(GhostStore::Shown());
    EXPECT_EQ(context_.preferences.TryGetInt(GhostStore::PREFERENCE), 0);
}

}  // namespace
