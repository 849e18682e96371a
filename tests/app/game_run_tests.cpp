// Whole-program runs of the real binary: what a player or a tool sees from the outside.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

// The exit code stays -1 when popen fails and is set to -1 when the shell does not exit normally,
// so neither can pass for the 0, 1 or 2 the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

/// `environment` goes before the command, as "NAME=value ".
RunResult RunProgram(const std::filesystem::path& program, const std::string& arguments,
                     const std::string& environment = "") {
    // The line is run by the shell, which is what makes the leading NAME=value assignments and
    // 2>&1 work. Nothing is quoted here, so callers must quote whatever the shell would split or
    // expand.
    const std::string command = environment + program.string() + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // fgets has read to the end of the output by now. Closing earlier could end a program that is
    // still writing with SIGPIPE and change the status returned here.
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
    return RunProgram(CR_GAME_BINARY, arguments, environment);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
    // Tests that want a readable failure ask is_discarded() first; indexing a discarded value
    // throws, which gtest reports as a failed test.
    return nlohmann::json::parse(in, nullptr, false);
}

// The leading space lets this be appended straight after an argument; whatever follows it has to
// bring its own space.
const std::string CONTENT = std::string(" --content ") + CR_SOURCE_DIR + "/content";

TEST(GameRun, AHeadlessRunReachesTheGameSceneAndDumpsItsState) {
    testing_support::TempFolder folder;
    const auto dump = folder.Path() / "s.json";
    // The test puts nothing into the data folder, so this is a first launch: the level 1 and 0
    // coins expected below depend on that.
    const RunResult run = RunGame("--headless --frames 300 --data-dir " + (folder.Path() / "data").string() +
                                  CONTENT + " --dump-state " + dump.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadJson(dump);
    // Stops the test here with the program's output, since the lookups below would throw on a
    // discarded value.
    ASSERT_FALSE(state.is_discarded()) << run.output;
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["frame"], 300);
    EXPECT_GT(state["sceneTime"].get<double>(), 0.0);
    EXPECT_TRUE(state["preferences"].is_object());
    // The game opens on the main menu over the build phase of the first level.
    EXPECT_EQ(state["page"], "UIMainMenu");
    ASSERT_TRUE(state["pages"].is_array());
    // The page is searched for as a JSON value among the array's elements, so a page of the right
    // name but not a string would not match.
    EXPECT_NE(std::find(state["pages"].begin(), state["pages"].end(), state["page"]), state["pages"].end())
        << "the current page is among the pages displayed";
    EXPECT_EQ(state["rover"]["state"], "assembling");
    EXPECT_TRUE(state["rover"]["parts"].is_array());
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["coins"], 0);
}

