/*
 * Turns a text script into a list of timed pointer and key events. ParseInputScript takes the text
 * line by line, Words splits each line, and a fresh LineReader checks the words and appends the
 * events they describe. A malformed line adds an error with its line number instead of events, and
 * parsing carries on with the next line. Coordinates given as percentages stay fractions until
 * ScriptedEvent::Position is given a screen size.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "engine/core/charconv.h"
#include "engine/core/safe_text.h"
#include "engine/input/key_names.h"

namespace engine {

namespace {

constexpr std::string_view ACTIONS = "down, move, up, tap, key-down, key-up or key";

/// One script line cut into its words, the comment left out.
std::vector<std::string_view> Words(std::string_view line) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts it
    // there too.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Counting '\r' as a blank keeps it off the last word when lines end in "\r\n". The words
        // are views into the script text, so they are good only while that text lives.
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = engine::FromChars(word.data(), end, value);
    // The whole word has to be used up, so "1.5s" is refused because reading stops at the 's'.
    // Infinity and NaN are refused as well.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

/// Reads one line into `events`; the problem when it is malformed, empty otherwise.
class LineReader {
public:
    LineReader(const std::vector<std::string_view>& words, double earliest,
               std::vector<ScriptedEvent>& events)
        : words_(words), earliest_(earliest), events_(events) {}

    std::string Read() {
        // Needs at least one word; ParseInputScript skips empty lines before it gets here.
        const std::optional<double> time = Number(words_[0]);
        if (!time || *time < 0.0)
            return Quoted(words_[0]) + " is not a time in seconds (a number, 0 or more)";
        // Equal times pass: after a line at 2, another at 2 is accepted and one at 1.9 is not.
        if (*time < earliest_)
            return "time " + std::string(words_[0]) + " is before the previous line's; times never go back";
        event_.time = *time;
        if (words_.size() < 2) return "the time needs an action after it: " + std::string(ACTIONS);
        const std::string_view action = words_[1];
        if (action == "down") return PointerAction({PointerPhase::Down});
        if (action == "move") return PointerAction({PointerPhase::Move});
        if (action == "up") return PointerAction({PointerPhase::Up});
        // Both events of a tap carry the same time and position, the down first.
        if (action == "tap") return PointerAction({PointerPhase::Down, PointerPhase::Up});
        if (action == "key-down") return KeyAction({true});
        if (action == "key-up") return KeyAction({false});
        if (action == "key") return KeyAction({true, false});
        return "unknown action " + Quoted(action) + " (" + std::string(ACTIONS) + ")";
    }

private:
    std::string PointerAction(std::initializer_list<PointerPhase> phases) {
        if (words_.size() < 4)
            return std::string(words_[1]) + " needs a position: X Y (pixels, or percentages as 50%)";
        std::string problem = Coordinate(words_[2], "an x", event_.pointer.position.x, event_.xIsFraction);
        if (problem.empty())
            problem = Coordinate(words_[3], "a y", event_.pointer.position.y, event_.yIsFraction);
        if (!problem.empty()) return problem;
        std::size_t next = 4;
        if (next < words_.size() && words_[next] == "finger") {
            // A missing number becomes nullopt and fails the same test as a bad one. The range and
            // whole-number checks come before the cast, so 0, 1.5 and 11 are all refused.
            const std::optional<double> finger =
                next + 1 < words_.size() ? Number(words_[next + 1]) : std::nullopt;
            if (!finger || *finger < 1.0 || *finger > MAX_TOUCH_POINTERS || *finger != std::floor(*finger))
                return "finger needs a number from 1 to " + std::to_string(MAX_TOUCH_POINTERS);
            event_.pointer.id = static_cast<int>(*finger);
            next += 2;
        }
        if (next < words_.size()) return "unexpected " + Quoted(words_[next]) + " after the position";
        event_.isPointer = true;
        // Events are appended only once every word has passed, so a refused line leaves the list
        // as it was.
        for (PointerPhase phase : phases) {
            event_.pointer.phase = phase;
            events_.push_back(event_);
        }
        return {};
    }

    static std::string Coordinate(std::string_view word, const char* whichAxis, float& value,
                                  bool& fraction) {
        fraction = !word.empty() && word.back() == '%';
        const std::optional<double> number = Number(fraction ? word.substr(0, word.size() - 1) : word);
        // The magnitude is checked as a double because converting a value beyond float's range is
        // undefined; 1e39 is refused here.
        if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
            return Quoted(word) + " is not " + whichAxis + " coordinate (pixels, or a percentage as 50%)";
        if (fraction && (*number < 0.0 || *number > 100.0))
            return Quoted(word) + " is not a percentage from 0% to 100%";
        // "50%" is stored as 0.5 and "540" as 540, with the flag telling them apart. Pixel values
        // may be negative or off the screen; only percentages are bounded.
        value = static_cast<float>(fraction ? *number / 100.0 : *number);
        return {};
    }

    std::string KeyAction(std::initializer_list<bool> downs) {
        if (words_.size() < 3)
            return std::string(words_[1]) + " needs a key name (" + std::string(KeyNamesList()) + ")";
        const std::optional<Key> key = KeyFromName(words_[2]);
        if (!key) return "no key is named " + Quoted(words_[2]) + " (" + std::string(KeyNamesList()) + ")";
        if (words_.size() > 3) return "unexpected " + Quoted(words_[3]) + " after the key name";
        event_.isPointer = false;
        event_.key.key = *key;
        for (bool down : downs) {
            event_.key.down = down;
            events_.push_back(event_);
        }
        return {};
    }

    // Held by reference, so the caller's word list and event list must outlive the reader.
    const std::vector<std::string_view>& words_;
    double earliest_;
    std::vector<ScriptedEvent>& events_;
    // Filled in as the words are checked, then copied into the list once per phase or key state.
    ScriptedEvent event_;
};

}  // namespace

// Each axis is resolved by itself, so "50% 200" on a 1080 by 1920 screen gives (540, 200).
Vec2 ScriptedEvent::Position(int width, int height) const {
    return {xIsFraction ? pointer.position.x * static_cast<float>(width) : pointer.position.x,
            yIsFraction ? pointer.position.y * static_cast<float>(height) : pointer.position.y};
}

InputScript ParseInputScript(std::string_view text, std::string_view name) {
    InputScript script;
    double earliest = 0.0;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so error messages match the line
        // numbers of the script.
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string_view> words = Words(text.substr(0, end));
        // Drops the line and its newline. The last line may have no newline, and the min then
        // keeps remove_prefix from going past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (words.empty()) continue;
        const std::string problem = LineReader(words, earliest, script.events).Read();
        if (!problem.empty()) {
            // The problem quotes the script's own words, which may hold anything.
            script.errors.push_back(std::string(name) + ":" + std::to_string(lineNumber) + ": " + SafeText(problem));
        } else {
            // A successful read appended at least one event, so back() exists. A refused line
            // leaves the limit alone, and the next line is compared with the last good one.
            earliest = script.events.back().time;
        }
    }
    return script;
}

}  // namespace engine
