/*
 * Turns the argument list into an Options value or a single error message, and holds the help text
 * and the content helpers the commands share. ParseCommandLine picks the command from the first
 * argument, reads the flags from left to right with the small value parsers above it, and stops at
 * the first problem. Rules that join several flags wait until the whole list has been read,
 * because the flags may come in any order.
 */
#include "app/command_line.h"

#include "game/ads/ads_settings_override.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/charconv.h"
#include "engine/core/context.h"
#include "engine/core/paths.h"
#include "engine/platform/backend.h"

namespace app {

namespace {

/// Past this, a run of every level takes hours: more than anyone asks of a sampling.
constexpr int MOST_SAMPLES = 1000000;

// Reads the whole of `text` as one number, or gives nullopt. The test of `at` matters as much as
// the error code: for "12px" the conversion yields 12 but stops at the 'p', so `at` is not `end`
// and the text is refused instead of cut short.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = engine::FromChars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

/// The longest side a screen may have: an 8192 x 8192 frame with its offscreen picture, read-back and
/// encoding takes about 1.5 GB; a 16384 x 16384 one ran out of memory while it was read back.
constexpr int MOST_SCREEN_SIDE = 8192;

/// "WxH" with both sides positive, or nullopt.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    // For "1080x1920" `cross` is 4 and the sides are "1080" and "1920". Only the first 'x' splits,
    // so in "10x20x30" the second side is "20x30", which ParseNumber refuses.
    const auto w = ParseNumber<int>(text.substr(0, cross));
    const auto h = ParseNumber<int>(text.substr(cross + 1));
    // No upper limit here: the caller tests MOST_SCREEN_SIDE itself, so a well-formed size that is
    // too big gets its own message.
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return std::pair{*w, *h};
}

/// "TOP,BOTTOM,LEFT,RIGHT", each a whole number from 0 to the longest side, or nullopt.
std::optional<engine::SafeAreaInsets> ParseSafeArea(const std::string& text) {
    int sides[4] = {};
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three values end at a comma, the last at the end of the text. For "120,80,0,0"
        // the pieces start at 0, 4, 7 and 9 and end at 3, 6, 8 and 10. A fifth value stays in the
        // last piece ("0,5"), where ParseNumber refuses it; with one too few there is no comma to
        // find.
        const std::size_t comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) return std::nullopt;
        const auto value = ParseNumber<int>(text.substr(from, comma - from));
        // The upper limit also keeps the sum of two opposite sides at 16384 at most, so
        // SafeAreaLeavesNoRoom adds them without overflow.
        if (!value || *value < 0 || *value > MOST_SCREEN_SIDE) return std::nullopt;
        sides[i] = *value;
        from = comma + 1;
    }
    return engine::SafeAreaInsets{sides[0], sides[1], sides[2], sides[3]};
}

/// Why `insets` leave nothing of a `width` x `height` screen to lay the controls out in; "" when they leave room.
std::string SafeAreaLeavesNoRoom(const engine::SafeAreaInsets& insets, int width, int height) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    // Equal counts as no room: on a height of 1920, insets of 1000 and 920 leave 0 pixels and are
    // refused, while 1000 and 919 leave one row. Height is tested first, so when both directions
    // are full only this message is given.
    if (insets.top + insets.bottom >= height) {
        return "top and bottom together (" + std::to_string(insets.top + insets.bottom) + ") leave nothing of the " +
               screen + " screen's height";
    }
    if (insets.left + insets.right >= width) {
        return "left and right together (" + std::to_string(insets.left + insets.right) + ") leave nothing of the " +
               screen + " screen's width";
    }
    return {};
}

/// An empty value would silently mean the default (the player's real data folder, say), not what was typed.
std::string EmptyPath(const char* flag) {
    return std::string(flag) + ": the path is empty";
}

}  // namespace