// Plays the same short run twice, first without and then with --record-ghosts. The dumped state
// must hold a best ghost both times, while the file on disk may appear only the second time.
TEST(GameRun, AHeadlessRunWritesTheGhostOfItsRunOnlyWhenAskedAndKeepsItInMemoryEither) {
    // Level 3 with every first-time hint seen: the rocket and the wings dragged onto their points, PLAY, and
    // the unfired rocket falls short (about five seconds).
    const std::string preferences = R"({"entries": {"GDPR_STATE": {"type": "int", "value": 1},
        "settings_CurrentLevelNumber": {"type": "int", "value": 3}, "Hint_first-build": {"type": "int", "value": 1},
        "Hint_rocket-build": {"type": "int", "value": 1}, "Hint_wings-build": {"type": "int", "value": 1},
        "Hint_rocket": {"type": "int", "value": 1}, "Hint_wings": {"type": "int", "value": 1}}})";
    // Each line gives a time, an action and a position. Both drags move to the exact drop point
    // shortly before the release there, and the last tap presses PLAY. The 900 frames below must
    // outlast that tap at 3.8 and the fall of about five seconds after it.
    const std::string script = "1.5 down 136 301\n1.6 move 300 900\n1.65 move 347 1151\n1.7 up 347 1151\n"
                               "2.6 down 338 301\n2.7 move 539 1234\n2.75 up 539 1234\n3.8 tap 539 670\n";
    for (const bool asked : {false, true}) {
        // A new folder for each pass keeps one run's ghosts and preferences from being seen by the
        // other.
        testing_support::TempFolder folder;
        const auto data = folder.Path() / "data";
        std::filesystem::create_directories(data);
        // The temporary stream closes at the end of the statement, so the file is flushed before
        // the game starts and reads it.
        std::ofstream(data / "preferences.json") << preferences;
        std::ofstream(folder.Path() / "input.txt") << script;
        const auto dump = folder.Path() / "s.json";
        const RunResult run = RunGame("--headless --frames 900 --data-dir " + data.string() + CONTENT + " --input " +
                                      (folder.Path() / "input.txt").string() + " --dump-state " + dump.string() +
                                      (asked ? " --record-ghosts" : ""));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json state = ReadJson(dump);
        // The ghost checks only mean something once the run has ended, so a rover in another state
        // stops the test here.
        ASSERT_EQ(state["rover"]["state"], "crashed") << run.output;
        ASSERT_TRUE(state["ghost"]["best"].is_object()) << "kept for the session either way";
        EXPECT_FALSE(state["ghost"]["best"]["finished"].get<bool>());
        // Both checks compare with the flag: with asked false neither the level's file nor even
        // the ghosts folder may exist, with asked true both must.
        EXPECT_EQ(std::filesystem::is_regular_file(data / "ghosts" / "level-03.json"), asked);
        EXPECT_EQ(std::filesystem::exists(data / "ghosts"), asked) << "nothing written unless asked";
    }
}

TEST(GameRun, TheFrameTraceHasALineForEveryFrameAndAnUnwritableFileStopsTheRun) {
    testing_support::TempFolder folder;
    const auto trace = folder.Path() / "frames.txt";
    const std::string data = " --data-dir " + (folder.Path() / "data").string() + CONTENT;
    const RunResult run = RunGame("--headless --frames 5 --trace-frames " + trace.string() + data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(trace);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "# frame cpu_ms wall_ms");
    long long frame = 0;
    double cpu = -1.0, wall = -1.0;
    // The number the next row must carry. Frames count from 1 and each row read adds one, so five
    // rows leave it at 6.
    long long expected = 1;
    // The loop ends at the end of the file or at the first row that is not three numbers. A short
    // or garbled trace therefore leaves the count below 6, and an extra row takes it past 6.
    while (in >> frame >> cpu >> wall) {
        EXPECT_EQ(frame, expected++);
        EXPECT_GE(cpu, 0.0);
        EXPECT_GE(wall, 0.0);
    }
    EXPECT_EQ(expected, 6) << "five frames, five lines";

    // The parent folder is never created, so the trace file cannot be opened. The program has to
    // report that with exit code 2 rather than run without a trace.
    const RunResult refused = RunGame("--headless --frames 5 --trace-frames " +
                                      (folder.Path() / "no-such-folder" / "frames.txt").string() + data);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("--trace-frames: cannot write"), std::string::npos) << refused.output;
}

// A page can count as shown while the loader's fade still covers the screen and takes its taps; tools that
// tap what the state names wait for "covered" to clear.
TEST(GameRun, TheStateSaysWhileTheLoadersFadeCoversTheScreen) {
    // Two lengths of the same run look at both sides of the fade: after 10 frames it still covers
    // the screen, after 300 it has gone.
    for (const auto& [frames, covered] : {std::pair{10, true}, std::pair{300, false}}) {
        testing_support::TempFolder folder;
        const auto dump = folder.Path() / "s.json";
        const RunResult run = RunGame("--headless --frames " + std::to_string(frames) + " --data-dir " +
                                      (folder.Path() / "data").string() + CONTENT + " --dump-state " + dump.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadJson(dump)["covered"], covered) << frames << " frames";
    }
}

