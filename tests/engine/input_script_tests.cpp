// The input-script parser: what each kind of line becomes, and the one message a malformed line gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/safe_text.h"
#include "engine/input/input_script.h"
#include "engine/input/key_names.h"

namespace {

using engine::ParseInputScript;

/// "time action id x y" for a pointer event (a fraction of the screen shown as a percentage), "time
/// key-down name" or "time key-up name" for a key.
std::string Describe(const engine::ScriptedEvent& event) {
    // The phase's number is used as the index, so these words have to stand in the order of the
    // enumeration's values.
    static const char* const PHASES[] = {"down", "move", "up", "cancel"};
    std::ostringstream out;
    out << event.time << ' ';
    // A key event is finished here; the pointer part below is read only for pointer events.
    if (!event.isPointer) {
        out << (event.key.down ? "key-down " : "key-up ") << engine::KeyName(event.key.key);
        return out.str();
    }
    out << PHASES[static_cast<int>(event.pointer.phase)] << ' ' << event.pointer.id << ' ';
    // Each coordinate has its own flag, because a line may mix the two kinds: for "10 25%" x
    // prints as 10, while y is held as 0.25 and prints as 25%.
    const auto coordinate = [&](float value, bool fraction) {
        if (fraction)
            out << value * 100.0f << '%';
        else
            out << value;
    };
    coordinate(event.pointer.position.x, event.xIsFraction);
    out << ' ';
    coordinate(event.pointer.position.y, event.yIsFraction);
    return out.str();
}

std::vector<std::string> Described(const engine::InputScript& script) {
    std::vector<std::string> lines;
    for (const engine::ScriptedEvent& event : script.events) lines.push_back(Describe(event));
    return lines;
}

TEST(InputScript, EachKindOfLineBecomesItsEvents) {
    // tap and key are short forms that each become two events at the same time, a down and then an
    // up. A pointer without a finger has id 0, and finger 3 gives id 3. Key names are read in
    // either case but printed in one, so Space comes back as space.
    const struct {
        const char* line;
        std::vector<std::string> events;
    } cases[] = {
        {"0 down 540 960", {"0 down 0 540 960"}},
        {"0.25 move 12.5 -3", {"0.25 move 0 12.5 -3"}},
        {"1e-1 up 50% 100%", {"0.1 up 0 50% 100%"}},
        {"2 tap 10 25% finger 3", {"2 down 3 10 25%", "2 up 3 10 25%"}},
        {"3 key-down Space", {"3 key-down space"}},
        {"3 key-up escape", {"3 key-up escape"}},
        {"4 key 1", {"4 key-down 1", "4 key-up 1"}},
        {"\t5   key  ENTER   # the comment is dropped\r", {"5 key-down enter", "5 key-up enter"}},
        {"# a whole line of comment", {}},
        {"   ", {}},
    };
    for (const auto& good : cases) {
        const engine::InputScript script = ParseInputScript(good.line, "s.txt");
        EXPECT_TRUE(script.errors.empty()) << good.line << ": " << script.errors.front();
        EXPECT_EQ(Described(script), good.events) << good.line;
    }
}

TEST(InputScript, LinesKeepTheirOrderAndTimesMayRepeat) {
    // The empty line and the comment give no event, and the two events at time 0 must stay in the
    // order they were written.
    const engine::InputScript script =
        ParseInputScript("0 down 1 2\n\n0 move 3 4\n# pause\n1.5 up 3 4", "s.txt");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    EXPECT_EQ(Described(script), (std::vector<std::string>{"0 down 0 1 2", "0 move 0 3 4", "1.5 up 0 3 4"}));
}

TEST(InputScript, AMalformedLineIsNamedByFileLineAndProblem) {
    // Several entries sit just past a limit: 101% is over the full width, and finger 0 is under
    // the first number a script may give. 1e300 is a proper number but far beyond what the event's
    // float can hold, so it is refused as a coordinate.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"soon tap 1 2", "'soon' is not a time in seconds"},
        {"-1 tap 1 2", "'-1' is not a time in seconds"},
        {"nan tap 1 2", "'nan' is not a time in seconds"},
        {"1", "the time needs an action after it"},
        {"1 jump 1 2", "unknown action 'jump'"},
        {"1 down 5", "down needs a position"},
        {"1 down x 5", "'x' is not an x coordinate"},
        {"1 down 1e300 5", "'1e300' is not an x coordinate"},
        {"1 down 5 5px", "'5px' is not a y coordinate"},
        {"1 tap 101% 5", "'101%' is not a percentage from 0% to 100%"},
        {"1 tap 5 5 finger 0", "finger needs a number from 1 to 10"},
        {"1 tap 5 5 finger 1.5", "finger needs a number from 1 to 10"},
        {"1 tap 5 5 finger", "finger needs a number from 1 to 10"},
        {"1 tap 5 5 now", "unexpected 'now' after the position"},
        {"1 key-down", "key-down needs a key name"},
        {"1 key shift", "no key is named 'shift'"},
        {"1 key a b", "unexpected 'b' after the key name"},
    };
    for (const auto& bad : cases) {
        // A good line around the bad one: the message names the bad one's number, and only it.
        const std::string text = std::string("0 tap 1 1\n") + bad.line + "\n9 tap 1 1\n";
        const engine::InputScript script = ParseInputScript(text, "scripts/run.txt");
        ASSERT_EQ(script.errors.size(), 1u) << bad.line;
        // The bad line is the second of the text, and the file name is repeated just as it was
        // passed in.
        EXPECT_EQ(script.errors[0].rfind("scripts/run.txt:2: ", 0), 0u) << script.errors[0];
        EXPECT_NE(script.errors[0].find(bad.problem), std::string::npos) << script.errors[0];
    }
}