// Expects the arguments without the program's name, since the command word is looked for at index
// 0. Either `options` is set and `error` is empty, or the reverse. A flag given twice keeps its
// last value, because each one overwrites its field.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    std::size_t i = 0;
    // A command word counts only in first place and moves the start of the flags to 1; without one
    // the command stays Play and reading starts at 0.
    if (!arguments.empty() && arguments[0] == "check-content") {
        options.command = Command::CheckContent;
        i = 1;
    } else if (!arguments.empty() && arguments[0] == "simulate") {
        options.command = Command::Simulate;
        i = 1;
    } else if (!arguments.empty() && arguments[0] == "explore") {
        options.command = Command::Explore;
        i = 1;
    }
    const auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Taken before value() moves `i`, so it speaks of the argument right after the flag. That
        // argument counts as the value whatever it looks like: in "--data-dir --help" the folder
        // is "--help".
        const bool hasValue = i + 1 < arguments.size();
        // Steps `i` onto the value, so the loop's own ++i goes on to the next flag. Call it once
        // per flag and only when hasValue is true: a second call would swallow the next flag, and
        // without a value the index would run past the end. The reference points into `arguments`,
        // so it stays valid after `i` moves.
        const auto value = [&]() -> const std::string& { return arguments[++i]; };
        const bool playOnly = options.command == Command::Play;

        // Returns at once, so later arguments are not read and the checks below the loop do not
        // run: "--headless --help" needs no --frames. A bad argument before it has already ended
        // the parse.
        if (flag == "--help" || flag == "-h") {
            options.command = Command::Help;
            return {options, {}};
        }
        if (flag == "--version") {
            options.command = Command::Version;
            return {options, {}};
        }
        if (flag == "--content") {
            if (!hasValue) return fail("--content needs a folder");
            options.contentDir = value();
            if (options.contentDir.empty()) return fail(EmptyPath("--content"));
            continue;
        }
        if (options.command == Command::CheckContent) {
            return fail("check-content takes only --content DIR, not '" + flag + "'");
        }
        if (flag == "--seed") {
            if (!hasValue) return fail("--seed needs a number");
            const std::string& text = value();
            options.seed = ParseNumber<std::uint64_t>(text);
            // Tests whether a number was read, not its value: a seed of 0 is valid and stays
            // distinct from no seed.
            if (!options.seed) return fail("--seed: '" + text + "' is not a whole number from 0 to 18446744073709551615");
            continue;
        }
        // Only Simulate and Explore get in here, as check-content has been refused above and help
        // and version have returned. Each path sets an option and reaches the `continue`, or
        // fails, so flags meant for play, such as --headless, are not accepted with these
        // commands.
        if (!playOnly) {
            if (flag == "--level") {
                if (!hasValue) return fail("--level needs a level number");
                const std::string& text = value();
                options.level = ParseNumber<int>(text);
                if (!options.level || *options.level < 1) return fail("--level: '" + text + "' is not a level number (1 or more)");
            } else if (options.command == Command::Explore) {
                if (flag == "--json") {
                    options.json = true;
                } else if (flag == "--samples") {
                    if (!hasValue) return fail("--samples needs a number of attempts");
                    const std::string& text = value();
                    const auto samples = ParseNumber<int>(text);
                    if (!samples || *samples < 1 || *samples > MOST_SAMPLES) {
                        return fail("--samples: '" + text + "' is not a whole number from 1 to " +
                                    std::to_string(MOST_SAMPLES));
                    }
                    options.samples = *samples;
                } else {
                    return fail("explore takes --level N, --samples K, --seed S, --json and --content DIR, not '" +
                                flag + "'");
                }
            } else if (flag == "--solution") {
                if (!hasValue) return fail("--solution needs a file");
                options.solutionFile = value();
                if (options.solutionFile.empty()) return fail(EmptyPath("--solution"));
            } else if (flag == "--parts") {
                if (!hasValue) return fail("--parts needs PART@SNAP pairs, for example wheel@0,wheel@1");
                // Kept as text. An empty SPEC is not refused here but leaves partsList empty,
                // which the check after the loop counts as not given.
                options.partsList = value();
            } else if (flag == "--json") {
                options.json = true;
            } else {
                return fail("simulate takes --level N, --solution FILE or --parts SPEC, --json, --seed N and --content DIR, not '" + flag + "'");
            }
            continue;
        }

        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--ui-gallery") {
            options.uiGallery = true;
        } else if (flag == "--trace-progress") {
            options.traceProgress = true;
        } else if (flag == "--record-ghosts") {
            options.recordGhosts = true;
        } else if (flag == "--frames") {
            if (!hasValue) return fail("--frames needs a number of frames");
            const std::string& text = value();
            const auto frames = ParseNumber<long long>(text);
            if (!frames || *frames <= 0) return fail("--frames: '" + text + "' is not a positive whole number");
            options.frames = *frames;
        } else if (flag == "--data-dir") {
            if (!hasValue) return fail("--data-dir needs a folder");
            options.dataDir = value();
            if (options.dataDir.empty()) return fail(EmptyPath("--data-dir"));
        } else if (flag == "--size") {
            if (!hasValue) return fail("--size needs WIDTHxHEIGHT in pixels, for example 1080x1920");
            const std::string& text = value();
            const auto size = ParseSize(text);
            if (!size) return fail("--size: '" + text + "' is not WIDTHxHEIGHT in whole pixels, e.g. 1080x1920");
            if (size->first > MOST_SCREEN_SIDE || size->second > MOST_SCREEN_SIDE) {
                return fail("--size: '" + text + "' is larger than the game can draw: each side at most " +
                            std::to_string(MOST_SCREEN_SIDE) + " pixels");
            }
            options.width = size->first;
            options.height = size->second;
        } else if (flag == "--safe-area") {
            if (!hasValue) return fail("--safe-area needs TOP,BOTTOM,LEFT,RIGHT insets, for example 120,80,0,0");
            const std::string& text = value();
            options.safeArea = ParseSafeArea(text);
            if (!options.safeArea) {
                return fail("--safe-area: '" + text + "' is not TOP,BOTTOM,LEFT,RIGHT in whole numbers from 0 to " +
                            std::to_string(MOST_SCREEN_SIDE) + ", e.g. 120,80,0,0");
            }
        } else if (flag == "--ads") {
            if (!hasValue) {
                return fail("--ads needs a settings file in the content folder, e.g. ads-admob.json");
            }
            options.adsFile = value();
            if (options.adsFile.empty()) return fail(EmptyPath("--ads"));
            if (!game::IsAdsSettingsFileName(options.adsFile)) {
                return fail("--ads: '" + options.adsFile +
                            "' is not an ads settings file: use ads.json or ads-NAME.json of the content folder");
            }
        } else if (flag == "--ad-failures") {
            if (!hasValue) return fail("--ad-failures needs KIND=SCRIPT pairs, for example interstitial=xxo");
            // Stored unread: Play hands the text to game::ParseAdFailures, so a malformed script
            // is reported there.
            options.adFailures = value();
        } else if (flag == "--dump-state") {
            if (!hasValue) return fail("--dump-state needs a file name");
            options.dumpStateFile = value();
            if (options.dumpStateFile.empty()) return fail(EmptyPath("--dump-state"));
        } else if (flag == "--input") {
            if (!hasValue) return fail("--input needs a file of timed pointer and key events");
            options.inputFile = value();
            if (options.inputFile.empty()) return fail(EmptyPath("--input"));
        } else if (flag == "--trace-frames") {
            if (!hasValue) return fail("--trace-frames needs a file name");
            options.traceFramesFile = value();
            if (options.traceFramesFile.empty()) return fail(EmptyPath("--trace-frames"));
        } else if (flag == "--screenshot") {
            if (!hasValue) return fail("--screenshot needs a file name");
            options.screenshotFile = value();
            if (options.screenshotFile.empty()) return fail(EmptyPath("--screenshot"));
        } else {
            return fail("unknown argument '" + flag + "' (see --help)");
        }
    }
    // The two empty() results are equal when neither was given (true, true) or both were (false,
    // false); both cases fail, and exactly one of the two set passes.
    if (options.command == Command::Simulate && options.solutionFile.empty() == options.partsList.empty()) {
        return fail("simulate needs exactly one of --solution FILE and --parts SPEC");
    }
    // A solution file can supply the level itself, so --level stays optional with --solution.
    if (options.command == Command::Simulate && !options.partsList.empty() && !options.level) {
        return fail("simulate --parts needs --level N");
    }
    // Has to wait for the whole list, since --size or --headless may follow --safe-area and change
    // the screen it is measured against. With --size 1080x1920, insets of 1000,920,0,0 add up to
    // 1920 and are refused.
    if (options.safeArea) {
        // Against the size the run starts at; a window made smaller later squeezes the pages instead.
        const int width = options.width.value_or(options.headless ? engine::BackendOptions::HEADLESS_WIDTH
                                                                  : engine::BackendOptions::WINDOW_WIDTH);
        const int height = options.height.value_or(options.headless ? engine::BackendOptions::HEADLESS_HEIGHT
                                                                    : engine::BackendOptions::WINDOW_HEIGHT);
        const std::string problem = SafeAreaLeavesNoRoom(*options.safeArea, width, height);
        if (!problem.empty()) return fail("--safe-area: " + problem);
    }
    if (options.command == Command::Play && options.headless && !options.frames) {
        return fail("--headless needs --frames N: a run without a window has no other way to end");
    }
    return {options, {}};
}