TEST(GameRun, AHeadlessRunThatOpensALinkStartsNoBrowser) {
    // A stand-in xdg-open first on the path leaves a mark when it is started.
    testing_support::TempFolder folder;
    const std::filesystem::path mark = folder.Path() / "browser-started";
    // The script's only effect is to create the mark file. Its path is in single quotes, so the
    // shell takes it literally.
    std::ofstream(folder.Path() / "xdg-open") << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
    // Without the execute permission the search along PATH would pass over this file, and the mark
    // would be missing even if a browser were started.
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string script = std::string(CR_SOURCE_DIR) + "/tests/monkey/scripts/headless-privacy-link.txt";
    const RunResult run = RunGame("--headless --frames 300 --data-dir " + (folder.Path() / "data").string() + CONTENT +
                                  " --input " + script + " --dump-state " + (folder.Path() / "s.json").string(),
                                  "PATH=" + folder.Path().string() + ":\"$PATH\" ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(mark)) << run.output;
    // A missing mark alone would also fit a run in which the link was never tapped. This log line
    // shows that the tap arrived and that opening the link was declined.
    EXPECT_NE(run.output.find("[Browser]: a headless run opens no browser: https://"), std::string::npos)
        << run.output;
    // The stored consent shows that the script went on to its later steps after the link.
    EXPECT_EQ(ReadJson(folder.Path() / "s.json")["preferences"]["GDPR_STATE"], 1) << "then consent was given";
}

// An installed tree can be put anywhere: the program looks for its content at ../share/cardboard-rover/content
// from its own folder, never in the source tree it was built from.
TEST(GameRun, WithoutContentTheProgramReadsTheContentInstalledBesideIt) {
    namespace fs = std::filesystem;
    testing_support::TempFolder prefix;
    fs::create_directories(prefix.Path() / "bin");
    const fs::path program = prefix.Path() / "bin" / "cardboard-rover";
    // A real copy in bin makes the prefix the place from which the program works out its content
    // folder.
    fs::copy_file(CR_GAME_BINARY, program);

    const fs::path installed = prefix.Path() / "share" / "cardboard-rover" / "content";
    // Run before anything is installed: the message must name the folder under the prefix, which
    // shows that the source tree, although present on this machine, is not used in its place.
    const RunResult missing = RunProgram(program, "check-content");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("content folder " + installed.string() + " does not exist"), std::string::npos)
        << missing.output;

    // The recursive copy creates the content folder itself but not the folders above it, so those
    // have to exist first.
    fs::create_directories(installed.parent_path());
    fs::copy(fs::path(CR_SOURCE_DIR) / "content", installed, fs::copy_options::recursive);
    const RunResult found = RunProgram(program, "check-content");
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_NE(found.output.find("content in " + installed.string() + " is valid"), std::string::npos) << found.output;
}

// The game scene as a returning player sees it (the consent panel answered): the lit room with level 1's
// track and a gold coin on it, drawn without a display. Checked at a few places, not against a golden picture.
// The music is made only for a sound device, on a worker thread, and starts once made; a headless run has no
// device and makes none. The windowed run is on SDL's offscreen video and dummy sound drivers.
TEST(GameRun, TheMusicIsMadeAndPlaysWithASoundDeviceAndNotHeadless) {
    // Both cases share this data folder, so the windowed run starts with whatever the headless one
    // saved.
    testing_support::TempFolder folder;
    const std::string data = " --data-dir " + (folder.Path() / "data").string() + CONTENT;
    struct Case {
        const char* arguments;
        bool music;
    };
    // The music is made on a worker thread while the frames run: the window run lasts long enough for it to be
    // done even in a sanitizer build on a busy machine (about 1 s of synthesis there, against 120 frames in
    // about 1 s), so the test does not race it.
    for (const Case c : {Case{"--headless --frames 120", false}, Case{"--frames 900 --size 270x480", true}}) {
        const auto dump = folder.Path() / "s.json";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
#if defined(__SANITIZE_ADDRESS__)
        // LeakSanitizer's end-of-run check crashes in its own tracer on a windowed child run from here, with
        // the GL driver's threads still up (a fatal error of the tool, not a leak); the run is checked
        // without it. Headless runs keep it.
        const char* kept = std::getenv("ASAN_OPTIONS");
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // has replaced the variable. After that, kept serves only to tell whether the variable was
        // set at all.
        const std::string before = kept ? kept : "";
        if (c.music) ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#endif
        // The child inherits this process's environment through popen's shell, so the variables
        // have to be set before this call and put back after it.
        const RunResult run = RunGame(std::string(c.arguments) + data + " --dump-state " + dump.string());
#if defined(__SANITIZE_ADDRESS__)
        // A variable that was unset is removed again rather than set to an empty text, so later
        // tests run with the environment as it was.
        if (kept) ::setenv("ASAN_OPTIONS", before.c_str(), 1);
        else ::unsetenv("ASAN_OPTIONS");
#endif
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json state = ReadJson(dump);
        // Asserted before the lookups inside it, so that a state without music details fails with
        // the whole state printed.
        ASSERT_TRUE(state["music"].is_object()) << c.arguments << ": " << state.dump();
        EXPECT_EQ(state["music"]["made"], c.music) << c.arguments;
        EXPECT_EQ(state["music"]["playing"], c.music) << c.arguments;
    }
}