TEST(InputScript, TheScriptsOwnWordsAreQuotedEscapedAndCut) {
    const std::string huge(1 << 20, 'w');
    // The raw control bytes are in the script itself, and the doubled backslashes in the expected
    // text stand for the visible form they must take. In the last entry one letter fewer than
    // MOST_WORD_BYTES follows the opening quote before the dots.
    const struct {
        std::string line;
        std::string problem;
    } cases[] = {
        {"1 \x1b[2Jjump 1 2", "unknown action '\\x1b[2Jjump'"},
        {"1 key \x07\x7f", "no key is named '\\x07\\x7f'"},
        {"1 tap 1\x01 2", "'1\\x01' is not an x coordinate"},
        {"1 " + huge, "unknown action '" + std::string(engine::MOST_WORD_BYTES - 1, 'w') + "..."},
    };
    for (const auto& bad : cases) {
        const engine::InputScript script = ParseInputScript(bad.line, "s.txt");
        ASSERT_EQ(script.errors.size(), 1u);
        const std::string& line = script.errors[0];
        EXPECT_NE(line.find(bad.problem), std::string::npos) << line.substr(0, 300);
        // The word has 1048576 letters, so this bound fails at once if it is echoed whole.
        EXPECT_LT(line.size(), 2 * engine::MOST_WORD_BYTES + 200) << "a long word is cut";
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        })) << "no control byte is echoed";
    }
}

TEST(InputScript, ATimeBeforeThePreviousLinesIsRefused) {
    // Only the second line goes back in time. The third is later than both lines before it, so the
    // refusal must not spread to it.
    const engine::InputScript script = ParseInputScript("2 key a\n1 key b\n3 key c", "s.txt");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0], "s.txt:2: time 1 is before the previous line's; times never go back");
}

TEST(InputScript, EveryKeyIsFoundByItsOwnName) {
    // The loop makes keys from the numbers 0 to KEY_COUNT - 1, so it relies on the enumeration
    // having no gaps.
    for (int index = 0; index < engine::KEY_COUNT; ++index) {
        const auto key = static_cast<engine::Key>(index);
        // Going from key to name and back must end at the same key; if two keys shared a name, one
        // of them would come back as the other and fail here.
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
}

}  // namespace