// Does not test that the folder exists; the default can also be an empty path, which CheckContent
// and Play report themselves.
std::filesystem::path ContentFolder(const Options& options) {
    return options.contentDir.empty() ? engine::Paths::DefaultContentFolder() : std::filesystem::path(options.contentDir);
}

// `scratch` is not named again after its echo is turned off, yet it has to live through the load,
// because its log takes the messages. It ends with this call, so callers work from the returned
// content and its `errors`.
game::LevelContent ReadLevelContent(const std::filesystem::path& content) {
    engine::Context scratch;
    scratch.log.SetEchoToStderr(false);
    return game::LoadLevelContent(content);
}

// Written by hand, apart from the parser: a new flag or default has to be changed here as well as
// in ParseCommandLine and its error texts.
std::string UsageText() {
    return "Cardboard Rover: build a rover from parts, launch it over cardboard ramps, reach the finish.\n"
           "\n"
           "usage:\n"
           "  cardboard-rover [options]                 play in a window\n"
           "  cardboard-rover check-content [--content DIR]\n"
           "                                            validate every content file (exit 0 clean, 2 otherwise)\n"
           "  cardboard-rover simulate --level N (--solution FILE | --parts SPEC) [--json] [--seed N] [--content DIR]\n"
           "                                            play a level headless with recorded parts and button presses\n"
           "                                            (exit 0 finished, 1 crashed or timed out, 2 bad input)\n"
           "  cardboard-rover explore [--level N] [--samples K] [--seed S] [--json] [--content DIR]\n"
           "                                            play random legal builds and button timings of a level (or\n"
           "                                            of every level) headless and print how many finish\n"
           "\n"
           "options:\n"
           "  --headless --frames N   run N frames without a window or sound device\n"
           "  --frames N              stop after N frames (also with a window)\n"
           "  --data-dir DIR          player data folder (default $XDG_DATA_HOME/cardboard-rover)\n"
           "  --content DIR           content folder (default: the installed content)\n"
           "  --seed N                seed of the random generator, for repeatable runs\n"
           "  --size WxH              screen size in pixels (default 1080x1920 headless)\n"
           "  --safe-area T,B,L,R     insets of the screen's safe area (notches, system bars) in the\n"
           "                          units of --size: no control is laid out under them\n"
           "  --input FILE            play back the timed pointer and key events in FILE\n"
           "  --dump-state FILE       write the game's state as JSON when the run ends\n"
           "  --trace-progress        print the frame, coins, level and unlocked skins every frame\n"
           "  --record-ghosts         keep each level's best run in the data folder in a headless run too\n"
           "  --trace-frames FILE     write each frame's CPU and wall time in milliseconds to FILE\n"
           "  --screenshot FILE       save the last frame as PNG\n"
           "  --ui-gallery            show the UI toolkit's demonstration page instead of the game\n"
           "  --ads FILE              read the ads settings from FILE in the content folder\n"
           "                          (ads-admob.json: every ad kind through AdMob's stand-in network)\n"
           "  --ad-failures SPEC      make the stand-in ad network's loads fail: KIND=SCRIPT[,...],\n"
           "                          KIND banner, interstitial or rewarded; SCRIPT of x (fails), o (loads)\n"
           "  --help, --version\n";
}

}  // namespace app