TEST(GameRun, AHeadlessScreenshotShowsTheRoomTheTrackAndACoin) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    // Answers the consent question in advance, so that its panel does not cover the room in the
    // picture.
    std::ofstream(folder.Path() / "data" / "preferences.json")
        << R"({"entries": {"GDPR_STATE": {"type": "int", "value": 1}}})";
    const auto shot = folder.Path() / "room.png";
    const RunResult run = RunGame("--headless --frames 90 --data-dir " + (folder.Path() / "data").string() + CONTENT +
                                  " --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int width = 0, height = 0, channels = 0;
    // The last argument asks for three channels, so each pixel is exactly three bytes whatever the
    // file holds. The variable channels receives the file's own count, which the loop below does
    // not use.
    unsigned char* image = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(image, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    // The second counter holds colour changes between neighbouring pixels in row order, not
    // different colours: a row A A B A adds 3 when A differs from the pixel before it. Flat areas
    // add nothing, so a high count means a picture with detail.
    int gold = 0, distinct = 0;
    unsigned previous = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char r = image[3 * i], g = image[3 * i + 1], b = image[3 * i + 2];
        // All three channels have to fit: (240, 180, 50) counts as gold, while (240, 230, 50) is
        // too yellow because its green is not below 215.
        if (r > 220 && g > 150 && g < 215 && b < 90) ++gold;  // the coin's gold, which nothing else wears
        // Packs the three bytes into one number, so that a single comparison covers all the
        // channels.
        const unsigned colour = (r << 16) | (g << 8) | b;
        if (colour != previous) ++distinct;
        previous = colour;
    }
    stbi_image_free(image);
    // The bounds are low against the 1080 × 1920 = 2,073,600 pixels of the picture, so small
    // changes of light or layout do not break the test.
    EXPECT_GT(gold, 200) << "no coin in view";
    EXPECT_GT(distinct, 10000) << "a nearly flat picture: the room, the track or the light is missing";
}

/// The lines of `output` that contain `text`.
int LinesWith(const std::string& output, const std::string& text) {
    int count = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        // A last line without a newline makes find return npos, which min cuts to the length of
        // the text. For "a\nb" the ends are 1 and 3; start then becomes 4 and the loop stops. A
        // final newline does not add an empty line.
        const std::size_t end = std::min(output.find('\n', start), output.size());
        // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
        count += output.substr(start, end - start).find(text) != std::string::npos;
        start = end + 1;
    }
    return count;
}

