/*
 * Key and name lookups share one table indexed by the key's number: naming a key is a
 * bounds-checked read, finding one by name is a linear scan.
 */
#include "engine/input/key_names.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// In the order of Key, so a key's number is its index.
// clang-format off
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "backspace", "tab", "left", "right", "up", "down", "f11",
};
// clang-format on
static_assert(!NAMES.back().empty(), "every key needs a name");

// Only `a` is lowered, so `b` must already be lower case, as the table's names are. The cast keeps
// std::tolower defined for bytes that are negative as plain char.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

// A number outside the table gives "?", which KeyFromName reads back as no key.
std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < KEY_COUNT ? NAMES[static_cast<std::size_t>(index)] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int index = 0; index < KEY_COUNT; ++index) {
        if (SameIgnoringCase(name, NAMES[static_cast<std::size_t>(index)])) return static_cast<Key>(index);
    }
    return std::nullopt;
}

// Written out separately from NAMES, so a new key has to be added in both places.
std::string_view KeyNamesList() {
    return "a..z, 0..9, space, enter, escape, backspace, tab, left, right, up, down, f11";
}

}  // namespace engine
