#pragma once
/// Breaks text into lines: at line feeds, and, when a width is given, between words so that no line is
/// wider than it. A word wider than the whole width is broken between letters, so nothing can stick out.
/// Works on UTF-8; measures in canvas units at an em size.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextLine {
    std::uint32_t begin = 0;  ///< byte offsets into the text
    std::uint32_t end = 0;
    float width = 0.0f;
};

/// Decodes the UTF-8 character at `offset`, moving `offset` past it; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::uint32_t& offset);

/// Fills `lines` (cleared first; its capacity is reused). `maxWidth` <= 0 means no wrapping.
void BreakLines(const Font& font, std::string_view text, float size, float maxWidth,
                std::vector<TextLine>& lines);

/// The width of text[begin, end) on one line.
float MeasureRun(const Font& font, std::string_view text, float size, std::uint32_t begin, std::uint32_t end);

}  // namespace engine