TEST(GameRun, AScreenshotNotWrittenWholeOrTooLargeToDrawIsExitTwoWithOneLineNamingIt) {
    testing_support::TempFolder folder;
    const std::string data = " --data-dir " + (folder.Path() / "data").string();
    const std::string missing = (folder.Path() / "missing" / "shot.png").string();
    // Each case pairs arguments with the text its single message must contain. The first three
    // fail on writing: a full device, a missing folder and a folder as the target. The fourth has
    // an unwritable path too, so its expected --size message shows that the size is judged before
    // the file.
    const struct {
        std::string arguments;
        std::string line;
    } cases[] = {
        {"--screenshot /dev/full", "cannot write '/dev/full': No space left on device"},
        {"--screenshot " + missing, "cannot write '" + missing + "': No such file or directory"},
        {"--screenshot " + folder.Path().string(), "cannot write '" + folder.Path().string() + "': Is a directory"},
        {"--size 16384x16384 --screenshot " + missing, "--size: '16384x16384' is larger than the game can draw"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunGame("--headless --frames 2" + data + CONTENT + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_EQ(LinesWith(run.output, c.line), 1) << c.arguments << "\n" << run.output;
        // The two counts are added, so exactly one line may carry exactly one of the marks: 1 + 0
        // or 0 + 1. A second message would bring the sum to 2, and so would one line with both
        // marks.
        EXPECT_EQ(LinesWith(run.output, "error") + LinesWith(run.output, "cardboard-rover:"), 1)
            << "one line: " << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never taken away";
}

TEST(GameRun, TheStoreStateWrittenByOneRunIsReadByTheNext) {
    testing_support::TempFolder folder;
    const std::string data = " --data-dir " + (folder.Path() / "data").string();
    const auto first = folder.Path() / "first.json";
    const auto second = folder.Path() / "second.json";
    ASSERT_EQ(RunGame("--headless --frames 90" + data + CONTENT + " --dump-state " + first.string()).exitCode,
              0);
    // The second run proves nothing unless the first has left its store file, so the test stops
    // here without it.
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "data" / "StoreData.dat"));
    const RunResult again =
        RunGame("--headless --frames 90" + data + CONTENT + " --dump-state " + second.string());
    ASSERT_EQ(again.exitCode, 0);
    // This text in the log would mean that the second run had set the store up afresh, which could
    // give an equal state without the file having been read.
    EXPECT_EQ(again.output.find("Default skins initialization"), std::string::npos)
        << "not a first launch again";
    const nlohmann::json a = ReadJson(first), b = ReadJson(second);
    // Checked before the comparison because two null stores would compare equal.
    ASSERT_TRUE(a["store"].is_object());
    EXPECT_EQ(a["store"], b["store"]);
    // The expected number is taken from the content itself, so adding or removing a level needs no
    // change here.
    const nlohmann::json database = ReadJson(std::string(CR_SOURCE_DIR) + "/content/level-database.json");
    EXPECT_EQ(a["levelCount"], database["levels"].size());
}

TEST(GameRun, CheckContentPassesTheShippedContentAndNamesEveryFaultOfABrokenCopy) {
    // The shipped content must pass first; otherwise the faults found in the copy below could have
    // been there before the test broke it.
    const RunResult clean = RunGame("check-content" + CONTENT);
    EXPECT_EQ(clean.exitCode, 0) << clean.output;

    testing_support::TempFolder folder;
    const auto copy = folder.Path() / "content";
    std::filesystem::copy(std::string(CR_SOURCE_DIR) + "/content", copy,
                          std::filesystem::copy_options::recursive);
    {
        // One fault goes into each of three files: a number where settings belong, an empty list
        // of aspect ratios and a layer numbered 40. Each stream is a temporary and closes with its
        // statement, before the check runs.
        std::ofstream(copy / "prefs.json") << "{\"settings\": 3}";
        std::ofstream(copy / "camera.json")
            << "{\"waveShader\": \"shaders/wave.frag\", \"aspectRatioSettings\": []}";
        std::ofstream(copy / "physics.json") << "{\"layers\": [{\"name\": \"Rover\", \"layer\": 40}]}";
    }
    const RunResult broken = RunGame("check-content --content " + copy.string());
    EXPECT_EQ(broken.exitCode, 2);
    // The three faults are looked for in the output of one run, so the check has to go on after
    // the first one. Joining the folder and the text with "/" gives the start of the message, such
    // as ".../content/prefs.json: settings:".
    for (const char* fault :
         {"prefs.json: settings:", "camera.json: aspectRatioSettings:", "physics.json: layers[0].layer:"})
        EXPECT_NE(broken.output.find((copy / fault).string()), std::string::npos) << fault << "\n"
                                                                                  << broken.output;

    // The game itself refuses to start on the same content, with the same message.
    const RunResult play =
        RunGame("--headless --frames 5 --data-dir " + folder.Path().string() + " --content " + copy.string());
    // Exit code 2 is also what check-content gives for this copy.
    EXPECT_EQ(play.exitCode, 2);
    EXPECT_NE(play.output.find((copy / "prefs.json").string() + ": settings:"), std::string::npos)
        << play.output;
}

TEST(GameRun, SimulateFinishesLevelOneAndRefusesWhatTheLevelDoesNotOffer) {
    const RunResult run = RunGame("simulate --level 1 --parts wheel@0,wheel@1 --json" + CONTENT);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The output holds stderr as well and is parsed whole, so with --json the program may print
    // nothing besides the one JSON value.
    const nlohmann::json outcome = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(outcome.is_discarded()) << run.output;
    EXPECT_EQ(outcome["result"], "finished");
    EXPECT_GT(outcome["coins"].get<int>(), 0);
    // Level 1 lays out 14 coins along its two stretches; the run picks up some of them, never more.
    EXPECT_EQ(outcome["coinsOnLevel"], 14);
    EXPECT_LE(outcome["coins"].get<int>(), 14);

    // A crash is a valid outcome with exit code 1, distinct from 0 for a finished run and from 2
    // for arguments that are refused.
    const RunResult crash = RunGame("simulate --level 3 --parts rocket@3,wings@4" + CONTENT);
    EXPECT_EQ(crash.exitCode, 1) << crash.output;
    // rfind with position 0 can only match at the very start, so this tests that the output begins
    // with the text.
    EXPECT_EQ(crash.output.rfind("crashed after ", 0), 0u) << crash.output;

    // The first four name a part, point or level that cannot be used as asked; the last two are
    // incomplete, one without an @ and a point, the other without a level.
    for (const char* bad : {"--level 1 --parts rocket-xl@0", "--level 1 --parts wheel@4", "--level 2 --parts wheel@0,wheel@1",
                            "--level 99 --parts wheel@0", "--level 1 --parts wheel", "--parts wheel@0"}) {
        const RunResult refused = RunGame(std::string("simulate ") + bad + CONTENT);
        EXPECT_EQ(refused.exitCode, 2) << bad << "\n" << refused.output;
        // Counting newlines in the merged output checks that there is one message and nothing
        // around it.
        EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << bad << "\n" << refused.output;
    }
}

TEST(GameRun, BadArgumentsGetOneMessageAndExitCodeTwo) {
    // Covers an unknown option, --headless without the --frames that the other headless runs here
    // give, and a size that is not two numbers.
    for (const char* arguments : {"--frobnicate", "--headless", "--size big --headless --frames 1"}) {
        const RunResult run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST(GameRun, AnInputScriptIsCheckedBeforeTheRunAndAMalformedLineStopsIt) {
    testing_support::TempFolder folder;
    const auto script = folder.Path() / "run.txt";
    const auto dump = folder.Path() / "s.json";
    // The script's path comes last on purpose of use: appending "-gone" to the whole command below
    // turns it into the name of a file that does not exist.
    const std::string run = "--headless --frames 5 --data-dir " + (folder.Path() / "data").string() + CONTENT +
                            " --dump-state " + dump.string() + " --input " + script.string();
    std::ofstream(script) << "# fine so far\n0 tap 50% 50%\n";
    const RunResult good = RunGame(run);
    EXPECT_EQ(good.exitCode, 0) << good.output;
    // The good run has written a dump. With it removed, finding one after the bad run can only
    // mean that the game ran.
    std::filesystem::remove(dump);

    std::ofstream(script) << "# fine so far\n0 tap 50% 50%\n0.5 jump 1 2\n";
    const RunResult bad = RunGame(run);
    EXPECT_EQ(bad.exitCode, 2);
    // The whole output is compared, so nothing else may be printed. The faulty line is reported as
    // 3 because the comment line counts too.
    EXPECT_EQ(bad.output, script.string() + ":3: unknown action 'jump' (down, move, up, tap, key-down, key-up or key)\n");
    EXPECT_FALSE(std::filesystem::exists(dump)) << "nothing ran";

    const RunResult missing = RunGame(run + "-gone");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(std::count(missing.output.begin(), missing.output.end(), '\n'), 1) << missing.output;
    EXPECT_NE(missing.output.find("run.txt-gone"), std::string::npos) << missing.output;
}

// A folder aborted the game with an uncaught stream failure, /dev/zero with bad_alloc, and a preferences
// file far larger than any the game writes was read whole into memory.
TEST(GameRun, InputThatIsNoFileOrTooLargeIsOneClearLineNeverAnAbort) {
    testing_support::TempFolder folder;
    const auto data = folder.Path() / "data";
    const std::string run = "--headless --frames 5 --data-dir " + data.string() + CONTENT;
    const auto huge = folder.Path() / "huge.txt";
    std::ofstream(huge).close();
    // Grows the empty file to 64 × 1024 × 1024 = 67,108,864 bytes without the test writing them.
    // That is past the 16 MB limit for input scripts and the 1 MB limit for preferences, so one
    // file serves both checks.
    std::filesystem::resize_file(huge, 64 * 1024 * 1024);
    const struct {
        std::string input;
        const char* reason;
    } cases[] = {
        {folder.Path().string(), "it is a folder"},
        {"/dev/zero", "not a regular file"},
        {huge.string(), "larger than the 16 MB"},
    };
    for (const auto& test : cases) {
        const RunResult result = RunGame(run + " --input " + test.input);
        EXPECT_EQ(result.exitCode, 2) << result.output;
        // The fixed start is 38 characters long, so a search from 40 skips its colons and finds
        // the ": " after the path. The reason behind that is taken from the output itself, which
        // leaves the start and the path as what is compared. If no ": " follows, npos + 2 wraps to
        // 1 and the comparison fails.
        EXPECT_EQ(result.output, "cardboard-rover: --input: cannot read " + test.input + ": " +
                                     result.output.substr(result.output.find(": ", 40) + 2))
            << "one line";
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
        EXPECT_NE(result.output.find(test.reason), std::string::npos) << result.output;
    }

    std::filesystem::create_directories(data);
    // Moves the same oversized file into place as the saved preferences.
    std::filesystem::rename(huge, data / "preferences.json");
    const RunResult start = RunGame(run);
    // Unlike an unreadable --input, oversized preferences do not stop the game: it reports them,
    // sets the file aside and runs.
    EXPECT_EQ(start.exitCode, 0) << start.output;
    EXPECT_NE(start.output.find("preferences.json\": it is larger than the 1 MB"), std::string::npos) << start.output;
    // The size shows that the file was kept whole under its new name, not cut or rewritten.
    EXPECT_EQ(std::filesystem::file_size(data / "preferences.json.unreadable-1"), 64u * 1024 * 1024) << "kept aside";
}

TEST(GameRun, MissingContentIsNamedAndExitsWithTwo) {
    testing_support::TempFolder folder;
    // CONTENT is left out because this command names a content folder of its own.
    const RunResult run = RunGame("--headless --frames 5 --data-dir " + folder.Path().string() +
                                  " --content " + (folder.Path() / "nowhere").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("nowhere"), std::string::npos) << run.output;
}

TEST(GameRun, HelpAndVersionExitZero) {
    EXPECT_EQ(RunGame("--help").exitCode, 0);
    const RunResult version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Searches for the version as part of the output, so other text may stand around it.
    EXPECT_NE(version.output.find(CR_VERSION), std::string::npos);
}

}  // namespace
