/*
 * Reads typed values out of a parsed JSON document through light nodes, each holding the shared
 * file state, a pointer to its value and the path used in messages. A bad value adds an error to
 * the file and yields a usable substitute, so the caller can read on and collect many errors in
 * one pass. A node without a value reads as a substitute silently, which keeps one missing field
 * from causing a string of errors. Look-ups also note which objects and members were visited, and
 * the check for unknown fields relies on that, so it belongs after the reading. Nodes and notes
 * point into the document, which must therefore outlive them unchanged.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/content/content_file_state.h"
#include "engine/content/content_reader.h"

namespace engine {
namespace {

using nlohmann::json;

// In bytes, dots included: a text of 41 bytes is shown as its first 37 and "...".
constexpr std::size_t QUOTED_TEXT_LIMIT = 40;

// Nine significant digits tell any two floats apart, yet 0.1 still prints as "0.1".
std::string FormatNumber(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", number);
    return text;
}

// How a value that was not what the reader wanted is shown in the error.
std::string Describe(const json& value) {
    // Objects and arrays are only named, since printing their contents could swamp the message;
    // numbers and booleans are short enough to show as they stand.
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::string: {
            std::string text = value.get<std::string>();
            if (text.size() > QUOTED_TEXT_LIMIT) text = text.substr(0, QUOTED_TEXT_LIMIT - 3) + "...";
            return "the text \"" + text + "\"";
        }
        default:
            return value.dump();
    }
}

// Integers keep all their digits: through FormatNumber, 2147483647 would read 2.14748365e+09.
template <typename Number>
std::string FormatBound(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        return FormatNumber(number);
    }
}

// A bound equal to the widest one was not narrowed by the caller, so it is left out of the
// message. With only a minimum of 1 set, a 0 gives "must be at least 1, found 0".
template <typename Number>
std::string RangeProblem(Number min, Number max, Number widestMin, Number widestMax,
                         const std::string& found) {
    std::string bounds;
    if (min == widestMin && max == widestMax) {
        return "is out of range, found " + found;
    } else if (min == widestMin) {
        bounds = "at most " + FormatBound(max);
    } else if (max == widestMax) {
        bounds = "at least " + FormatBound(min);
    } else {
        bounds = "between " + FormatBound(min) + " and " + FormatBound(max);
    }
    return "must be " + bounds + ", found " + found;
}

}  // namespace

void ContentNode::Error(std::string_view message) const {
    if (file_ != nullptr) file_->AddError(path_, message);
}

// Returns `ok` unchanged, so callers can test and report in one expression. A node without a value
// fails without a message.
bool ContentNode::Expect(bool ok, std::string_view what) const {
    if (ok || value_ == nullptr) return ok;
    // The insertion succeeds only the first time, so a value read twice with the wrong type gives
    // one error, worded for the first read.
    if (file_->typeReported.insert(value_).second) {
        Error("expected " + std::string(what) + ", found " + Describe(*value_));
    }
    return false;
}

// A child of the root is just "key", without a leading dot; deeper ones become "parent.key".
std::string ContentNode::ChildPath(std::string_view key) const {
    std::string path;
    path.reserve(path_.size() + 1 + key.size());
    path += path_;
    if (!path_.empty()) path += '.';
    path += key;
    return path;
}

// The one way to a member by key, so that each look-up is noted. A null result means a missing
// key, a node without a value or a value that is not an object; the last is reported here.
const json* ContentNode::Member(std::string_view key) const {
    if (value_ == nullptr || !Expect(value_->is_object(), "an object")) return nullptr;
    // Noted before the search, so a failed look-up counts too: asking for "color" in an object
    // that holds "colr" is what lets "colr" be reported as unknown.
    file_->objectsRead.push_back(value_);
    const auto found = value_->find(key);
    if (found == value_->end()) return nullptr;
    file_->membersRead.push_back(&*found);
    return &*found;
}

// Counts as a look-up: a key asked about here is no longer reported as unknown, even if its value
// is never read.
bool ContentNode::Has(std::string_view key) const {
    return Member(key) != nullptr;
}

ContentNode ContentNode::Field(std::string_view key) const {
    const json* member = Member(key);
    ContentNode field(file_, member, ChildPath(key));
    // Reported only when the parent really is an object. A parent of another type has had its own
    // error from Member, and one without a value stays silent.
    if (member == nullptr && value_ != nullptr && value_->is_object())
        field.Error("required field is missing");
    return field;
}

// A missing key gives a node without a value, but its path is still filled in for messages.
ContentNode ContentNode::OptionalField(std::string_view key) const {
    return ContentNode(file_, Member(key), ChildPath(key));
}

// Too few entries is an error, but those present are still returned, so callers must not count on
// `minCount` of them.
std::vector<ContentNode> ContentNode::Elements(std::size_t minCount) const {
    std::vector<ContentNode> elements;
    if (value_ == nullptr || !Expect(value_->is_array(), "an array")) return elements;
    if (value_->size() < minCount) {
        Error("needs at least " + std::to_string(minCount) + (minCount == 1 ? " entry" : " entries") +
              ", found " + std::to_string(value_->size()));
    }
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        std::string path = path_;
        path += '[';
        path += std::to_string(i);
        path += ']';
        elements.push_back(ContentNode(file_, &(*value_)[i], std::move(path)));
    }
    return elements;
}

int ContentNode::AsInt(IntRange range) const {
    // The allowed value nearest zero: a range of 1 to 10 gives 1.
    const std::int64_t fallback = std::clamp<std::int64_t>(0, range.min, range.max);
    if (value_ == nullptr) return static_cast<int>(fallback);
    // 3.0 passes as whole and 3.5 does not. The size limit keeps the later cast from a double
    // within 64 bits.
    const bool whole =
        value_->is_number_integer() ||
        (value_->is_number_float() && std::trunc(value_->get<double>()) == value_->get<double>() &&
         std::abs(value_->get<double>()) < 9.0e18);
    if (!Expect(whole, "a whole number")) return static_cast<int>(fallback);
    std::int64_t number = 0;
    // Tested first because nlohmann counts unsigned numbers as integers too. Capping keeps a value
    // above INT64_MAX from turning negative.
    if (value_->is_number_unsigned()) {
        number = static_cast<std::int64_t>(std::min<std::uint64_t>(value_->get<std::uint64_t>(), INT64_MAX));
    } else if (value_->is_number_integer()) {
        number = value_->get<std::int64_t>();
    } else {
        number = static_cast<std::int64_t>(value_->get<double>());
    }
    const IntRange widest;
    // A caller's range can narrow the default one but not widen it.
    const std::int64_t lowest = std::max(range.min, widest.min);
    const std::int64_t highest = std::min(range.max, widest.max);
    if (number < lowest || number > highest) {
        Error(RangeProblem(lowest, highest, widest.min, widest.max, value_->dump()));
        // The nearest allowed value stands in: 12 in a range of 1 to 10 becomes 10.
        return static_cast<int>(std::clamp(number, lowest, highest));
    }
    return static_cast<int>(number);
}

float ContentNode::AsFloat(FloatRange range) const {
    const double fallback = std::clamp(0.0, range.min, range.max);
    if (value_ == nullptr || !Expect(value_->is_number(), "a number")) return static_cast<float>(fallback);
    const double number = value_->get<double>();
    const FloatRange widest;
    const double lowest = std::max(range.min, widest.min);
    const double highest = std::min(range.max, widest.max);
    // Compared as a double, before narrowing to float can round the number or overflow.
    if (number < lowest || number > highest) {
        Error(RangeProblem(lowest, highest, widest.min, widest.max, FormatNumber(number)));
        return static_cast<float>(std::clamp(number, lowest, highest));
    }
    return static_cast<float>(number);
}

bool ContentNode::AsBool() const {
    if (value_ == nullptr || !Expect(value_->is_boolean(), "true or false")) return false;
    return value_->get<bool>();
}

std::string ContentNode::AsString(TextRule rule) const {
    if (value_ == nullptr || !Expect(value_->is_string(), "a string")) return {};
    std::string text = value_->get<std::string>();
    // The empty text is still returned after the error.
    if (rule == TextRule::NonEmpty && text.empty()) Error("must not be empty");
    return text;
}

// `out` needs room for `count` floats. Only the entries present are written, so the caller's
// presets stay for the rest, and a wrong shape leaves them all. True means the shape was right; a
// bad entry is reported on its own and replaced.
bool ContentNode::ReadNumbers(float* out, std::size_t minCount, std::size_t count, std::string_view what,
                              FloatRange range) const {
    if (value_ == nullptr) return false;
    const bool shaped = value_->is_array() && value_->size() >= minCount && value_->size() <= count;
    if (!Expect(shaped, what)) return false;
    const std::vector<ContentNode> numbers = Elements();
    for (std::size_t i = 0; i < numbers.size(); ++i) out[i] = numbers[i].AsFloat(range);
    return true;
}

Vec2 ContentNode::AsVec2() const {
    float xy[2] = {0, 0};
    ReadNumbers(xy, 2, 2, "two numbers [x, y]", {});
    return {xy[0], xy[1]};
}

Vec3 ContentNode::AsVec3() const {
    float xyz[3] = {0, 0, 0};
    ReadNumbers(xyz, 3, 3, "three numbers [x, y, z]", {});
    return {xyz[0], xyz[1], xyz[2]};
}

Color ContentNode::AsColor() const {
    // The presets make alpha optional: [0.2, 0.4, 0.6] is opaque, and a value of the wrong shape
    // becomes opaque white.
    float rgba[4] = {1, 1, 1, 1};
    ReadNumbers(rgba, 3, 4, "a colour [r, g, b] or [r, g, b, a]", {.min = 0.0, .max = 1.0});
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::string QuotedNames(std::span<const std::string_view> names) {
    std::string quoted;
    for (const std::string_view name : names) {
        quoted += (quoted.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    return quoted;
}

// Returns the position in `names`, matched exactly, so reordering the list changes the results.
// Both a missing value and an unknown name give -1, which must be checked before indexing.
int ContentNode::AsChoice(std::span<const std::string_view> names) const {
    if (value_ == nullptr) return -1;
    int index = -1;
    if (value_->is_string()) {
        const std::string& text = value_->get_ref<const std::string&>();
        const auto found = std::find(names.begin(), names.end(), text);
        if (found != names.end()) index = static_cast<int>(found - names.begin());
    }
    Expect(index >= 0, "one of " + QuotedNames(names));
    return index;
}

// The fallback covers only an absent key and is not checked against the range. A field of the
// wrong type gives AsInt's substitute instead: with a fallback of 5 and the default range, a text
// gives 0 and an error.
int ContentNode::IntOr(std::string_view key, int fallback, IntRange range) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsInt(range) : fallback;
}

float ContentNode::FloatOr(std::string_view key, float fallback, FloatRange range) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsFloat(range) : fallback;
}

bool ContentNode::BoolOr(std::string_view key, bool fallback) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsBool() : fallback;
}

std::string ContentNode::StringOr(std::string_view key, std::string_view fallback, TextRule rule) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsString(rule) : std::string(fallback);
}

Vec2 ContentNode::Vec2Or(std::string_view key, Vec2 fallback) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsVec2() : fallback;
}

Vec3 ContentNode::Vec3Or(std::string_view key, Vec3 fallback) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsVec3() : fallback;
}

// A field that is present but malformed comes out as AsColor's white, not as the fallback.
Color ContentNode::ColorOr(std::string_view key, Color fallback) const {
    const ContentNode field = OptionalField(key);
    return field.Exists() ? field.AsColor() : fallback;
}

std::vector<ContentNode> ContentNode::ArrayOrEmpty(std::string_view key) const {
    // An absent key gives an empty list quietly, while a value that is not an array gives an empty
    // list and an error.
    return OptionalField(key).Elements();
}

}  // namespace engine
