#pragma once
/// Outside text (a content file's keys and values, an input script's words) made fit to quote in one line of
/// a message: control bytes and DEL become escapes (\n, \t, \r, \x1b), so nothing the file holds can move
/// the terminal's cursor, colour it or start a new line that passes for another message; and a word (a run
/// without spaces) longer than MOST_WORD_BYTES is cut there and marked with "...", so a 50 MB word costs a
/// line, not a screenful.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t MOST_WORD_BYTES = 160;

/// `text` escaped and cut as above; text that needs neither comes back unchanged.
std::string SafeText(std::string_view text);

}  // namespace engine
